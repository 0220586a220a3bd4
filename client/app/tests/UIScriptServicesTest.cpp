// The window scripts' globals reach the running client's objects through
// the application's script services: definitions, the player's records,
// the loaded world and the game's own window kinds.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/net/state/PetInventory.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/player/QdPet.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientUIServices.h"
#include "client/ui/QdFormSnapedWnd.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/features/progressmap/tests/ProgressMapLayout.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/uiscript/UIMacroCheck.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/script/ServerTimeSequence.h"
#include "rules/items/SItemPos.h"
#include "base/text/Stream.h"
#include "client/net/ports/DispatchPorts.h"
#include "platform/win32/Clipboard.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/net/tests/OneMemberParty.h"
#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/script/feature/tests/EventsUnderWay.h"
#include "client/script/ScriptWindows.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"
#include "client/world/WorldSeams.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/skills/CSkillDefMgr.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/SEffectDef.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "testing/TempDir.h"
#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_ToolTip.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/CMonsterDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/tagUserQuestState.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "rules/items/QdInventory.h"
#include "rules/items/ToolTipSource.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/world/QdPortalAccess.h"
#include "rules/tables/DecoratedTexts.h"

namespace {

// Opens the shared script state with the window script library and this fixture's services behind
// it. A test can then ask the services directly through m_kServices, or go the whole way through a
// Lua global with Eval.
class UIScriptServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    // The library keeps a pointer to a member of this fixture, so TearDown has to take it back
    // before the fixture is destroyed.
    SetUIScriptServices(&m_kServices);
    ASSERT_EQ(QdScriptState::Instance().Open(), 0);
    lua_State* L = nullptr;
    {
      QdScriptState::Lock kGuard(QdScriptState::Instance());
      L = kGuard.GetState();
    }
    QdScripting::RegisterAll(L);
  }
  void TearDown() override {
    // The script state closes while the services are still installed; the pointer to them is
    // dropped only afterwards.
    QdScriptState::Instance().Close();
    SetUIScriptServices(nullptr);
  }

  // The value of "return <expression>", or the script's error.
  std::string Eval(const std::string& kExpression) {
    // The expression is wrapped in tostring, so a number, a boolean and nil all come back as text:
    // 3 gives "3". Lua's tostring raises an error when it gets no argument at all, so a call that
    // may return nothing is written with its own parentheses, which turn no value into one nil. A
    // script error is returned as text beginning with "error: " and does not fail the test by
    // itself.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    // The stack height is remembered so that the result or the error message, whichever was
    // pushed, is dropped at the end and repeated calls do not grow the stack.
    const int iTop = lua_gettop(L);
    std::string kResult;
    if (luaL_dostring(L, ("return tostring(" + kExpression + ")").c_str()) != 0) {
      kResult = std::string("error: ") + lua_tostring(L, -1);
    } else {
      kResult = lua_tostring(L, -1);
    }
    lua_settop(L, iTop);
    return kResult;
  }

  // Makes a Lua global that stands for the window. It is built from the bare pointer and takes no
  // ownership, so the caller has to keep the window alive for as long as a script may use the
  // global.
  void PutWindow(const char* pcName, XUI::CXUI_Wnd* pkWindow) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::PushValue(kGuard.GetState(), lwUIWnd(pkWindow));
    lua_setglobal(kGuard.GetState(), pcName);
  }

  // Makes a Lua global of the GUID in its script form, so that an expression can pass it on
  // without spelling it out as text.
  void PutGuid(const char* pcName, const Kt::GUID& kGuid) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::PushValue(kGuard.GetState(), lwGUID(kGuid));
    lua_setglobal(kGuard.GetState(), pcName);
  }

  QdClientUIScriptServices m_kServices;
};

// A map row that refers to its ability row through the first slot; everything else stays at its
// default.
tagTblDefMap MapRow(int32_t iMapNo, int32_t iAbilRow) {
  tagTblDefMap kRow;
  kRow.mapNo = iMapNo;
  kRow.abilRows[0] = iAbilRow;
  return kRow;
}

// Both maps have ability 53, but only 9010100 also has 54. The scripts' answer is true for the
// first map and false for the second, so 54 is what decides it. A map with no row answers false as
// well.
TEST_F(UIScriptServicesTest, MapAbilitiesComeFromTheMapDefinitions) {
  QdDefMapMgr& kMaps = Kt::TSingleton<QdControlDefMgr>::Instance().GetMapDefMgr();
  QdDefMapMgr::CONT_ROW kRows;
  kRows[tagTBL_KEY<int>(1)] = MapRow(9010100, 7);
  kRows[tagTBL_KEY<int>(2)] = MapRow(9010200, 8);
  QdDefMapMgr::CONT_ABIL_ROW kAbils;
  kAbils[tagTBL_KEY<int>(7)] = AbilRowOf<tagTblDefMapAbil>(7, {{53, 1}, {54, 2}});
  kAbils[tagTBL_KEY<int>(8)] = AbilRowOf<tagTblDefMapAbil>(8, {{53, 1}});
  ASSERT_TRUE(kMaps.Build(kRows, kAbils));
  EXPECT_EQ(Eval("IsMapFillRestExp(9010100)"), "true");
  EXPECT_EQ(Eval("IsMapFillRestExp(9010200)"), "false");
  EXPECT_EQ(Eval("IsMapFillRestExp(9999999)"), "false");
  // 0x10000 cut to 16 bits would become ability 0, so a number of that size has to be refused
  // before it is narrowed.
  EXPECT_EQ(m_kServices.MapAbil(9010100, 0x10000), 0) << "no ability number past 16 bits";
  // The map definitions belong to a singleton shared by the whole test program; building from
  // empty rows leaves nothing behind for later tests.
  kMaps.Build({}, {});
}

// Only the head of a snapped chain places its chain again.
TEST_F(UIScriptServicesTest, OnlyASnappedHeadRelocatesItsChain) {
  QdFormSnapedHeadWnd kHead;
  QdFormSnapedSubWnd kSub;
  XUI::CXUI_Form kPlain;
  EXPECT_TRUE(m_kServices.RelocateSnappedChildren(&kHead));
  EXPECT_FALSE(m_kServices.RelocateSnappedChildren(&kSub));
  EXPECT_FALSE(m_kServices.RelocateSnappedChildren(&kPlain));
  // Null is a legal argument here and is answered like a window of another kind.
  EXPECT_FALSE(m_kServices.RelocateSnappedChildren(nullptr));
}

// The icon is reached in two steps: monster 3001 names ability row 3001, and that row holds
// ability 50001 with the value 77, the number expected back. A monster without a definition gives
// 0.
TEST_F(UIScriptServicesTest, AMonstersIconIsItsDefinitionsIconAbility) {
  CMonsterDefMgr& kMonsters = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr();
  CMonsterDefMgr::CONT_ROW kRows;
  CMonsterDefMgr::CONT_ABIL_ROW kAbils;
  tagTblDefMonster kRow;
  kRow.monsterNo = 3001;
  kRow.nameNo = 3001;
  kRow.abilRows[0] = 3001;
  kRows[tagTBL_KEY<int>(3001)] = kRow;
  kAbils[tagTBL_KEY<int>(3001)] = AbilRowOf<tagTblDefMonsterAbil>(3001, {{50001, 77}});
  CONT_DEFSTRINGS kStrings;
  tagTblDefStrings kName;
  kName.textNo = 3001;
  kName.text = L"Slime";
  kStrings[tagTBL_KEY<int>(3001)] = kName;
  ASSERT_TRUE(kMonsters.Build(kRows, kAbils, kStrings));
  EXPECT_EQ(m_kServices.MonsterIconResource(3001), 77);
  EXPECT_EQ(m_kServices.MonsterIconResource(3002), 0) << "no definition";
  kMonsters.Clear();
}

// A pilot of a new unit of the kind, registered with the pilots; null when
// the registry refused it.
QdPilot* RegisterUnitPilot(EUnitType eType, const Kt::GUID& kGuid) {
  // Creates the unit, hands it to a new pilot and registers the pilot under the same GUID. After a
  // successful insert the registry holds the pilot, and callers end it with RemovePilot rather
  // than delete.
  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(eType, kGuid));
  bool bRegistered = false;
  {
    // The flag is 1 only for the insert. KeepValue puts its former value back at the end of the
    // block, whether the pilot was taken or not.
    apptest::KeepValue<std::atomic<int32_t>> kThread(g_iUseAddUnitThread);
    g_iUseAddUnitThread = 1;
    bRegistered = Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(kGuid, pkPilot);
  }
  if (bRegistered) return pkPilot;
  // A refused pilot never reached the registry, so it still belongs to this function and is
  // deleted here.
  delete pkPilot;
  return nullptr;
}

// The local player registered with the pilots, a player record as its unit.
class PlayerScriptServicesTest : public UIScriptServicesTest {
 protected:
  void SetUp() override {
    // The base fixture comes first. The player's pilot is then registered, and only after that
    // named as the local player, because SetPlayerPilot is given nothing but the GUID to find him
    // by.
    UIScriptServicesTest::SetUp();
    m_kGuid = Kt::GUID::Create();
    ASSERT_NE(RegisterUnitPilot(UT_PLAYER, m_kGuid), nullptr);
    ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  }
  void TearDown() override {
    // Taken down in this order: the pilot leaves the registry, the local player is cleared, the
    // unit manager is flushed, and the script state closes last.
    Pilots().RemovePilot(m_kGuid);
    Pilots().ClearPlayer();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    UIScriptServicesTest::TearDown();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  // Valid only while a local player is set. After ClearPlayer there is no player unit to cast, so
  // tests that clear the player do not call this again.
  QdPlayer& Player() { return *dynamic_cast<QdPlayer*>(Pilots().GetPlayerUnit()); }
  // A pet item (4001) in the player's pet slot, the pet's GUID its own.
  Kt::GUID PutPetInPetSlot() {
    // Returns a value, and gtest's ASSERT macros work only in functions returning void, so a
    // failure is recorded with EXPECT. Callers that depend on the pet check HasFailure()
    // afterwards.
    const Kt::GUID kPet = Kt::GUID::Create();
    QdBase_Item kItem;
    kItem.SetItemNo(4001);
    kItem.SetCount(1);
    kItem.Guid(kPet);
    EXPECT_EQ(Player().GetInven()->SetItemDirect(kItem, QdInventory::kPetSlot), Kt::S_OK);
    return kPet;
  }

  Kt::GUID m_kGuid;
};

// A bag item dropped in a house interior goes to the world's home, which
// the interior must have (refused before the house is asked, an item of no
// interior type by its own text); in a house town it goes to the town's
// house.
TEST_F(PlayerScriptServicesTest, AnInteriorWithoutAHomeRefusesABagItemDroppedInIt) {
  // The first case refuses with one text, the interior of attribute 0x800 with another, and 0x1
  // alone gives the same text as 0x81. Attribute 0x2 leaves the drop untaken and shows no box.
  QdBase_Item kItem;
  kItem.SetItemNo(990001);  // no definition: no housing item
  kItem.SetCount(1);
  ASSERT_EQ(Player().GetInven()->SetItemDirect(kItem, SItemPos(2, 0)), Kt::S_OK);
  std::vector<int32_t> kBoxes;
  HomeServices& kHooks = HomeServices::Get();
  // The services are one shared object, so a copy is kept and assigned back whole once the cases
  // are through.
  const HomeServices kSaved = kHooks;
  kHooks.textTableBox = [&kBoxes](int32_t iText) { kBoxes.push_back(iText); };
  // bTaken tells whether the drop was dealt with, not whether the item was placed: in three cases
  // it is true although the player only gets a box with a text.
  const struct {
    int32_t iAttr;
    bool bTaken;
    std::vector<int32_t> kBoxes;
  } kCases[] = {{0x81, true, {405174}}, {0x800, true, {405175}}, {0x1, true, {405174}}, {0x2, false, {}}};
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.iAttr);
    // Constructing a world makes it the one in place, and the pointer lets it go at the end of
    // each turn, so every case runs against its own world.
    auto spWorld = std::make_unique<QdWorld>();
    spWorld->SetAttr(kCase.iAttr);
    kBoxes.clear();
    EXPECT_EQ(m_kServices.DropBagItemInHouse(SItemPos(2, 0)), kCase.bTaken);
    EXPECT_EQ(kBoxes, kCase.kBoxes);
  }
  kHooks = kSaved;
}

TEST_F(PlayerScriptServicesTest, TheQuickSlotPagesAreThePlayersBar) {
  ASSERT_NE(dynamic_cast<QdPlayer*>(Pilots().GetPlayerUnit()), nullptr);
  Player().GetQuickSlot().SetPage(2);
  // The bar counts its pages from 0 and the scripts from 1: page 2 is shown as 3, and one step
  // forward stores 3 and answers 4.
  EXPECT_EQ(Eval("GetQuickSlotViewPage()"), "3");
  EXPECT_EQ(Eval("ChangeQuickSlotViewPage(1)"), "4");
  EXPECT_EQ(Player().GetQuickSlot().GetPage(), 3);
  // From the first page back to the last.
  Player().GetQuickSlot().SetPage(0);
  // One step back from page 0 wraps to page 5, which the scripts see as 6, so the bar has six
  // pages.
  EXPECT_EQ(Eval("ChangeQuickSlotViewPage(-1)"), "6");
  EXPECT_EQ(Player().GetQuickSlot().GetPage(), 5);
  // A bar position of the current page holds its entry's number.
  QdQuickInventory::SlotInfo kSkill;
  kSkill.byKind = 2;
  kSkill.iNumber = 10101;
  QdQuickInventory& kBar = Player().GetQuickSlot();
  // GetSlotIndex turns a position within the current page into an index of the whole bar. The page
  // is still 5 from the step above, and the script's position 1 is looked up on the same page.
  ASSERT_EQ(kBar.SetSlot(kBar.GetSlotIndex(1), kSkill), Kt::S_OK);
  EXPECT_EQ(Eval("IsQuickSkillSlotActive(1)"), "true");
  EXPECT_EQ(Eval("IsQuickSkillSlotActive(2)"), "false");
}

// The packets the client network sends.
std::vector<std::vector<uint8_t>>& ScriptNetworkSends() {
  // One list shared by all tests that send. It outlives each of them, so a test clears it before
  // installing the recorder.
  static std::vector<std::vector<uint8_t>> s_kSent;
  return s_kSent;
}

// Stands in for the network's sender: copies the packet's bytes and reports success. The session
// key plays no part in what the tests compare.
bool RecordScriptNetworkSend(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  ScriptNetworkSends().push_back(kPacket.Data());
  return true;
}

// The item move and the pet item move of one frame carry stamps that never
// repeat: the frame's time, then one more.
TEST_F(PlayerScriptServicesTest, ItemMovesOfOneFrameCarryStampsThatNeverRepeat) {
  PutPetInPetSlot();
  // With the last stamp at 0 and the frame's time at 7000, the first move carries 7000. The second
  // finds that stamp used and takes 7001.
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(7000);
  ScriptNetworkSends().clear();
  QdClientNetwork::SetSender(&RecordScriptNetworkSend);
  // The flags decide whether a packet goes out at all. They are kept here, set to FLAG_SWITCH,
  // with which a send is taken, and given back after the two moves.
  const uint8_t byFlags = g_kNetwork.GetFlags();
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  SendItemMove(SItemPos(1, 2), SItemPos(1, 3));
  SendPetItemMove(SItemPos(1, 5), SItemPos(2, 0), 1);
  g_kNetwork.SetFlags(byFlags);
  // Sender, last stamp and frame time are global and go back to their resting values before
  // anything is compared.
  QdClientNetwork::SetSender(nullptr);
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(0);
  // Type, two positions, then the stamp (7000 = 0x1B58).
  const std::vector<uint8_t> kMove = {0x3B, 0x30, 0x01, 0x02, 0x01, 0x03, 0x58, 0x1B, 0x00, 0x00};
  const std::vector<uint8_t> kPetMove = {0xA4, 0x4A, 0x01, 0x05, 0x02, 0x00, 0x59, 0x1B, 0x00, 0x00, 0x01};
  // The size is asserted first, since both packets are indexed below.
  ASSERT_EQ(ScriptNetworkSends().size(), 2u);
  // Only the first ten bytes of the item move are compared: type, two positions and stamp. The
  // pet's move is compared whole. Its stamp is 7001 = 0x1B59, low byte first, and the closing 1 is
  // the third argument of the call.
  EXPECT_EQ(std::vector<uint8_t>(ScriptNetworkSends()[0].begin(), ScriptNetworkSends()[0].begin() + 10), kMove);
  EXPECT_EQ(ScriptNetworkSends()[1], kPetMove);
}

// The program's send answers what the network did: refused during a
// channel change, taken otherwise.
TEST_F(UIScriptServicesTest, TheSendAnswersWhetherTheNetworkTookThePacket) {
  ScriptNetworkSends().clear();
  QdClientNetwork::SetSender(&RecordScriptNetworkSend);
  const uint8_t byFlags = g_kNetwork.GetFlags();
  // The refused state is tried first, then the one in which sending works, with the same packet
  // both times.
  for (const auto& [byState, bTaken] : {std::pair<uint8_t, bool>{QdClientNetwork::FLAG_CHANNEL_CHANGE, false},
                                        std::pair<uint8_t, bool>{QdClientNetwork::FLAG_SWITCH, true}}) {
    g_kNetwork.SetFlags(byState);
    EXPECT_EQ(m_kServices.SendPacket(Kt::Stream(50607)), bTaken) << int{byState};
  }
  g_kNetwork.SetFlags(byFlags);
  QdClientNetwork::SetSender(nullptr);
  // Two packets were offered and one arrived, so the refused packet never reached the sender; the
  // answer false alone would not show that.
  EXPECT_EQ(ScriptNetworkSends().size(), 1u);
}

// A bar icon dropped outside every window empties its position: the UI
// scene asks the program for the bar's page and has it send 12356.
TEST_F(PlayerScriptServicesTest, TheUISceneEmptiesAPositionOfThePlayersBar) {
  QdClientUIServices kUI;
  Player().GetQuickSlot().SetPage(2);
  int32_t iPage = -1;
  ASSERT_TRUE(kUI.QuickSlotPage(iPage));
  // The UI scene gets the bar's own page number, counted from 0, unlike the script global, which
  // would answer 3.
  EXPECT_EQ(iPage, 2);
  ScriptNetworkSends().clear();
  QdClientNetwork::SetSender(&RecordScriptNetworkSend);
  const uint8_t byFlags = g_kNetwork.GetFlags();
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  // The packet starts with its type 12356 = 0x3044, low byte first, then position 19 = 0x13. The
  // rest is zero, the form of an emptied position.
  kUI.SendQuickSlotClear(19);
  g_kNetwork.SetFlags(byFlags);
  QdClientNetwork::SetSender(nullptr);
  const std::vector<uint8_t> kCleared = {0x44, 0x30, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(ScriptNetworkSends(), std::vector<std::vector<uint8_t>>{kCleared});
  // From here on the same question must fail, because the bar belongs to the player's record.
  Pilots().ClearPlayer();
  EXPECT_FALSE(kUI.QuickSlotPage(iPage)) << "no bar without a player";
}

// The page buttons turn the player's own bar, which wraps at either end.
TEST_F(PlayerScriptServicesTest, TheQuickSlotPageTurnsOnThePlayersBar) {
  QdClientUIScriptServices kServices;
  // Starts on the last page, so one turn forward gives 0 and one turn back gives 5 again. The
  // numbers count from 0, and true means forward.
  Player().GetQuickSlot().SetPage(5);
  int32_t iPage = -1;
  ASSERT_TRUE(kServices.TurnQuickSlotPage(true, iPage));
  EXPECT_EQ(iPage, 0);
  ASSERT_TRUE(kServices.TurnQuickSlotPage(false, iPage));
  EXPECT_EQ(iPage, 5);
  EXPECT_EQ(Player().GetQuickSlot().GetPage(), 5);
  Pilots().ClearPlayer();
  // Without a player there is no bar to turn, and the call reports that by its return value.
  EXPECT_FALSE(kServices.TurnQuickSlotPage(true, iPage));
}

// The item-use icons take what the cursor drops through the icon layer's
// own drop: nothing carried is a drop done, a window that is no icon or a
// missing player takes none.
TEST_F(PlayerScriptServicesTest, AnItemUseIconTakesTheCursorsDrop) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  // The destructor also runs when an ASSERT leaves the test early, so the windows opened here are
  // closed in that case too. VDisplay follows CloseAll to carry out the closing.
  struct CleanUp {
    XUI::CXUI_Manager& windows;
    ~CleanUp() {
      windows.CloseAll();
      windows.VDisplay();
    }
  } kCleanUp{kWindows};
  ASSERT_TRUE(kWindows.Reader().ParseText(R"(<XUI><CURSOR ID="Cursor" W="32" H="32"/>
      <FORM ID="FRM_ITEM_USE" W="50" H="50"><ICON ID="ICN_TARGET" W="40" H="40"/></FORM></XUI>)"));
  // The cursor window has to be open for the drop. It carries nothing here, so the outcome depends
  // only on the window that is offered and on the player.
  ASSERT_NE(kWindows.Activate(L"Cursor", false, L""), nullptr);
  XUI::CXUI_Wnd* pkForm = kWindows.Activate(L"FRM_ITEM_USE", false, L"");
  ASSERT_NE(pkForm, nullptr);
  XUI::CXUI_Wnd* pkIcon = pkForm->GetControl(L"ICN_TARGET");
  ASSERT_NE(pkIcon, nullptr);
  EXPECT_TRUE(m_kServices.DropCursorIcon(pkIcon));
  EXPECT_FALSE(m_kServices.DropCursorIcon(pkForm));
  Pilots().ClearPlayer();
  EXPECT_FALSE(m_kServices.DropCursorIcon(pkIcon));
}

TEST_F(PlayerScriptServicesTest, AStartedPassCodeCheckMarksThePlayersCheckPending) {
  ASSERT_FALSE(Player().GetMacroCheck().IsAsking());
  // Key 'A', three times, one failure, 60 seconds.
  const uint8_t abyStart[] = {0x41, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x3C, 0x00, 0x00, 0x00};
  // The bytes are read low byte first, so 0x3C 0x00 0x00 0x00 is 60. The packet goes straight to
  // the handler, with no network in between.
  Kt::Stream kPacket;
  kPacket.Push(abyStart, sizeof abyStart);
  UIMacroCheck::ProcessPacket(UIMacroCheck::kStartPacket, kPacket);
  EXPECT_TRUE(Player().GetMacroCheck().IsAsking());
  // Setting the flag to 0 ends the pending check, which the record then confirms.
  EXPECT_TRUE(m_kServices.SetPlayerMacroCheckFlag(0));
  EXPECT_FALSE(Player().GetMacroCheck().IsAsking());
}

TEST_F(UIScriptServicesTest, ScriptedTestPacketsReachTheQueueOnlyWithTheDeveloperSwitch) {
  QdRemoteManager kRemote;
  // Declared after the manager, so it is destroyed first: the global pointer is back at its old
  // value before the local manager it pointed to goes away.
  apptest::KeepValue<QdRemoteManager*> kKeptRemote(g_pkRemoteManager);
  const bool bKeptSwitch = ClientSwitches().bAllowTestPackets;
  g_pkRemoteManager = &kRemote;
  for (const bool bAllowed : {false, true}) {
    ClientSwitches().bAllowTestPackets = bAllowed;
    // The script sees nil whether or not the packet was queued, so only the manager's count can
    // tell the two cases apart. Forbidden leaves 0 pending, allowed then leaves 1.
    EXPECT_EQ(Eval("(AddTestPacket(NewPacket(16503)))"), "nil");
    EXPECT_EQ(kRemote.PendingCount(), bAllowed ? 1u : 0u) << bAllowed;
  }
  ClientSwitches().bAllowTestPackets = bKeptSwitch;
}

// Two item uses of one frame carry different times, the second one later;
// a later frame's time is taken as it is.
TEST_F(UIScriptServicesTest, AnItemUsesTimeStampNeverRepeats) {
  // The sequence is shared by all requests. It starts from 0 so that stamps left by an earlier
  // test cannot push this one's numbers up.
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(5000);
  // An item use is 8 bytes long, with the stamp in the last four, low byte first. A packet of any
  // other size yields 0, which matches none of the expected stamps.
  const auto kStamp = [](const Kt::Stream& kPacket) {
    const auto& kBytes = kPacket.Data();
    return kBytes.size() == 8 ? uint32_t{kBytes[4]} | uint32_t{kBytes[5]} << 8 | uint32_t{kBytes[6]} << 16 |
                                    uint32_t{kBytes[7]} << 24
                              : 0u;
  };
  EXPECT_EQ(kStamp(ItemUseRequest(SItemPos(1, 2))), 5000u);
  // Still the same frame: 5000 has been given out, so the next stamp is 5001.
  EXPECT_EQ(kStamp(ItemUseRequest(SItemPos(1, 2))), 5001u);
  ServerTimeSequence::SetFrameTime(6000);
  // 6000 is past the last stamp, 5001, so the frame's time needs no correction.
  EXPECT_EQ(kStamp(ItemUseRequest(SItemPos(1, 2))), 6000u);
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(0);
}

// The windows show class and quest numbers while the client's settings ask
// for them.
TEST_F(UIScriptServicesTest, TheClassNumbersShowWithTheClientsSwitch) {
  // The display setting is global; it is read first and given back at the end, so this test does
  // not change what others see.
  const bool bKept = TextNumberDisplay().VisibleClassNo();
  for (const bool bOn : {true, false}) {
    TextNumberDisplay().SetVisibleClassNo(bOn);
    EXPECT_EQ(m_kServices.VisibleClassNo(), bOn);
  }
  TextNumberDisplay().SetVisibleClassNo(bKept);
}

// A key's setting text is the stored name of the code bound to it; a key
// bound to nothing, or to a code without a name, gives an empty text.
TEST_F(UIScriptServicesTest, TheKeySettingIsTheNameOfTheBoundCode) {
  // One key, whether a name should be found for it, and the text expected afterwards.
  struct Case {
    int32_t uKey;
    bool found;
    const wchar_t* text;
  };
  QdOption& kOptions = QdOption::Instance();
  TiXmlElement kEmpty("OPTION");
  kOptions.ParseXml(&kEmpty, nullptr, false);  // the key names "0" to "344"
  kOptions.ClearBoundKeys();
  ASSERT_TRUE(kOptions.BindKey(1041, 30));
  // The names end at 344, so code 345 is the first one without a name. The binding itself still
  // succeeds.
  ASSERT_TRUE(kOptions.BindKey(1042, 345));
  const Case cases[] = {
      {1041, true, L"30"},
      {1042, false, L""},  // past the named codes
      {1043, false, L""},  // bound to nothing
  };
  for (const Case& c : cases) {
    // Starts with a text of its own, so the failing cases show that the call empties it and does
    // not leave it as it was.
    std::wstring kText = L"before";
    EXPECT_EQ(m_kServices.KeySetting(c.uKey, kText), c.found) << c.uKey;
    EXPECT_EQ(kText, c.text) << c.uKey;
  }
  kOptions.ClearBoundKeys();
}

TEST_F(UIScriptServicesTest, TheBigMapKeyGoesToTheProgressMapOfAMapThatHasOne) {
  progressmaptest::LoadLayout();
  QdProgressMap& kMap = QdProgressMap::Get();
  kMap.Reset();
  // After Reset no map is shown and the key is not taken. Once ShowMap has been given a
  // description, the same call succeeds.
  EXPECT_FALSE(m_kServices.ShowProgressMap());
  ASSERT_TRUE(kMap.ShowMap(tagProgressMapDesc{64, 32, 0, L"map.tga"}));
  EXPECT_TRUE(m_kServices.ShowProgressMap());
  kMap.Reset();
  // The progress map's windows live in the shared manager and are released here, so they do not
  // stay for later tests.
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
}

using scripttest::EventsUnderWay;

TEST_F(UIScriptServicesTest, EventsUnderWayBlockThePlayersRequests) {
  EXPECT_FALSE(m_kServices.EventScriptBlocking()) << "no event-script system";
  // The event system is a local object installed through a global pointer, so the former pointer
  // is put back before the test ends. An installed system blocks nothing by itself; only an event
  // under way does.
  EventsUnderWay kEvents;
  QdIEventScriptSystem* pkKept = QdIEventScriptSystem::Get();
  QdIEventScriptSystem::Set(&kEvents);
  EXPECT_FALSE(m_kServices.EventScriptBlocking());
  kEvents.m_bActive = true;
  EXPECT_TRUE(m_kServices.EventScriptBlocking());
  QdIEventScriptSystem::Set(pkKept);
}

TEST_F(UIScriptServicesTest, ScriptVolumesGoToTheSoundManager) {
  // Held by name for the whole test, so the stage lasts until the last volume request has been
  // made.
  const SoundTableStage kSound;
  EXPECT_EQ(Eval("(SetBGMVolume(0.25, false))"), "nil");
  // 2 is above the range and arrives at the sound manager as 1. The call itself answers 0.
  EXPECT_EQ(Eval("SetEffectVolume(2, false)"), "0");
  // Take hands over what was recorded so far and empties the recorder: the later Take finds only
  // the one request made after this.
  std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 2u);
  EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::BG_VOLUME);
  EXPECT_FLOAT_EQ(kRequests[0].volume, 0.25f);
  EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::EFFECT_VOLUME);
  EXPECT_FLOAT_EQ(kRequests[1].volume, 1.0f) << "clamped";
  QdOption& kOptions = QdOption::Instance();
  // The option is changed for the test below, so its present value is kept and written back at the
  // end.
  const int32_t iKept = kOptions.GetValue("SOUND", "BGM_VOLUME");
  kOptions.SetValue("SOUND", "BGM_VOLUME", 40, nullptr);
  // With true as the second argument the volume comes from the option: 40 percent gives 0.4, and
  // the 0.9 passed in has no effect. The text returned by Eval is not needed here.
  Eval("SetBGMVolume(0.9, true)");
  kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 1u);
  EXPECT_FLOAT_EQ(kRequests[0].volume, 0.4f) << "the option's percentage, not the argument";
  kOptions.SetValue("SOUND", "BGM_VOLUME", iKept, nullptr);
}

TEST_F(PlayerScriptServicesTest, JobSkillsComeFromTheTableAndThePlayersRecord) {
  DefTables kTables;
  // Table 188 holds the job skills. 100 stands alone, while 101 names 100 as its main skill; 102
  // is given no row.
  auto& kSkills = tabletest::At<188>(kTables);
  kSkills[tagTBL_KEY<int>(100)].kind = 1;
  kSkills[tagTBL_KEY<int>(101)].kind = 12;
  kSkills[tagTBL_KEY<int>(101)].mainSkillNo = 100;
  CTableDataManager& kTableData = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kTableData, kTables));
  // A learnt sub-skill counts its main skill's experience.
  Player().GetJobSkill().SetExpertness(100, 25000);
  // A value of its own for the sub-skill that must not show up: 101 answers 25000, taken from 100,
  // and not 7.
  Player().GetJobSkill().SetExpertness(101, 7);
  const struct {
    int32_t iSkill;
    bool bJobSkill;
    int32_t iType;
    int32_t iExperience;
  } akCases[] = {{100, true, 1, 25000}, {101, true, 12, 25000}, {102, false, -1, 0}};
  for (const auto& kCase : akCases) {
    EXPECT_EQ(m_kServices.IsJobSkill(kCase.iSkill), kCase.bJobSkill) << kCase.iSkill;
    // Starts at -1 for each case, so the skill without a row shows that a failed call leaves the
    // number alone.
    int32_t iType = -1;
    EXPECT_EQ(m_kServices.JobSkillType(kCase.iSkill, iType), kCase.bJobSkill) << kCase.iSkill;
    EXPECT_EQ(iType, kCase.iType) << kCase.iSkill;
    EXPECT_EQ(m_kServices.JobSkillExperience(kCase.iSkill), kCase.iExperience) << kCase.iSkill;
  }
  // The tables belong to a singleton, so they are emptied for the tests that follow.
  kTableData.Clear();
}

// The trigger the player's actor keeps counts only while it is one of the
// world in place (the actor keeps it by address); the actor holds no tool
// without a weapon's model, and starts no skill without its definition.
TEST_F(PlayerScriptServicesTest, ThePlayersTriggerMustBeOneOfTheWorldInPlace) {
  NiPointer<QdActor> spActor = new QdActor;
  QdPilot* pkPilot = Pilots().FindPilot(m_kGuid);
  ASSERT_NE(pkPilot, nullptr);
  // Pilot and actor refer to each other, and both directions are set. They are undone one by one
  // at the end, so neither keeps a pointer to the other.
  pkPilot->SetWorldObject(spActor);
  spActor->SetPilot(pkPilot);
  // A trigger that belongs to no world. The actor would hand it out by address, but the services
  // first look for it in the world in place.
  QdTrigger kStale;
  spActor->SetCurrentTrigger(&kStale);
  EXPECT_EQ(m_kServices.PlayerTrigger(), nullptr) << "no world";
  {
    auto spWorld = std::make_unique<QdWorld>();
    // Now there is a world, but the trigger is not in it, so the answer is still null.
    EXPECT_EQ(m_kServices.PlayerTrigger(), nullptr) << "not the world's";
  }
  EXPECT_EQ(m_kServices.PlayerHeldToolNo(), 0);
  EXPECT_FALSE(m_kServices.StartPlayerSkill(700000101)) << "no definition";
  // The actor holds the trigger by address, so it is cleared before the local trigger goes out of
  // scope.
  spActor->SetCurrentTrigger(nullptr);
  spActor->SetPilot(nullptr);
  pkPilot->SetWorldObject(nullptr);
}

// A job-skill source is a crafting material: its kind is the material's.
TEST_F(UIScriptServicesTest, AJobSkillSourcesKindIsItsMaterials) {
  DefTables kTables;
  // Table 185 holds the materials. The source's number is looked up directly, so 30801 answers 2,
  // 30802 answers 7, and a number without a row answers 0.
  tabletest::At<185>(kTables)[30801].materialKind = 2;
  tabletest::At<185>(kTables)[30802].materialKind = 7;
  CTableDataManager& kTableData = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kTableData, kTables));
  EXPECT_EQ(m_kServices.JobSkillSourceKind(30801), 2);
  EXPECT_EQ(m_kServices.JobSkillSourceKind(30802), 7);
  EXPECT_EQ(m_kServices.JobSkillSourceKind(30803), 0) << "no material";
  kTableData.Clear();
}

// An actor that tells whether its shadow is hidden.
class ShadowActor : public QdActor {
 public:
  // Notes the last value and then hands it on, so the actor still behaves as QdActor does.
  void SetHideShadow(bool bHide) override {
    m_bShadowHidden = bHide;
    QdActor::SetHideShadow(bHide);
  }
  bool m_bShadowHidden = false;
};

TEST_F(PlayerScriptServicesTest, ActorsOfAUnitTypeAreHiddenWithTheirShadows) {
  const Kt::GUID kMonster = Kt::GUID::Create();
  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, kMonster));
  NiPointer<ShadowActor> spActor = new ShadowActor;
  pkPilot->SetWorldObject(spActor);
  spActor->SetPilot(pkPilot);
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(Pilots().InsertPilot(kMonster, pkPilot));
  g_iUseAddUnitThread = 0;
  CUnit* pkUnit = pkPilot->GetUnit();

  // The first argument is a mask of unit types. 0 matches nothing and leaves the monster visible.
  Eval("ShowActorUnitType(0, false, true)");
  EXPECT_FALSE(spActor->IsHide()) << "no bits: no pilot";
  // Mask 2 takes in monsters but not the player. The actor and its shadow are hidden together, and
  // with true as the third argument the monster's unit gets ability 1003 set to 1.
  Eval("ShowActorUnitType(2, false, true)");
  EXPECT_TRUE(spActor->IsHide());
  EXPECT_TRUE(spActor->m_bShadowHidden);
  EXPECT_EQ(pkUnit->GetAbil(1003), 1);
  EXPECT_EQ(Player().GetAbil(1003), 0) << "the player is no monster";
  // Shows the actor and its shadow again. The third argument is false this time, so ability 1003
  // is not written and stays at 1.
  Eval("ShowActorUnitType(2, true, false)");
  EXPECT_FALSE(spActor->IsHide());
  EXPECT_FALSE(spActor->m_bShadowHidden);
  EXPECT_EQ(pkUnit->GetAbil(1003), 1) << "kept without the flag";

  // The test's own pointer keeps the actor alive beyond the pilot, so the actor lets go of the
  // pilot before that is removed.
  spActor->SetPilot(nullptr);
  Pilots().RemovePilot(kMonster);
}

// DrawModel draws a pilot's actor through the UI scene's view named by the
// actor's XML ID, at the window's place; an unknown pilot, a pilot without
// an actor or no such view draws nothing.
TEST_F(PlayerScriptServicesTest, DrawModelShowsThePilotsActorInItsView) {
  // The view draws into a texture, so a renderer has to exist before it is made.
  vtest::ClientRenderer kRenderer(64, 48, false);
  ASSERT_TRUE(kRenderer.IsReady());
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  // Runs on every way out of the test. The views are cleared here as well as the windows, while
  // the renderer, declared earlier, still exists.
  struct CleanUp {
    XUI::CXUI_Manager& windows;
    ~CleanUp() {
      QdUIModelContainer::Instance().Clear();
      windows.CloseAll();
      windows.VDisplay();
    }
  } kCleanUp{kWindows};
  const Kt::GUID kMonster = Kt::GUID::Create();
  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, kMonster));
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(Pilots().InsertPilot(kMonster, pkPilot));
  g_iUseAddUnitThread = 0;
  ASSERT_TRUE(kWindows.Reader().ParseText(R"(<XUI><FORM ID="FRM_PORTRAIT" X="12" Y="34" W="32" H="32"/></XUI>)"));
  PutWindow("portrait", kWindows.Activate(L"FRM_PORTRAIT", false, L""));
  // The script names the pilot by the text of its GUID, put between quotes in the expression.
  const std::string kDraw = "DrawModel(portrait, '" + MB(kMonster.str()) + "', 0)";
  // The conditions are met one after another: first a pilot without an actor, then an actor
  // without a view, and only with both does the call answer true.
  EXPECT_EQ(Eval(kDraw), "false") << "no actor";
  NiPointer<ShadowActor> spActor = new ShadowActor;
  // The ID is the link between actor and view: a view made under the same name is the one the
  // actor is drawn in.
  spActor->SetID("c_slime");
  pkPilot->SetWorldObject(spActor);
  spActor->SetPilot(pkPilot);
  EXPECT_EQ(Eval(kDraw), "false") << "no view";
  ASSERT_TRUE(QdUIModelContainer::Instance().InitRenderModel("c_slime", POINT2(32, 32), true, false));
  EXPECT_EQ(Eval(kDraw), "true");
  // The drawn rectangle has to start at the window's X 12 and Y 34, which shows that the place
  // comes from the window and not from the view.
  const NiScreenTexture::ScreenRect& kRect =
      QdUIModelContainer::Instance().FindUIModel("c_slime")->GetScreenTexture()->GetScreenRect(0);
  EXPECT_EQ(kRect.m_sPixLeft, 12);
  EXPECT_EQ(kRect.m_sPixTop, 34);
  EXPECT_EQ(Eval("DrawModel(portrait, '" + MB(Kt::GUID::Create().str()) + "', 0)"), "false") << "no such pilot";
  spActor->SetPilot(nullptr);
  pkPilot->SetWorldObject(nullptr);
  Pilots().RemovePilot(kMonster);
}

// A player actor whose model has a "head" node 1.5 ahead of the camera.
class HeadedActor : public QdActor {
 public:
  // Builds the model as a root with one named child. Update works out the world positions from the
  // local ones; without it the head's place in the world would not yet be known.
  HeadedActor() : m_spRoot(new NiNode) {
    NiPointer<NiNode> spHead = new NiNode;
    spHead->SetName("head");
    spHead->SetTranslate(NiPoint3(1.5f, 0.0f, 0.0f));
    m_spRoot->AttachChild(spHead);
    m_spRoot->Update(0.0f, true);
  }
  // Gives the test's own small model as the actor's, which is where nodes are looked up by name.
  NiAVObject* GetNIFRoot() const override { return m_spRoot; }

 private:
  NiPointer<NiNode> m_spRoot;
};

// The debug lines name the channel and the player's place when the
// configuration asks for them, and only with the player's actor.
TEST_F(PlayerScriptServicesTest, TheDebugTextNamesTheChannelAndThePlayersPlace) {
  QdClientSwitches& kSwitches = ClientSwitches();
  // Puts the switches and the channel back on every way out, since the configuration and the
  // network are global.
  struct CleanUp {
    QdClientSwitches& switches;
    ~CleanUp() {
      switches.bShowChannel = false;
      switches.bShowCharacterPosition = false;
      g_kNetwork.SetConnectedChannel(0);
    }
  } kCleanUp{kSwitches};
  kSwitches.bShowChannel = true;
  kSwitches.bShowCharacterPosition = true;
  g_kNetwork.SetConnectedChannel(3);
  QdClientUIServices kUI;
  // Both switches are on and a channel is set, yet nothing is shown: the channel line needs the
  // player's actor just as the position does.
  EXPECT_EQ(kUI.DebugText(), L"") << "no actor";
  NiPointer<ShadowActor> spActor = new ShadowActor;
  spActor->SetTranslate(NiPoint3(1.5f, -2.0f, 30.0f), true);
  // The qualified name calls NiAVObject's own Update, passing over any override in the actor
  // classes. It is there to bring the world position up to the place just set.
  spActor->NiAVObject::Update(0.0f);
  QdPilot* pkPilot = Pilots().FindPilot(m_kGuid);
  pkPilot->SetWorldObject(spActor);
  // The player was named in SetUp, when his pilot had no actor. He is named again now that there
  // is one, and once more after it has been taken away.
  ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  // Each line ends with a line break, and the position has six decimals and a tab after each
  // comma. Switching one setting off removes just its own line.
  EXPECT_EQ(kUI.DebugText(), L"Channel : 3\nChar Pos : 1.500000, \t-2.000000, \t30.000000\n");
  kSwitches.bShowChannel = false;
  EXPECT_EQ(kUI.DebugText(), L"Char Pos : 1.500000, \t-2.000000, \t30.000000\n");
  kSwitches.bShowCharacterPosition = false;
  EXPECT_EQ(kUI.DebugText(), L"");
  pkPilot->SetWorldObject(nullptr);
  Pilots().SetPlayerPilot(m_kGuid);
}

TEST_F(PlayerScriptServicesTest, AWindowIsPinnedToANodeOfThePlayersModel) {
  vtest::ClientRenderer kRenderer(64, 48, false);
  ASSERT_TRUE(kRenderer.IsReady());
  QdWorld kWorld;
  // Only the first scene root is given; the test looks for the node in the player's model and not
  // in the scene.
  kWorld.SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->Update(0.0f, true);
  kWorld.GetCameraMan().SetCamera(spCamera);
  NiPointer<HeadedActor> spActor = new HeadedActor;
  QdPilot* pkPilot = Pilots().FindPilot(m_kGuid);
  pkPilot->SetWorldObject(spActor);
  spActor->SetPilot(pkPilot);
  // Named again because the actor was attached after SetUp had made him the local player.
  ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  auto spWindow = std::make_unique<XUI::CXUI_Form>();
  PutWindow("w", spWindow.get());
  float x = 0.0f, y = 0.0f;
  // The point is a fraction of the screen, not pixels. The head lies straight ahead of the camera,
  // so both values are 0.5.
  ASSERT_EQ(m_kServices.MyActorNodeScreenPoint("head", x, y), UIScreenPoint::Shown);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_NEAR(y, 0.5f, 1e-5f);
  // The fraction is turned into pixels of the back buffer and the offset added: 0.5 x 64 + 10 = 42
  // across and 0.5 x 48 + 20 = 44 down.
  Eval("w:SetLocationToMyActor(Point2(10, 20), 'head')");
  // The middle of the 64 x 48 back buffer.
  EXPECT_EQ(spWindow->Location().x, 10 + 32);
  EXPECT_EQ(spWindow->Location().y, 20 + 24);
  EXPECT_EQ(m_kServices.MyActorNodeScreenPoint("tail", x, y), UIScreenPoint::Missing);
  spActor->SetPilot(nullptr);
  pkPilot->SetWorldObject(nullptr);
  Pilots().ClearPlayer();
}

TEST_F(PlayerScriptServicesTest, WornItemsWornDownOrBrokenWantRepair) {
  CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  CItemDefMgr::CONT_ROW kRows;
  // Two numbers get a definition, and the number is all their rows contain. 29999 is left out on
  // purpose for the last case.
  for (const int32_t iItemNo : {20001, 20002}) kRows[tagTBL_KEY<int>(iItemNo)].m0[0] = iItemNo;
  kDefs.Build(kRows, {});
  const struct {
    uint8_t byPosition;
    int32_t iItemNo;
    uint16_t usDurability;
    bool bBroken;
  } akWorn[] = {
      {6, 20001, 5, false},   // worn down to the mark
      {20, 20001, 6, false},  // one above it
      {21, 20002, 80, true},  // broken
      {22, 29999, 1, false},  // no definition
  };
  for (const auto& kWorn : akWorn) {
    QdBase_Item kItem;
    kItem.SetItemNo(kWorn.iItemNo);
    // For worn equipment the item's count carries its durability, so this sets the wear and not an
    // amount.
    kItem.SetCount(kWorn.usDurability);
    kItem.EnchantInfo().SetBroken(kWorn.bBroken);
    ASSERT_EQ(Player().GetInven()->SetItemDirect(kItem, SItemPos(7, kWorn.byPosition)), Kt::S_OK);
  }
  std::vector<int32_t> kPositions;
  ASSERT_TRUE(m_kServices.ItemsNeedingRepair(kPositions));
  // Position 6 is on the mark and 21 is broken although its durability is 80. Position 20 is one
  // above the mark, and 22 is skipped in spite of its durability of 1, as its item has no
  // definition.
  EXPECT_EQ(kPositions, (std::vector<int32_t>{6, 21}));
  kDefs.Clear();
}

TEST_F(PlayerScriptServicesTest, InventoryAndMemberRecordAreThePlayers) {
  Kt::GUID kMember;
  ASSERT_TRUE(m_kServices.PlayerMemberGuid(kMember));
  EXPECT_EQ(kMember, Player().GetMemberGuid());
  EXPECT_TRUE(m_kServices.HasInventory());
  QdBase_Item kItem;
  kItem.SetItemNo(20001);
  kItem.SetCount(3);
  // Kind 2, position 4. The search by number and the reading by place below must both lead to this
  // slot.
  const SItemPos kAt(2, 4);
  ASSERT_EQ(Player().GetInven()->SetItemDirect(kItem, kAt), Kt::S_OK);
  SItemPos kFound;
  ASSERT_TRUE(m_kServices.FindInventoryItem(20001, kFound));
  EXPECT_EQ(kFound, kAt);
  QdBase_Item kRead;
  ASSERT_TRUE(m_kServices.InventoryItemAt(kAt, kRead));
  EXPECT_EQ(kRead.ItemNo(), 20001);
  EXPECT_EQ(m_kServices.BagItemNumbers(), std::vector<int32_t>{20001});
  // The second number was never put in, so the search has to fail and not offer the slot found
  // before.
  EXPECT_FALSE(m_kServices.FindInventoryItem(20002, kFound));
  EXPECT_EQ(m_kServices.QuestState(101), 0) << "a quest not in the list";
  int32_t iSlots = 0;
  ASSERT_TRUE(m_kServices.InventorySlotCount(5, iSlots));
  EXPECT_EQ(iSlots, Player().GetInven()->GetMaxIDX(5));
  EXPECT_GT(iSlots, 0);
  // 256 + 5 cut to a byte would be 5, a kind that has slots, so the number has to be refused
  // before it is narrowed.
  EXPECT_FALSE(m_kServices.InventorySlotCount(256 + 5, iSlots)) << "no kind past a byte";
}

// A +7 "Sword" in the bag: hovering its icon opens the item tooltip at the
// icon, the text tooltip of the record too; closing all closes it. A shop's
// goods show the shop's price; a chat line's link the item's text.
TEST_F(PlayerScriptServicesTest, HoveringABagItemOpensItsTooltip) {
  CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  // Put back whatever an assertion leaves.
  struct CleanUp {
    // The destructor closes the windows before it clears the item definitions that their texts
    // were made from.
    CItemDefMgr& defs;
    XUI::CXUI_Manager& windows;
    ~CleanUp() {
      windows.CloseAll();
      windows.VDisplay();
      defs.Clear();
    }
  } kCleanUp{kDefs, kWindows};
  ASSERT_TRUE(LoadTooltipTestForms());
  ASSERT_TRUE(LoadTooltipDefStrings());
  TooltipTestItems kItems;
  // A durability of 1 lets the number alone make the item.
  kItems.Add(20001, 500, 2, {{5002, 0x40}, {5014, 1}});
  kItems.BuildInto(kDefs);
  QdBase_Item kSword;
  kSword.SetItemNo(20001);
  kSword.SetCount(1);
  kSword.EnchantInfo().SetPlusLevel(7);
  kSword.EnchantInfo().SetEnchantType(1);
  const SItemPos kAt(1, 3);
  ASSERT_EQ(Player().GetInven()->SetItemDirect(kSword, kAt), Kt::S_OK);
  ASSERT_NE(kWindows.Activate(L"Cursor", false, L""), nullptr);
  auto spIcon = std::make_unique<XUI::CXUI_Form>();
  // The icon carries its slot as the raw bytes of an SItemPos. That is all the script function has
  // to go by to find the item.
  spIcon->SetCustomData(&kAt, sizeof kAt);
  PutWindow("icon", spIcon.get());
  // A tooltip that is closed or about to close counts as not open. CloseToolTips can therefore be
  // checked straight away, without a display pass in between.
  const auto OpenTip = [&kWindows]() -> const XUI::CXUI_Wnd* {
    const XUI::CXUI_Wnd* pkTip = kWindows.FindActive(L"TOOLTIP2");
    const auto* pkForm = dynamic_cast<const XUI::CXUI_ToolTip*>(pkTip);
    return pkForm != nullptr && !pkForm->IsClosed() && !pkForm->ClosePending() ? pkTip : nullptr;
  };

  Eval("ItemSelfProcessIconToolTip(icon)");
  const XUI::CXUI_Wnd* pkTip = OpenTip();
  ASSERT_NE(pkTip, nullptr);
  // The plus level comes from the item's record in the bag; the definition knows only the name.
  EXPECT_NE(pkTip->Text().find(L"+7 Sword"), std::wstring::npos) << MB(pkTip->Text());
  m_kServices.CloseToolTips();
  EXPECT_EQ(OpenTip(), nullptr);

  m_kServices.ShowItemRecordToolTip(kSword, POINT2(5, 5), true);
  ASSERT_NE(OpenTip(), nullptr) << "the record as a text tooltip";
  m_kServices.CloseToolTips();
  // Only a number is given and no record, so the text has the name but no plus level. The second
  // check would find one left over from the sword above.
  m_kServices.ShowItemNoToolTip(20001, POINT2(5, 5));
  pkTip = OpenTip();
  ASSERT_NE(pkTip, nullptr) << "the number alone";
  EXPECT_NE(pkTip->Text().find(L"Sword"), std::wstring::npos) << MB(pkTip->Text());
  EXPECT_EQ(pkTip->Text().find(L"+7"), std::wstring::npos) << MB(pkTip->Text());
  m_kServices.CloseToolTips();
  m_kServices.ShowSimpleItemToolTip(20001, POINT2(5, 5));
  ASSERT_NE(OpenTip(), nullptr) << "the simple tooltip";
  m_kServices.CloseToolTips();
  // Neither a number without a definition nor an empty slot may open anything; the tooltip was
  // closed just before, so what is found here would be new.
  m_kServices.ShowItemNoToolTip(777, POINT2(5, 5));
  EXPECT_EQ(OpenTip(), nullptr) << "a number without a definition";
  EXPECT_FALSE(m_kServices.ShowItemToolTip(SItemPos(1, 4), POINT2(5, 5))) << "an empty slot";
  EXPECT_EQ(OpenTip(), nullptr);

  // The goods bring their own price of 1234. The expected text is made by the same money function,
  // so the check does not depend on how money is written.
  ToolTipSource kGoods;
  kGoods.itemNo = 20001;
  kGoods.moneyPrice = 1234;
  m_kServices.ShowShopItemToolTip(kSword, kGoods, POINT2(5, 5));
  pkTip = OpenTip();
  ASSERT_NE(pkTip, nullptr) << "a shop's goods";
  EXPECT_NE(pkTip->Text().find(MakeMoneyText(1234, true, true)), std::wstring::npos) << MB(pkTip->Text());

  // A chat line's link keeps the plus level and opens with the close button.
  m_kServices.CloseToolTips();
  // Chat links go through the other service object and use a form of their own, so they are looked
  // for under its name and not with OpenTip.
  QdClientUIServices kUIServices;
  kUIServices.ShowItemLinkToolTip(kSword, POINT2(105, 5));
  pkTip = FindShownToolTip(L"ToolTip_CloseBtn");
  ASSERT_NE(pkTip, nullptr) << "a chat link";
  EXPECT_NE(pkTip->Text().find(L"+7 Sword"), std::wstring::npos) << MB(pkTip->Text());
  kWindows.CloseAll();  // the close button's form is not one the close-all knows
  kWindows.VDisplay();
  // The same record with a number that has no definition: the link must then open nothing.
  kSword.SetItemNo(777);
  kUIServices.ShowItemLinkToolTip(kSword, POINT2(105, 5));
  EXPECT_EQ(FindShownToolTip(L"ToolTip_CloseBtn"), nullptr) << "a link without a definition";
}

// Skills 5000 and 5001 two levels of "Sword", 5100 a skill the player has no
// node of: the skill window's icon shows the node's level with the next
// beneath, a quick slot the node's own skill, an unknown node's skill shows
// by number, and an effect icon shows the skill of its number.
TEST_F(PlayerScriptServicesTest, HoveringASkillIconOpensTheSkillTooltip) {
  CSkillDefMgr& kSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  // Besides the windows, three shared stores are filled by this test: the skill tree, the skill
  // definitions and the tables. All are emptied on every way out.
  struct CleanUp {
    CSkillDefMgr& skills;
    ~CleanUp() {
      XUI::CXUI_Manager::Instance().CloseAll();
      XUI::CXUI_Manager::Instance().VDisplay();
      g_kSkillTree.ClearNodes();
      skills.Clear();
      Kt::TSingleton<CTableDataManager>::Instance().Clear();
    }
  } kCleanUp{kSkills};
  ASSERT_TRUE(LoadTooltipTestForms());
  ASSERT_TRUE(LoadTooltipDefStrings());
  CSkillDefMgr::CONT_ROW kRows;
  CSkillDefMgr::CONT_ABIL_ROW kAbils;
  for (const int32_t iSkillNo : {5000, 5001, 5100}) {
    tagTblDefSkill& kRow = kRows[tagTBL_KEY<int>(iSkillNo)];
    kRow.m0 = iSkillNo;
    // The remainder by 100 gives the step within a group: 5000 gets 1, 5001 gets 2 and 5100 gets
    // 1. The rounded number below puts 5000 and 5001 together under 5000 and leaves 5100 by
    // itself.
    kRow.m4 = static_cast<uint8_t>(1 + iSkillNo % 100);
    kRow.m5[0] = 500;
    kRow.m96[2] = iSkillNo - iSkillNo % 100;
  }
  kSkills.Build(kRows, kAbils);
  // Only 5000 becomes a node. 5100 has a definition but no node, the difference that many of the
  // checks below turn on.
  g_kSkillTree.AddLearnedNode(5000, kSkills.GetDef(5000));
  const auto ShownText = []() -> std::wstring {
    const XUI::CXUI_Wnd* pkTip = FindShownToolTip(L"ToolTip_Skill");
    std::wstring kText = pkTip != nullptr ? pkTip->Text() : L"<none>";
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    return kText;
  };
  const std::wstring kLevel1 = L"Sword {C=0xFF000000} 1";
  const std::wstring kLevel2 = L"Sword {C=0xFF000000} 2";

  m_kServices.ShowSkillIconToolTip(5000, false, POINT2(5, 5));
  std::wstring kText = ShownText();
  // The level of the node has to open the text, at place 0; the next level may follow anywhere
  // after it, set off by empty lines.
  EXPECT_EQ(kText.find(kLevel1), 0u) << MB(kText);
  EXPECT_NE(kText.find(L"\n\n\n" + kLevel2), std::wstring::npos) << MB(kText);
  // The flag asks for the skill window's form, whose heading has two spaces and no colour mark.
  m_kServices.ShowSkillIconToolTip(5000, true, POINT2(5, 5));
  EXPECT_EQ(ShownText().find(L"Sword  1"), 0u) << "the skill window's plain heading";
  m_kServices.ShowSkillIconToolTip(5100, false, POINT2(5, 5));
  EXPECT_EQ(ShownText().find(kLevel1), 0u) << "by number";
  // The player's node is 5000, yet 5001 shows level 2, so the number of the effect picks the skill
  // within the node.
  m_kServices.ShowEffectSkillToolTip(5001, POINT2(5, 5));
  EXPECT_EQ(ShownText().find(L"Sword  2"), 0u) << "the node's skill of the effect's number";
  m_kServices.ShowEffectSkillToolTip(5100, POINT2(5, 5));
  EXPECT_EQ(ShownText().find(L"Sword  1"), 0u);
  // A number with neither node nor definition shows nothing.
  m_kServices.ShowEffectSkillToolTip(9999, POINT2(5, 5));
  EXPECT_EQ(ShownText(), L"<none>");
  m_kServices.ShowSkillNodeToolTip(5000, POINT2(5, 5));
  EXPECT_EQ(ShownText().find(L"Sword  1"), 0u) << "a copied icon of the player's skill";
  // 5100 has a definition, but this call goes by the player's nodes alone. The next call shows the
  // same skill, since it goes by number.
  m_kServices.ShowSkillNodeToolTip(5100, POINT2(5, 5));
  EXPECT_EQ(ShownText(), L"<none>") << "a copied icon of a skill the player has not";
  m_kServices.ShowSkillNoToolTip(5100, POINT2(5, 5));
  EXPECT_EQ(ShownText().find(kLevel1), 0u) << "another's skill by its number";
  // Whether a skill is a job skill is read from table 188. It has no row for 5100 yet, so nothing
  // opens until the table is filled below.
  m_kServices.ShowJobSkillToolTip(5100, POINT2(5, 5));
  EXPECT_EQ(ShownText(), L"<none>") << "not a job skill";
  DefTables kTables;
  tabletest::At<188>(kTables)[tagTBL_KEY<int>(5100)].kind = 1;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  ASSERT_TRUE(LoadTooltipDefStrings());
  const TooltipTestTexts kTexts({799502, 799632});
  m_kServices.ShowJobSkillToolTip(5100, POINT2(5, 5));
  EXPECT_NE(ShownText().find(L"Sword"), std::wstring::npos) << "a gathering job skill";
}

TEST_F(PlayerScriptServicesTest, ARentedPageIsUsableUntilItsRentalEnds) {
  QdInventory& kInventory = *Player().GetInven();
  // Both ends are set relative to the game clock's present time: page 12 has 3600 left, and page
  // 13 ended 1 ago.
  const int64_t iNow = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000);
  ASSERT_EQ(kInventory.SetRentalExpire(12, iNow + 3600), Kt::S_OK);
  ASSERT_EQ(kInventory.SetRentalExpire(13, iNow - 1), Kt::S_OK);
  EXPECT_TRUE(m_kServices.InventoryPageUsable(12));
  EXPECT_FALSE(m_kServices.InventoryPageUsable(13)) << "expired";
  EXPECT_FALSE(m_kServices.InventoryPageUsable(14)) << "never rented";
  EXPECT_FALSE(m_kServices.InventoryPageUsable(5)) << "not a rented page";
  // 256 + 12 cut to a byte would be 12, a page that is usable just now, so a cut number would
  // wrongly be accepted.
  EXPECT_FALSE(m_kServices.InventoryPageUsable(256 + 12)) << "no kind past a byte";
  int64_t iSeconds = 0;
  ASSERT_TRUE(m_kServices.InventoryRemainingSeconds(12, iSeconds));
  EXPECT_GT(iSeconds, 0);
  // An expired rental still answers true, with a negative number of seconds; success means only
  // that there is an end to count from.
  ASSERT_TRUE(m_kServices.InventoryRemainingSeconds(13, iSeconds));
  EXPECT_LT(iSeconds, 0);
}

TEST_F(PlayerScriptServicesTest, OpenedGroundsAndThePlayTimeFlagAreThePlayers) {
  DefTables kTables;
  auto& kMaps = tabletest::At<16>(kTables);
  // The two maps get different values in f15, 9 and 10, so that opening the first can be told from
  // opening the second.
  kMaps[tagTBL_KEY<int>(9010100)].mapNo = 9010100;
  kMaps[tagTBL_KEY<int>(9010100)].f15 = 9;
  kMaps[tagTBL_KEY<int>(9010200)].mapNo = 9010200;
  kMaps[tagTBL_KEY<int>(9010200)].f15 = 10;
  CTableDataManager& kTableData = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kTableData, kTables));
  ASSERT_TRUE(Player().OpenMap(9010100));
  EXPECT_EQ(Eval("IsOpenGroundByNo(9010100)"), "true");
  EXPECT_EQ(Eval("IsOpenGroundByNo(9010200)"), "false");
  // Map 1 has no row in the table and therefore counts as not open.
  EXPECT_EQ(Eval("IsOpenGroundByNo(1)"), "false");
  kTableData.Clear();
  EXPECT_EQ(Eval("IsPlayerPlayTime()"), "false");
  Player().SetPlayFlag(QdPlayerPlayTime::kUse);
  // The same question was answered false just before, so the flag on the player's record is what
  // makes the difference.
  EXPECT_EQ(Eval("IsPlayerPlayTime()"), "true");
  EXPECT_EQ(m_kServices.PetUnit(), nullptr) << "nothing in the pet slot";
}

// The pet equipment the icons show is the summoned pet's own, the kept
// pet inventory only while the pet is not out.
TEST_F(PlayerScriptServicesTest, ThePetInventoryIsTheSummonedPetsOwn) {
  const Kt::GUID kPet = PutPetInPetSlot();
  // The helper can only record a failure, not stop the test; without its pet item the checks below
  // would mean nothing.
  ASSERT_FALSE(HasFailure());
  QdBase_Item kItem;
  kItem.SetCount(1);
  kItem.SetItemNo(5001);
  kItem.Guid(Kt::GUID::Create());
  // The kept inventory is created by the test and destroyed at its end. It holds item 5001 in the
  // slot that will later hold 5002 on the pet itself, so the number read back tells which
  // inventory answered.
  ASSERT_EQ(CreatePetInven().SetItemDirect(kItem, SItemPos(2, 0)), Kt::S_OK);
  QdBase_Item kFound;
  ASSERT_TRUE(m_kServices.PetInventoryItemAt(SItemPos(2, 0), kFound));
  EXPECT_EQ(kFound.ItemNo(), 5001) << "not out: the kept inventory";

  // A unit of another kind under the pet item's GUID is no pet.
  ASSERT_NE(RegisterUnitPilot(UT_MONSTER, kPet), nullptr);
  // The pilot is found under the pet's GUID, but its unit is a monster, so it must not be handed
  // out as a pet.
  EXPECT_EQ(m_kServices.PetUnit(), nullptr);
  ASSERT_TRUE(m_kServices.PetInventoryItemAt(SItemPos(2, 0), kFound));
  EXPECT_EQ(kFound.ItemNo(), 5001) << "no pet out: the kept inventory";
  Pilots().RemovePilot(kPet);
  // The monster's unit is flushed before the real pet is created under the same GUID.
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();

  QdPilot* pkPilot = RegisterUnitPilot(UT_PET, kPet);
  ASSERT_NE(pkPilot, nullptr);
  kItem.SetItemNo(5002);
  // The item goes into the inventory of the summoned unit; the kept one is left as it was, still
  // holding 5001.
  ASSERT_EQ(pkPilot->GetUnit()->GetInven()->SetItemDirect(kItem, SItemPos(2, 0)), Kt::S_OK);
  EXPECT_TRUE(m_kServices.PetInventoryItemAt(SItemPos(2, 0), kFound));
  EXPECT_EQ(kFound.ItemNo(), 5002) << "out: its own";
  Pilots().RemovePilot(kPet);
  DestroyPetInven();
}

// The pet bar shows the summoned pet's mana only for a pet whose class
// gives it a type; a pet of type 0 has none to show.
TEST_F(PlayerScriptServicesTest, TheSummonedPetsTypeIsItsManaFlag) {
  const Kt::GUID kPet = PutPetInPetSlot();
  ASSERT_FALSE(HasFailure());
  // The pet item is in its slot, but no unit is registered for it, so there is nothing to ask.
  EXPECT_FALSE(m_kServices.PetHasMana()) << "not out";
  QdPilot* pkPilot = RegisterUnitPilot(UT_PET, kPet);
  ASSERT_NE(pkPilot, nullptr);
  EXPECT_FALSE(m_kServices.PetHasMana()) << "type 0";
  auto* pkPet = dynamic_cast<QdPet*>(pkPilot->GetUnit());
  ASSERT_NE(pkPet, nullptr);
  tagTblDefClassPet kRow;
  // The value 2 comes in through the class definition, and applying it to the pet turns the answer
  // from false to true. The level definition that goes with it is left empty.
  kRow.m8 = 2;
  pkPet->ApplyClassDef(QdClassPetDef(kRow, std::make_shared<SClassPetLevelDef>()));
  EXPECT_TRUE(m_kServices.PetHasMana());
  Pilots().RemovePilot(kPet);
}

// Runs without a fixture, so there is no local player and no world. Each query has to come back
// with false, 0, null or an empty list, and none may count on a player being there.
TEST(UIScriptServicesWithoutPlayerTest, EveryRecordAnswersNothingThere) {
  QdClientUIScriptServices kServices;
  Kt::GUID kMember;
  SItemPos kFound;
  // The out values start at -1, away from what a real answer would be; only the return values are
  // checked.
  int32_t iPage = -1;
  EXPECT_FALSE(kServices.PlayerMemberGuid(kMember));
  EXPECT_FALSE(kServices.HasInventory());
  EXPECT_FALSE(kServices.FindInventoryItem(20001, kFound));
  EXPECT_TRUE(kServices.BagItemNumbers().empty());
  EXPECT_TRUE(kServices.ItemsOfCustomType(130).empty());
  EXPECT_EQ(kServices.QuestState(101), 0);
  int32_t iSlots = -1;
  EXPECT_FALSE(kServices.InventorySlotCount(5, iSlots));
  std::vector<int32_t> kRepair;
  EXPECT_FALSE(kServices.ItemsNeedingRepair(kRepair));
  EXPECT_EQ(kServices.JobSkillExperience(100), 0);
  EXPECT_FALSE(kServices.SetPlayerMacroCheckFlag(1));
  float x = 0.0f, y = 0.0f;
  EXPECT_EQ(kServices.MyActorNodeScreenPoint("head", x, y), UIScreenPoint::Missing);
  EXPECT_FALSE(kServices.QuickSlotPage(iPage));
  EXPECT_EQ(kServices.PlayerBaseClass(), 0);
  EXPECT_EQ(kServices.GroundAttr(), 0);
  EXPECT_FALSE(kServices.IsOpenGround(9010100));
  EXPECT_FALSE(kServices.IsPlayerPlayTime());
  EXPECT_EQ(kServices.PetUnit(), nullptr);
  EXPECT_FALSE(kServices.PetHasMana());
  EXPECT_FALSE(kServices.WorldHasMiniMapImage());
  NiPoint3 kPosition;
  EXPECT_FALSE(kServices.PlayerActorPosition(nullptr, kPosition));
  EXPECT_EQ(kServices.PlayerActorInAction(), nullptr);
  EXPECT_EQ(kServices.PlayerActionActor(), nullptr);
}

TEST_F(UIScriptServicesTest, WarningsAndChatLinesGoToTheReportPort) {
  nettest::ChatLineRecorder kReport;
  // The port is a global pointer to a local recorder, so it is set back to null as soon as the
  // calls are made.
  Ports().report = &kReport;
  Eval("Notice_Show(WideString('careful'), 2, true)");
  m_kServices.AddChatLog(L"line", 14);
  // Mode 256 does not fit in a byte. The line is dropped and not logged under a cut-down mode 0,
  // so only two lines are expected.
  m_kServices.AddChatLog(L"no such mode", 256);
  Ports().report = nullptr;
  EXPECT_EQ(kReport.lines, (std::vector<std::wstring>{L"warn careful 2 flag", L"14 line"}));
}

TEST_F(UIScriptServicesTest, CoinMoneyIsTheTooltipsTextWithCoinMarks) {
  // 20005 is 2 x 10000 + 5: two gold, five copper, and the empty silver part left out. The coin
  // marks are looked up in the same table the text is made with.
  const std::wstring gold = QdFontSwitchTable::Instance().GetSysEmoTextByName("GOLD");
  const std::wstring copper = QdFontSwitchTable::Instance().GetSysEmoTextByName("COPPER");
  EXPECT_EQ(m_kServices.CoinMoneyText(20005), L"2 " + gold + L"  5 " + copper) << "no silver, no window port";
}

TEST_F(UIScriptServicesTest, APartyMembersNameComesFromTheParty) {
  nettest::OneMemberParty kParty;
  Ports().party = &kParty;
  // The member's GUID is the one the party knows. The stranger's is new, so no name belongs to it.
  PutGuid("member", kParty.member);
  PutGuid("stranger", Kt::GUID::Create());
  EXPECT_EQ(Eval("CopyPlayerNameToClipBoard(member)"), "true");
  // The failed copy must also leave the clipboard alone: the member's name is still there when it
  // is read below.
  EXPECT_EQ(Eval("CopyPlayerNameToClipBoard(stranger)"), "false");
  Ports().party = nullptr;
  std::wstring kText;
  ASSERT_TRUE(win32::Clipboard::Open());
  EXPECT_TRUE(win32::Clipboard::GetText(kText));
  win32::Clipboard::Close();
  EXPECT_EQ(kText, L"Mira");
}

TEST_F(UIScriptServicesTest, TheGroundAttributeIsTheLoadedWorlds) {
  QdWorld kWorld;
  // The local world is in place from its construction until the end of the test, and the services
  // read the attribute from it.
  kWorld.SetAttr(0x24);
  EXPECT_EQ(m_kServices.GroundAttr(), 0x24);
}

TEST_F(UIScriptServicesTest, TheHouseItemIsThatOfTheInteriorsHouseUnit) {
  int32_t iItemNo = -1;
  EXPECT_FALSE(m_kServices.HomeHouseItem(iItemNo)) << "no world";
  QdMyHome kHouse;
  // Two parts are set so that the right one has to be picked: the house item is that of part 1,
  // not of part 22.
  kHouse.SetPartItem(1, 70000680);
  kHouse.SetPartItem(22, 70000541);
  QdWorld kWorld;
  EXPECT_FALSE(m_kServices.HomeHouseItem(iItemNo)) << "no interior";
  // The steps are refused in turn: no world, a world without an interior, an interior without a
  // house unit. The number stays at -1 through all of them.
  QdHome* pkHome = kWorld.CreateHome();
  ASSERT_NE(pkHome, nullptr);
  EXPECT_FALSE(m_kServices.HomeHouseItem(iItemNo)) << "no house unit";
  EXPECT_EQ(iItemNo, -1);
  pkHome->SetMyHome(&kHouse);
  ASSERT_TRUE(m_kServices.HomeHouseItem(iItemNo));
  EXPECT_EQ(iItemNo, 70000680);
  // The house belongs to this test and not to the world's home, so the home gives up its pointer.
  pkHome->SetMyHome(nullptr);
}

TEST_F(UIScriptServicesTest, AWindowStandsWhereTheWorldCameraSeesANodeOfTheMap) {
  QdWorld kWorld;
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spGate = new NiNode;
  spGate->SetName("gate");
  spGate->SetTranslate(NiPoint3(1.5f, 0.0f, 0.0f));  // straight ahead, between near and far
  spRoot->AttachChild(spGate);
  // The same distance as the gate, but on the other side of the camera, for the case of a node
  // that exists and cannot be seen.
  NiPointer<NiNode> spBehind = new NiNode;
  spBehind->SetName("behind");
  spBehind->SetTranslate(NiPoint3(-1.5f, 0.0f, 0.0f));
  spRoot->AttachChild(spBehind);
  spRoot->Update(0.0f, true);
  kWorld.SetSceneRoots(spRoot, nullptr, nullptr, nullptr);
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->Update(0.0f, true);
  kWorld.GetCameraMan().SetCamera(spCamera);
  // The size is a global of the window system. It is kept here and put back at the end.
  const POINT2 kScreen = XUI::Globals().screenSize;
  XUI::Globals().screenSize = POINT2(1000, 800);
  auto spWindow = std::make_unique<XUI::CXUI_Form>();
  PutWindow("w", spWindow.get());
  Eval("w:SetLocationByWorldNode('gate', Point2(10, 20))");
  // The gate lies in the middle of the view: 0.5 x 1000 + 10 = 510 and 0.5 x 800 + 20 = 420. Here
  // the set screen size counts, not a back buffer.
  EXPECT_EQ(spWindow->Location().x, 510);
  EXPECT_EQ(spWindow->Location().y, 420);
  spWindow->VVisible(true);
  Eval("w:SetLocationByWorldNode('nowhere', Point2(0, 0))");
  EXPECT_EQ(spWindow->Location().x, 510) << "a missing node moves nothing";
  float x = 0.0f, y = 0.0f;
  // Hidden and Missing are different answers: the node behind the camera exists but has no place
  // on the screen, while the unknown owner cannot be found at all.
  EXPECT_EQ(m_kServices.MapNodeScreenPoint("behind", x, y), UIScreenPoint::Hidden);
  EXPECT_EQ(m_kServices.OwnerScreenPoint(Kt::GUID::Create(), x, y), UIScreenPoint::Missing);
  XUI::Globals().screenSize = kScreen;
}

TEST_F(UIScriptServicesTest, ImageSizesAreThoseOfTheTexturesThePathsLoad) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  vtest::TempDir kDir;
  // An uncompressed 32-bit picture of 3 x 2 pixels.
  std::string kTga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 32, 8};
  // Four bytes for each of the 3 x 2 pixels follow the 18-byte TGA header, which gives the width
  // as 3 and the height as 2. Different sides show up a mix-up of X and Y.
  kTga.append(3 * 2 * 4, '\x7F');
  vtest::WriteFile(kDir / "wide.tga", kTga);
  EXPECT_EQ(Eval("GetImgSizeFromPath('" + (kDir / "wide.tga") + "'):GetX()"), "3");
  EXPECT_EQ(Eval("GetImgSizeFromPath('" + (kDir / "wide.tga") + "'):GetY()"), "2");
  // A missing file loads as the engine's error image, whose size it answers.
  NiPointer<NiSourceTexture> spError = QdNifMan::Instance().GetTexture(kDir / "none.tga");
  ASSERT_NE(spError, nullptr);
  // The error image must have a real width, or the comparison below would also pass for a picture
  // that was never loaded.
  ASSERT_GT(spError->GetWidth(), 0u);
  EXPECT_EQ(Eval("GetImgSizeFromPath('" + (kDir / "none.tga") + "'):GetX()"), std::to_string(spError->GetWidth()));
  // The textures are let go while the renderer they were made with still exists.
  QdNifMan::Instance().DeleteAll();
}

// An effect "ef_tex" > "ef_node" > a textured triangle, in the effect cache;
// then the window scripts' texture changes, each answer against its case
// (the change goes into a new instance of the effect: the cached one keeps
// its own texturing).
bool EffectTexturesChangeAsTheScriptsAsk(const std::function<std::string(const std::string&)>& fnEval) {
  // Returns whether all answers were as expected. It runs in a child process and speaks to the
  // parent only through the exit code, so it reports by return value and stderr.
  vtest::ClientRenderer kRenderer(64, 64, false);
  QdParticleCache* pkCache = QdParticleMan::Instance().GetCache();
  // Without a renderer or an effect cache nothing can be checked, and that counts as a failure.
  if (!kRenderer.IsReady() || pkCache == nullptr) return false;
  vtest::TempDir kDir;
  // An uncompressed 32-bit picture of 2 x 2 pixels.
  std::string kTga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
  kTga.append(2 * 2 * 4, '\x40');
  vtest::WriteFile(kDir / "glow.tga", kTga);
  NiPointer<QdNifParticle> spEffect = new QdNifParticle;
  spEffect->SetName("ef_tex");
  auto* pkNode = new NiNode;
  pkNode->SetName("ef_node");
  spEffect->AttachChild(pkNode);
  pkNode->AttachChild(new NiTriShape(3, new NiPoint3[3]{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, nullptr, nullptr,
                                     nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  // The triangle gets a texturing property, since that is what a changed texture is put into.
  pkNode->GetAt(0)->AttachProperty(new NiTexturingProperty);
  // The effect is entered twice under the same name, once as a definition and once as a finished
  // particle in the cache.
  pkCache->AddEffectDef("ef_tex", SEffectDef());
  pkCache->AddCachedParticle("ef_tex", spEffect);
  const std::string kPath = kDir / "glow.tga";
  // Each pair holds the arguments and the expected answer. The first three each spoil one thing:
  // the effect's name, the node's name and the number after it. A picture that is not there still
  // counts as a change.
  const std::pair<std::string, std::string> akCases[] = {
      {"'no_effect', 1, 'ef_node', 0, '" + kPath + "'", "false"},
      {"'ef_tex', 1, 'no_node', 0, '" + kPath + "'", "false"},
      {"'ef_tex', 1, 'ef_node', 1, '" + kPath + "'", "false"},
      {"'ef_tex', 1, 'ef_node', 0, '" + (kDir / "missing.tga") + "'", "true"},  // the error image
      {"'ef_tex', 1, 'ef_node', 0, '" + kPath + "'", "true"},
  };
  bool bAsAsked = true;
  for (const auto& [kArguments, kAnswer] : akCases) {
    const std::string kSeen = fnEval("ParticleTextureChange(" + kArguments + ")");
    // A wrong answer is printed and the loop goes on, so one run shows every case that differs.
    if (kSeen == kAnswer) continue;
    std::fprintf(stderr, "ParticleTextureChange(%s): %s, expected %s\n", kArguments.c_str(), kSeen.c_str(),
                 kAnswer.c_str());
    bAsAsked = false;
  }
  // Effects go before the textures they use, and both before the renderer, which ends with the
  // function.
  QdParticleMan::Instance().Release();
  QdNifMan::Instance().DeleteAll();
  return bAsAsked;
}

// The engine's effect cache goes with the effects' shut-down step, which
// another test may have run: the effect is changed in a process of its own.
TEST_F(UIScriptServicesTest, TheWindowScriptsPutATextureIntoAnEffect) {
  const std::string kStyle = GTEST_FLAG_GET(death_test_style);
  // In this style gtest starts the test program anew for the child and does not merely fork, so
  // the child begins with an effect cache of its own. The former style is put back afterwards.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto fnEval = [this](const std::string& kExpression) { return Eval(kExpression); };
  // _Exit ends the child at once, without static destructors or exit handlers. Code 0 means that
  // every case was answered as expected.
  EXPECT_EXIT(std::_Exit(EffectTexturesChangeAsTheScriptsAsk(fnEval) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, kStyle);
}

TEST_F(UIScriptServicesTest, AMoveAnimatedWindowFliesWhereTheScriptSetsIt) {
  auto spWindow = std::make_unique<QdMoveAnimateWnd>();
  // The attributes arrive as text, the way a form description gives them; the scripts then read
  // them back as points and a number.
  spWindow->VRegistAttr(L"START_X", L"10");
  spWindow->VRegistAttr(L"START_Y", L"20");
  spWindow->VRegistAttr(L"END_X", L"110");
  spWindow->VRegistAttr(L"END_Y", L"220");
  spWindow->VRegistAttr(L"MOVE_TIME", L"1500");
  PutWindow("w", spWindow.get());
  EXPECT_EQ(Eval("w:GetStartPoint():GetX() .. ',' .. w:GetStartPoint():GetY()"), "10,20");
  EXPECT_EQ(Eval("w:GetEndPoint():GetY()"), "220");
  EXPECT_EQ(Eval("w:GetMoveTime()"), "1500");
  // Set up again: the flight starts over from its new start point.
  Eval("w:SetupMove(Point2(1, 2), Point2(30, 40), 2.5)");
  // The new start point is taken over at once: the window already stands at x = 1 with its
  // progress at 0, before any frame has passed.
  EXPECT_EQ(spWindow->GetStartPoint().x, 1.0f);
  EXPECT_EQ(spWindow->GetEndPoint().y, 40.0f);
  EXPECT_EQ(spWindow->GetMoveTime(), 2.5f);
  EXPECT_EQ(spWindow->GetProgress(), 0.0f);
  EXPECT_EQ(spWindow->Location().x, 1);
  // Swapping keeps the flight where it is.
  spWindow->FinishMove();
  Eval("w:SwapMovePoint()");
  // The former end, 30, is now the start. FinishMove had brought the progress to 1, and the swap
  // does not set it back.
  EXPECT_EQ(spWindow->GetStartPoint().x, 30.0f);
  EXPECT_EQ(spWindow->GetProgress(), 1.0f);
  // A window of another kind has no flight.
  auto spPlain = std::make_unique<XUI::CXUI_Form>();
  PutWindow("p", spPlain.get());
  // The script gets a point of zeros and no error when the window cannot fly.
  EXPECT_EQ(Eval("p:GetStartPoint():GetX()"), "0");
}

// A trigger's quest texts follow the player's quests in progress: only a
// quest in state 3 counts, the first such text in the description's order,
// and only the local player's.
TEST_F(PlayerScriptServicesTest, ATriggersQuestTextIsThatOfTheFirstQuestInStateThree) {
  QdMyQuest& kQuests = *Player().GetMyQuest();
  const tagUserQuestState kDone(1203, 3);
  const tagUserQuestState kStarted(77, 1);
  const tagUserQuestState kAlsoDone(40, 3);
  // At first only 1203 is in state 3, while 77 is in progress in another state. Quest 40 is held
  // back for the second part of the test.
  ASSERT_NE(kQuests.AddIngQuest(&kDone, 6), nullptr);
  ASSERT_NE(kQuests.AddIngQuest(&kStarted, 6), nullptr);
  QdTrigger kTrigger;
  // Each attribute holds a quest number and a text, parted by a slash.
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER><ACTION PARAM_STRING_QUEST1='5/untaken' PARAM_STRING_QUEST2='77/started' "
                               "PARAM_STRING_QUEST3='1203/done' PARAM_STRING_QUEST4='40/later'/></TRIGGER>",
                               kDocument));
  kTrigger.ParseXml(kDocument.FirstChild());
  // Quest 5 was never taken and 77 is in state 1, so the first two texts are passed over and the
  // third is the answer.
  EXPECT_EQ(kTrigger.GetQuestText(), L"done");
  ASSERT_NE(kQuests.AddIngQuest(&kAlsoDone, 6), nullptr);
  EXPECT_EQ(kTrigger.GetQuestText(), L"done") << "the order of the description, not of the quest numbers";
  Pilots().ClearPlayer();
  EXPECT_EQ(kTrigger.GetQuestText(), L"") << "no local player";
}

namespace {

// A portal trigger of the description whose rules the builder makes.
using PortalRuleBuilder = std::function<std::shared_ptr<const QdPortalAccess>(const TiXmlElement&)>;

// The seam that builds a trigger's rules is replaced only while the description is parsed, then
// all seams are put back. The trigger keeps the rules it was given, so it can be used after the
// builder has gone.
std::unique_ptr<QdTrigger> PortalTrigger(const char* pcXml, PortalRuleBuilder fnBuild) {
  const WorldSeams kSavedSeams = WorldSeams::Get();
  WorldSeams::Get().buildPortalAccess = std::move(fnBuild);
  auto spTrigger = std::make_unique<QdTrigger>();
  TiXmlDocument kDocument;
  EXPECT_TRUE(Kt::ParseXmlText(pcXml, kDocument));
  spTrigger->ParseXml(kDocument.FirstChild());
  WorldSeams::Get() = kSavedSeams;
  return spTrigger;
}

}  // namespace

// A portal rule is the local player's: none out of range or without a
// player; an unread rule describes itself closed, open to every level, and
// refuses him; a rule of a ground the map table holds, without conditions,
// lets him pass; its name number is the rule's.
TEST_F(PlayerScriptServicesTest, APortalRuleIsForTheLocalPlayer) {
  // The rule is made without reading a description, so it stays in its first, closed state. This
  // shows what the trigger reports about it.
  std::unique_ptr<QdTrigger> spClosed =
      PortalTrigger("<TRIGGER TYPE='PORTAL'><ACTION/></TRIGGER>",
                    [](const TiXmlElement&) { return std::make_shared<const QdPortalAccess>(); });
  QdTrigger& kTrigger = *spClosed;
  ASSERT_EQ(kTrigger.GetPortalAccessCount(), 1u);
  EXPECT_TRUE(kTrigger.HasPortalAccess(0));
  EXPECT_FALSE(kTrigger.HasPortalAccess(1));
  EXPECT_FALSE(kTrigger.HasPortalAccess(-1));
  EXPECT_EQ(kTrigger.GetPortalAccessName(0), 0);
  EXPECT_EQ(kTrigger.GetPortalAccessName(1), 0);
  SPortalAccessReport kReport;
  // Indices past either end are refused, and the report handed in is left at its defaults.
  EXPECT_FALSE(kTrigger.GetPortalAccessInfo(1, kReport));
  EXPECT_FALSE(kTrigger.GetPortalAccessInfo(-1, kReport));
  EXPECT_FALSE(kReport.bClosed) << "nothing filled";
  ASSERT_TRUE(kTrigger.GetPortalAccessInfo(0, kReport));
  EXPECT_TRUE(kReport.bClosed);
  EXPECT_TRUE(kReport.bLevelOk);
  // The largest 32-bit number, which leaves the level without an upper limit.
  EXPECT_EQ(kReport.iLevelMax, 2147483647);
  EXPECT_TRUE(kReport.bTimeOk);
  EXPECT_FALSE(kTrigger.IsPortalAccess(0)) << "a closed rule lets nobody pass";
  EXPECT_FALSE(kTrigger.IsPortalAccess(1));
  std::unique_ptr<QdTrigger> spOpen =
      PortalTrigger("<TRIGGER TYPE='PORTAL'><ACTION PARAM='10'/></TRIGGER>", [](const TiXmlElement& kElement) {
        // The map table given to the rule holds ground 10, the one named by PARAM, so the rule can
        // be built. If it could not be, the builder would return null and the count below would
        // show it.
        QdPortalAccess::CONT_MAP kMaps;
        tagTblDefMap kRow;
        kRow.mapNo = 10;
        kMaps[tagTBL_KEY<int>(10)] = kRow;
        auto spRule = std::make_shared<QdPortalAccess>();
        return spRule->Build(kElement, kMaps, QdPortalAccess::CONT_QUEST()) ? spRule : nullptr;
      });
  ASSERT_EQ(spOpen->GetPortalAccessCount(), 1u);
  EXPECT_TRUE(spOpen->IsPortalAccess(0));
  Pilots().ClearPlayer();
  SPortalAccessReport kNoPlayer;
  // Rule 0 was reported in full above. Without a local player the same call refuses and again
  // fills nothing.
  EXPECT_FALSE(kTrigger.GetPortalAccessInfo(0, kNoPlayer));
  EXPECT_FALSE(kNoPlayer.bClosed);
  EXPECT_FALSE(spOpen->IsPortalAccess(0)) << "no local player";
}

// The player's hit points reported by his pilot raise the low-health
// warning under a fifth of the maximum and take it down again.
TEST_F(PlayerScriptServicesTest, ThePilotsHitPointsRaiseAndLowerTheLowHealthWarning) {
  // Keeps the hooks as they were, so it has to come before the installation that overwrites them.
  apptest::SavedActorHooks kSavedHooks;
  InstallClientActorServices();
  const auto& warn = ActorServices::Get().lowHealthWarning;
  ASSERT_TRUE(warn);
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(kWindows.Reader().ParseText(R"(<XUI><FORM ID="SFRM_WARNNING_LOW_HEALTH" W="100" H="20"/></XUI>)"));
  // Ability 7003 is the maximum here, so a fifth of it is 20. The drop to 15 is under that and
  // raises the warning; the rise to 60 takes it down.
  Player().SetAbil(7003, 100, false, false);
  // A display pass comes first, so that an opening or closing asked for just before has taken
  // effect when the window is looked up.
  const auto shown = [&kWindows] {
    kWindows.VDisplay();
    XUI::CXUI_Wnd* pkWindow = kWindows.FindActive(L"SFRM_WARNNING_LOW_HEALTH");
    return pkWindow != nullptr && !pkWindow->IsClosed();
  };
  warn(100, 15);
  EXPECT_TRUE(shown());
  warn(15, 60);
  EXPECT_FALSE(shown());
  kWindows.ReleaseAllControl();
  // The form's description was read into the shared manager, so the templates are cleared along
  // with the windows.
  kWindows.ClearTemplates();
}

}  // namespace

namespace {

// Applying the options shows the saved quest marks of the loaded world's
// NPCs again.
TEST_F(PlayerScriptServicesTest, AppliedOptionsShowTheLoadedWorldsSavedQuestMarksAgain) {
  apptest::SavedActorHooks kHooks;
  QdPlayer* pkPlayer = &Player();
  // The hooks are pointed at this fixture's player. The saved copy above brings the former ones
  // back when the test ends.
  ActorServices::Get().playerUnit = [pkPlayer]() -> const CUnit* { return pkPlayer; };
  std::vector<Kt::GUID> kAsked;
  // Records which NPC is asked about and answers with no quests; being asked is the sign that the
  // marks are being shown again.
  NpcServices::Get().npcQuests = [&kAsked](const Kt::GUID& kNpc) {
    kAsked.push_back(kNpc);
    return std::vector<NpcServices::SQuestEntry>();
  };
  Eval("UpdateEtcConfig()");
  EXPECT_TRUE(kAsked.empty()) << "no world loaded";
  auto spWorld = std::make_unique<QdWorld>();
  const Kt::GUID kNpcGuid = Kt::GUID::Create();
  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_NPC, kNpcGuid));
  NiPointer<QdActorNpc> spNpc = new QdActorNpc;
  pkPilot->SetWorldObject(spNpc);
  spNpc->SetPilot(pkPilot);
  {
    apptest::KeepValue<std::atomic<int32_t>> kThread(g_iUseAddUnitThread);
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(Pilots().InsertPilot(kNpcGuid, pkPilot));
  }
  NiPoint3 kAt;
  // Being registered as a pilot is not enough: the NPC has to be among the loaded world's objects
  // to be reached.
  ASSERT_TRUE(spWorld->AddObject({kNpcGuid, spNpc, &kAt, QdWorld::OGT_NPC}));
  Eval("UpdateEtcConfig()");
  // The world goes first, since it holds the actor; then the actor lets go of the pilot, and the
  // pilot is removed.
  spWorld.reset();
  spNpc->SetPilot(nullptr);
  Pilots().RemovePilot(kNpcGuid);
  // One entry means that the call made without a world asked nobody and the second asked about
  // this NPC once.
  EXPECT_EQ(kAsked, std::vector<Kt::GUID>{kNpcGuid});
}

// The local player's actor: its promotion action as the overlays see it,
// and the full awake gauge's particle and sound.
TEST_F(PlayerScriptServicesTest, ThePlayersActorTellsItsPromotionAndPlaysTheFullAwakeGauge) {
  QdPilot* pkPilot = Pilots().FindPilot(m_kGuid);
  ASSERT_NE(pkPilot, nullptr);
  NiPointer<QdActor> spActor = new QdActor;
  pkPilot->SetWorldObject(spActor);
  spActor->SetPilot(pkPilot);
  ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid)) << "the player with its actor";
  QdClientOverlayServices kOverlays;
  SetOverlayServices(&kOverlays);
  auto* pkAction = new QdAction;
  // The ID names some other action, so it is the number by which the promotion has to be
  // recognised.
  pkAction->SetActionNo(100009801);
  pkAction->SetID("a_other");
  spActor->CastingComplete(pkAction);
  // The answer is kept and compared only at the end, after the global services have been taken
  // away again.
  const std::string kPromoting = Eval("CheckReservedClassPromotionAction()");
  SetOverlayServices(nullptr);

  const WorldObjectSeams kSaved = worldobject::Seams();
  std::vector<std::string> kPlayed;
  // Both seams write into one list, so the order of particle and sound is checked too. Returning
  // no effect object must not keep the sound from being played.
  worldobject::Seams().makeEffect = [&kPlayed](const std::string& kId, const EffectOptions&) {
    kPlayed.push_back(kId);
    return NiPointer<NiAVObject>();
  };
  worldobject::Seams().playSound = [&kPlayed](int32_t, const std::string& kId, float, float fMin, float fMax,
                                              NiAVObject*) {
    // The two distances are cut to whole numbers, so they can be compared as text: 80 and 180.
    kPlayed.push_back(kId + " " + std::to_string(static_cast<int>(fMin)) + " " + std::to_string(static_cast<int>(fMax)));
    return true;
  };
  m_kServices.PlayAwakeFullEffect();
  worldobject::Seams() = kSaved;
  pkPilot->SetWorldObject(nullptr);
  spActor->SetPilot(nullptr);
  Pilots().ClearPlayer();
  EXPECT_EQ(kPromoting, "true");
  EXPECT_EQ(kPlayed, (std::vector<std::string>{"ef_awake_point_max", "Com_awaketime 80 180"}));
}

}  // namespace
