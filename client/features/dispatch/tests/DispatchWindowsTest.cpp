/*
 * Checks that calls on DispatchWindows, made directly or through a packet, reach the real window
 * code: achievement texts and alerts, the combo counter, item and money texts, death dialogs, the
 * event quest window, the pet view and windows bound to a place. Each test prepares the tables,
 * layout or scene its call depends on and then reads the result from the window or manager
 * concerned. These managers and global pointers are shared by the whole program. Tests that point
 * them at local objects must therefore reset them before those objects go away.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/dispatch/DispatchWindows.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/login/tests/QuietViewScene.h"
#include "client/features/dispatch/tests/PacketDispatchReady.h"
#include "client/features/quest/EventQuestEffectGlobals.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/script/InterfaceText.h"
#include "client/script/lwGUID.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "xui/base/CXUI_Globals.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/SEnchantInfo.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/QdUIScene.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "testing/Fixture.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdOverlayServices.h"
#include "rules/units/QdControlUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// A preview scene whose one model holds a pet figure; it notes the
// colour syncs and the removals.
class PetViewScene : public QuietViewScene {
 public:
  // Calls are noted in order, so a test can compare the whole sequence and would also see a call
  // too many.
  std::vector<std::string> log;
  Kt::GUID pet = Kt::GUID::Create();
  bool HasModel(const std::string&) const override { return true; }
  bool FindActor(const Kt::GUID&, SActorViewSource& out) const override {
    out.bPet = true;
    return true;
  }
  bool AddCopy(const std::string&, const Kt::GUID&, bool) override { return true; }
  // Reports a copy for the pet figure alone, matching the bPet that FindActor sets for whatever
  // GUID it is given.
  bool HasCopy(const std::string&, bool bPet) const override { return bPet; }
  void RemoveCopy(const std::string& model, bool bPet) override { log.push_back("remove " + model + (bPet ? " pet" : "")); }
  Kt::GUID PetOfPlayer(const Kt::GUID&) const override { return pet; }
  void SyncPetColour(const std::string& model, const Kt::GUID& kPet) override {
    // The suffix is added just for this scene's pet, so a sync with a wrong GUID leaves a
    // different line in the log.
    log.push_back("colour " + model + (kPet == pet ? " of the pet" : ""));
  }
};

// An achievement named by text 504, filed under its check type.
SAchievementDef AchievementOf(int32_t number, int32_t checkType, int32_t target, int32_t saveIndex) {
  // The arguments land in the slots the lookups use: number in 0, check type in 4, target in 5 and
  // save index in 7. The remaining slots keep their defaults.
  SAchievementDef def;
  def.m0[0] = number;
  def.m0[2] = 504;
  def.m0[4] = checkType;
  def.m0[5] = target;
  def.m0[7] = saveIndex;
  return def;
}

// Achievement 4 (check type 9, target 20) is saved at index 40 and named by
// text 504.
class DispatchWindowsTest : public ::testing::Test {
 protected:
  DispatchWindowsTest() {
    DefTables tables;
    // The same definition is filed three ways: by number in table 103, by save index in 104, and
    // by check type and then target in 102. The index of the notifier is built last, once tables
    // and texts are in place.
    const SAchievementDef def = AchievementOf(4, 9, 20, 40);
    tabletest::At<103>(tables)[tagTBL_KEY<int>(4)] = def;
    tabletest::At<104>(tables)[tagTBL_KEY<int>(40)] = def;
    tabletest::At<102>(tables)[tagTBL_KEY<int>(9)].elems[tagTBL_KEY<int>(20)] = def;
    EXPECT_TRUE(tabletest::Fill(Tables(), tables));
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="504" Text="Fourth"/></STRING_TABLE_LOCAL>)");
    EXPECT_TRUE(Tables().ParseDefStringNode(strings.FirstChild()));
    QdAchieveNfyMgr::Instance().BuildAchievementIndex();
  }
  // Both objects are singletons, so the tables and the index built from them are emptied together.
  // Otherwise the next test would start with achievement 4.
  ~DispatchWindowsTest() override {
    Tables().Clear();
    QdAchieveNfyMgr::Instance().Reset();
  }
  static CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

  DispatchWindows windows;
};

TEST_F(DispatchWindowsTest, AnAchievementsTitleIsFoundByItsSaveIndex) {
  std::wstring name = L"before";
  EXPECT_TRUE(windows.GetAchievementTitleName(40, name));
  EXPECT_EQ(name, L"Fourth");
  name = L"before";
  // 4 is the achievement's number, not its save index, so it must not be found. The name keeps its
  // old content on failure.
  EXPECT_FALSE(windows.GetAchievementTitleName(4, name));
  EXPECT_EQ(name, L"before");
}

// The local player for the alert: counter 61002 at 11.
class AlertPlayer : public QdControlUnit {
 public:
  // Names the base class in the call, so the counter is stored by CAbilObject itself and no
  // override of SetAbil takes part.
  AlertPlayer() { CAbilObject::SetAbil(61002, 11); }
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
};

class AlertServices : public QdOverlayServices {
 public:
  // The pointer leads into this object, so the services must be withdrawn before it is destroyed.
  // The test does so right after the refresh.
  CUnit* PlayerUnit() override { return &player; }
  AlertPlayer player;
};

TEST_F(DispatchWindowsTest, ACounterChangeAlertsTheNextGoalOfItsCounter) {
  DefTables tables;
  // Two goals of the same counter, 10 and 20. With the player's counter at 11 the first is already
  // reached and the second lies ahead.
  tabletest::At<102>(tables)[tagTBL_KEY<int>(61002)].elems[tagTBL_KEY<int>(10)] = AchievementOf(6, 61002, 10, 60);
  tabletest::At<102>(tables)[tagTBL_KEY<int>(61002)].elems[tagTBL_KEY<int>(20)] = AchievementOf(5, 61002, 20, 50);
  ASSERT_TRUE(tabletest::Fill(Tables(), tables));
  // The list creates its rows from ROW_ALERT, named by ELEMENT_ID, so the row's form and the
  // controls inside it must be defined in the same layout.
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
    <FORM ID="ROW_ALERT" W="200" H="20"><FORM ID="FRM_ALERT" W="5" H="5"/><FORM ID="FRM_TEXT" W="100" H="16"/>
      <FORM ID="FRM_INTERSEPT" W="200" H="20"/></FORM>
    <LIST ID="LST_ACHIEVEMENT" W="200" H="100" ELEMENT_ID="ROW_ALERT"/></XUI>)"));
  AlertServices services;
  SetOverlayServices(&services);
  windows.RefreshAchievementEntry(61002);
  SetOverlayServices(nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List*>(XUI::CXUI_Manager::Instance().FindActive(L"LST_ACHIEVEMENT"));
  // A missing list or row becomes the text "no alert" instead of a null access. The text is copied
  // before ReleaseAllControl, which does away with the windows it came from.
  const XUI::tagListItem* alert = list != nullptr ? list->FirstItem() : nullptr;
  const std::wstring text = alert != nullptr ? alert->pWnd->GetControl(L"FRM_TEXT")->Text() : L"no alert";
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  EXPECT_EQ(text, L"Fourth") << "10 reached: 20 is next";
}

TEST(DispatchWindowsChain, TheServersChainCountReachesTheComboCounter) {
  ASSERT_TRUE(PacketDispatchReady());
  DispatchWindows windows;
  Ports().windows = &windows;
  // The counter is global, so it is set to zero first; what an earlier test left must not pass for
  // a result.
  g_kChainAttack.SetChain(0, 0);
  for (uint8_t count : {1, 2}) {
    Kt::Stream packet;
    packet.Push(uint16_t{12361});
    // Two 32-bit numbers, low byte first: the count, then E9 03 00 00, which is 0x3E9 or 1001. The
    // type is popped afterwards, so that the handler starts reading at the count.
    const vtest::Bytes body{count, 0x00, 0x00, 0x00,   // the count
                            0xE9, 0x03, 0x00, 0x00};  // skill 1001
    packet.Push(body.data(), body.size());
    uint16_t type = 0;
    packet.Pop(type);
    EXPECT_TRUE(HandlePacket(12361, packet));
  }
  // The combo equals the last count sent, 2, and not the sum 3: the server's count replaces the
  // old one.
  EXPECT_EQ(g_kChainAttack.GetCombo(), 2);
  windows.SetChainAttack(0, 0);
  EXPECT_EQ(g_kChainAttack.GetCombo(), 0);
  Ports() = DispatchPorts();
}

// Item 30 is named by text 504; money comes in unit texts without zero parts.
TEST_F(DispatchWindowsTest, ItemNamesCarryThePlusLevelAndMoneyItsUnits) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  // The item row names its text, 504, and points to ability row 30, which is added under the same
  // number before Build takes both maps.
  tagTblDefItem& row = items[tagTBL_KEY<int>(30)];
  row.m0[0] = 30;
  row.m0[1] = 504;
  row.abilRows[0] = 30;
  abils[tagTBL_KEY<int>(30)] = AbilRowOf<tagTblDefItemAbil>(30, {});
  CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  defs.Build(items, abils);
  SEnchantInfo enchant;
  enchant.SetPlusLevel(7);
  enchant.SetEnchantType(1);
  IStateWindowPort& port = windows;
  std::wstring name;
  EXPECT_TRUE(port.MakeItemName(30, enchant, name));
  EXPECT_EQ(name, L"+7 Fourth");
  EXPECT_FALSE(port.MakeItemName(31, enchant, name));
  defs.Clear();

  std::wstring money = L"kept";
  // No text table is set at this point. The call fails and leaves the output as it was, so a
  // caller can keep its former text.
  EXPECT_FALSE(port.MakeMoneyText(20005, money)) << "no money texts";
  EXPECT_EQ(money, L"kept");
  QdTextLookup texts;
  texts.SetText(700049, L"%dc");
  texts.SetText(700050, L"%ds");
  // The largest unit takes a 64-bit format, because the amount itself is 64 bits wide.
  texts.SetText(700051, L"%I64dg");
  g_pkTT = &texts;
  // 100 c make one s and 100 s one g. 1234567 gives 123g, then 4567 gives 45s and 67c. A zero g or
  // s is left out, as in 20005, but c is written even when it is zero, so 300 reads 3s0c and an
  // amount of 0 still has a text.
  const std::pair<int64_t, const wchar_t*> cases[] = {
      {20005, L"2g5c"}, {1234567, L"123g45s67c"}, {300, L"3s0c"}, {0, L"0c"}, {123456780000, L"12345678g0c"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_TRUE(port.MakeMoneyText(amount, money)) << amount;
    EXPECT_EQ(money, text) << amount;
  }
  g_pkTT = nullptr;
}

}  // namespace

namespace {

// The revival closes the dialogs of the ground the player died on.
TEST(DispatchWindowsDeath, TheRevivalClosesTheGroundsDeathDialogs) {
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
    <FORM ID="FRM_BS_BATTLE_REBIRTHTIME" W="10" H="10"/><FORM ID="FRM_BS_DEATH_PENALTY" W="10" H="10"/>
    <FORM ID="FRM_DEAD_MISSION" W="10" H="10"/></XUI>)"));
  FakeWorld world;
  // The ground's attribute decides which dialogs belong to it. All three dialogs are opened below,
  // so the one left standing shows that the closing is selective.
  world.attr = 8192;
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  for (const wchar_t* id : {L"FRM_BS_BATTLE_REBIRTHTIME", L"FRM_BS_DEATH_PENALTY", L"FRM_DEAD_MISSION"}) {
    manager.Call(id, false, L"");
  }
  DispatchWindows windows;
  windows.CloseDeathDialogs();
  // The windows are looked up after a display pass, so the check sees the manager's state once the
  // closing has been carried out.
  manager.VDisplay();
  EXPECT_EQ(manager.FindActive(L"FRM_BS_BATTLE_REBIRTHTIME"), nullptr);
  EXPECT_EQ(manager.FindActive(L"FRM_BS_DEATH_PENALTY"), nullptr);
  EXPECT_NE(manager.FindActive(L"FRM_DEAD_MISSION"), nullptr) << "another ground's";
  manager.ReleaseAllControl();
}

// An item change of cause 6 reaches the program's windows port, which
// fills the open event quest window with the completions again.
TEST(DispatchWindowsEventQuest, TheItemChangeRefreshCountsTheCompletedEventQuestsAgain) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(manager.Reader().ParseText(R"(<XUI><FORM ID="SFRM_EVENT_TW_QUESTEFFECT" W="100" H="50">
    <FORM ID="FRM_COUNT" W="50" H="20"/></FORM></XUI>)"));
  // The manager, the pilot registry and the text table are globals that will point at objects of
  // this test. Their former values are saved and put back before the final checks.
  XUI::CXUI_Manager* savedManager = XUI::Globals().manager;
  XUI::Globals().manager = &manager;
  questtest::QuestUnit player;
  FakeActionActor actor;
  actiontest::PlayerPilot pilot;
  // The window finds its player by way of the current registry, its pilot and the pilot's unit, so
  // the whole chain must stand before the window is opened.
  pilot.unit = &player;
  pilot.actor = &actor;
  actiontest::PlayerRegistry registry;
  registry.pilot = &pilot;
  IPilotRegistry* savedRegistry = IPilotRegistry::GetCurrent();
  IPilotRegistry::SetCurrent(&registry);
  QdTextLookup texts;
  texts.SetText(700506, L"%d done");
  QdTextLookup* savedTexts = g_pkTT;
  g_pkTT = &texts;
  EventQuestEffectGlobals::Call_EventTaiwanQuestEffect(lwGUID(Kt::GUID(L"01234567-89AB-CDEF-0123-456789ABCDEF")));
  // The variable holds the form first and then the form's counter control. Both steps allow for
  // null, so a window that did not open ends in the assertion below.
  XUI::CXUI_Wnd* count = manager.FindActive(L"SFRM_EVENT_TW_QUESTEFFECT");
  count = count != nullptr ? count->GetControl(L"FRM_COUNT") : nullptr;
  ASSERT_NE(count, nullptr);
  // Copied now, because the refresh rewrites the text of the same control.
  const std::wstring before = count->Text();
  player.quests.AddEndQuest(1961, L"test");
  player.quests.AddEndQuest(1963, L"test");
  // A temporary object is enough: the count comes from the player's quests and goes to the open
  // window, so nothing has to be kept in DispatchWindows between calls.
  DispatchWindows().RefreshQuestEffectEvent();
  const std::wstring after = count->Text();
  g_pkTT = savedTexts;
  IPilotRegistry::SetCurrent(savedRegistry);
  XUI::Globals().manager = savedManager;
  manager.ReleaseAllControl();
  EXPECT_EQ(before, L"0 done");
  EXPECT_EQ(after, L"2 done") << "two of the seven completed";
}

}  // namespace

namespace {

// The pet's colour change refreshes the pet view's figure; the pet leaving
// lets the figure go.
TEST(DispatchWindowsActorView, ThePetViewTakesThePetsColourAndLetsItsFigureGo) {
  PetViewScene scene;
  QdMyActorViewMgr& views = QdMyActorViewMgr::Instance();
  views.SetScene(&scene);
  DispatchWindows windows;
  windows.RefreshActorView(L"PetActor", scene.pet);
  EXPECT_TRUE(scene.log.empty()) << "no figure in the view yet";
  // Registers the figure under the name PetActor. The refresh before it had nothing to act on and
  // left the log empty, while the one after it syncs the colour.
  ASSERT_TRUE(views.UpdatePetView("PetActor", scene.pet));
  windows.RefreshActorView(L"PetActor", scene.pet);
  windows.InitActorView(L"PetActor");
  // The view's name is prefixed with QdMyActorView to form the model's name, so PetActor becomes
  // QdMyActorViewPetActor in the scene's calls.
  EXPECT_EQ(scene.log, (std::vector<std::string>{"colour QdMyActorViewPetActor of the pet",
                                                 "remove QdMyActorViewPetActor pet"}));
  EXPECT_FALSE(views.IsRegistered("PetActor"));
  windows.InitActorView(L"PetActor");
  EXPECT_EQ(scene.log.size(), 2u) << "an empty view has nothing to let go";
  // The view manager is a singleton and the scene is local, so the pointer is withdrawn before the
  // scene ends.
  views.SetScene(nullptr);
}

}  // namespace

namespace {

// A shop opened at a place is bound to it: the UI scene keeps one entry per
// window, which closes it once the player walks away.
TEST(DispatchWindowsPlaceBound, AShopWindowIsBoundToThePlaceItOpenedAt) {
  QdUIScene& scene = TheUIScene();
  // The scene is shared by the program. Clearing it first makes the count below depend on this
  // test's calls alone.
  scene.ClearPositionBoundWnds();
  DispatchWindows windows;
  windows.AddUIActionByDist(L"FRM_SHOP", "CloseUI", POINT3(10, 20, 30));
  // The same window is bound again at another place. The count stays at 1, so entries are kept by
  // window and not by position.
  windows.AddUIActionByDist(L"FRM_SHOP", "CloseUI", POINT3(0, 0, 0));
  EXPECT_EQ(scene.PositionBoundWndCount(), 1u);
  // The bound window can be marked as done, while a name that was not bound returns false.
  EXPECT_TRUE(scene.MarkPositionBoundWndDone(L"FRM_SHOP"));
  EXPECT_FALSE(scene.MarkPositionBoundWndDone(L"FRM_OTHER"));
  scene.ClearPositionBoundWnds();
}

}  // namespace
