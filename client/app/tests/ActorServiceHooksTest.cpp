// The actor and skill hooks the program fills reach their owners: the local
// input's key sequences, the death script, the equipment-hide refresh of
// an actor, the summoner window and the skill scripts' effect placements
// and camera objects.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientEquipHideTarget.h"
#include "client/app/QdClientSkillServices.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdLocalManager.h"
#include "client/app/SSlotEx.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/login/tests/QuietViewScene.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/skill/SkillServices.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/QdTrigger.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/SEffectDef.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/animation/NiTransformController.h"
#include "engine/optimize/tests/OptimizerFixtures.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriShape.h"
#include "engine/render/NiDX9Renderer.h"
#include "client/world/render/QdRenderer.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/FreshRun.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// An unknown key also reads as off, so a false answer means something just for sequences known to
// be loaded.
bool SequenceOn(const QdLocalManager& kInput, uint32_t uiUKey) {
  for (const auto& spSlot : kInput.Sequences()) {
    if (spSlot->uiUniqueKey == uiUKey) return spSlot->bEnabled;
  }
  return false;
}

// Each test puts back the hooks and the status-effect world it found.
class ActorServiceHooksTest : public ::testing::Test {
 private:
  // Its construction and destruction do the saving and restoring, so the fixture needs no SetUp.
  // Whatever else a test changes, such as singletons or the report port, it has to put back
  // itself.
  apptest::SavedActorHooks m_kSaved;
};

TEST_F(ActorServiceHooksTest, NamesShowTheirClassNumberWhileTheVisibleClassNoSwitchIsOn) {
  InstallClientActorServices();
  const auto& debugText = ActorServices::Get().debugText;
  ASSERT_TRUE(debugText);
  // The hook reads the switch at each call. Ending on false leaves the switch off for later tests.
  for (bool bOn : {true, false}) {
    TextNumberDisplay().SetVisibleClassNo(bOn);
    EXPECT_EQ(debugText(), bOn);
  }
}

TEST_F(ActorServiceHooksTest, ThePlayersSlotsAreTheOnlyKeySequencesOn) {
  InstallClientActorServices();
  const auto& registerKeys = ActorServices::Get().registerInputKeys;
  ASSERT_TRUE(registerKeys);
  registerKeys({5000});  // no local input: nothing to do
  auto* pkInput = new QdLocalManager;
  TiXmlDocument kDocument;
  kDocument.Parse(
      "<INPUT><SLOTEX UKEY=\"5000\" KEY=\"1030^1031\" PARAM=\"500\"/>"
      "<SLOTEX UKEY=\"5001\" KEY=\"1030|1032\" PARAM=\"500\"/></INPUT>");
  ASSERT_TRUE(pkInput->ParseXml(kDocument.RootElement()));
  QdLocalManager::SetSelf(pkInput);
  // Sequence 5000 is turned on first, so that its being off afterwards can be put down to the
  // hook.
  pkInput->SetSlotExEnable(5000, true);
  // The list is the complete set: 5001 goes on because it is named, and 5000 goes off because it
  // is not.
  registerKeys({5001});
  EXPECT_FALSE(SequenceOn(*pkInput, 5000));
  EXPECT_TRUE(SequenceOn(*pkInput, 5001));
  // The input was handed over through SetSelf, so it ends here and not by a delete in the test.
  QdLocalManager::DestroySingleton();
}

// The model taken after a change is prepared as scene building prepares a
// character's: its skins are partitioned anew.
TEST_F(ActorServiceHooksTest, AChangedModelIsPreparedAsACharactersModel) {
  InstallClientActorServices();
  NiPointer<QdActor> spActor = new QdActor;
  auto* pkBone = new NiNode;
  spActor->AttachChild(pkBone);
  // One triangle whose three vertices hang on bone 0 with full weight, so a single partition is
  // enough to hold it.
  NiTriShape* pkSkin = optimizertest::SkinnedShape({NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, {pkBone},
                                                   {{{0, 1.0f}}, {{0, 1.0f}}, {{0, 1.0f}}});
  spActor->AttachChild(pkSkin);
  // The skin must start without a partition; otherwise the one found later would prove nothing.
  ASSERT_EQ(pkSkin->GetSkinInstance()->GetSkinPartition(), nullptr);
  // The actor's own change handling is called, not the hook, so this also covers the way from the
  // actor to the hook.
  spActor->OnModelChanging(false);
  NiSkinPartition* pkPartition = pkSkin->GetSkinInstance()->GetSkinPartition();
  ASSERT_NE(pkPartition, nullptr);
  EXPECT_EQ(pkPartition->GetPartitionCount(), 1u);
}

TEST_F(ActorServiceHooksTest, ThePlayersCharacterGoneTheMovementKeysAreNoLongerReversed) {
  InstallClientActorServices();
  const auto& clearReverse = ActorServices::Get().clearReverseMove;
  ASSERT_TRUE(clearReverse);
  clearReverse();  // no local input: nothing to do
  auto* pkInput = new QdLocalManager;
  QdLocalManager::SetSelf(pkInput);
  // The keys are reversed first, so that the hook has something to clear.
  pkInput->SetReverseMove();
  clearReverse();
  EXPECT_FALSE(pkInput->IsReverseMove());
  QdLocalManager::DestroySingleton();
}

TEST_F(ActorServiceHooksTest, OnlyTheLocalPlayersDeathClosesTheWindowsThroughItsScript) {
  InstallClientActorServices();
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    // The lock lives in a scope of its own and is released before the hooks run, since they call
    // into the same script state.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), "closed = 0 function PilotDieCloseUI() closed = closed + 1 end");
  }
  // Both ids are fresh, so it is the flag that tells the local player's death from another's. The
  // counter therefore ends at 1, not 2.
  ActorServices::Get().unitDied(Kt::GUID::Create(), false);
  ActorServices::Get().unitDied(Kt::GUID::Create(), true);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "closed");
    EXPECT_EQ(lua_tointeger(kGuard.GetState(), -1), 1);
    // Reading a global pushes it on the Lua stack, so it is popped again to leave the stack as it
    // was.
    lua_pop(kGuard.GetState(), 1);
  }
  QdScriptState::Instance().Close();
}

TEST_F(ActorServiceHooksTest, SkillUseAsksTheScriptsAndShowsItsRefusalsOnScreenAndInTheChatLog) {
  InstallClientActorServices();
  ActorServices& kServices = ActorServices::Get();
  ASSERT_TRUE(kServices.isActivitySkill);
  ASSERT_TRUE(kServices.requestBeginCast);
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), "cast = 0 activity = false "
                                                   "function IsActivitySkill() return activity end "
                                                   "function Net_C_M_REQ_BEGINCAST(skill) cast = skill end");
  }
  EXPECT_FALSE(kServices.isActivitySkill());
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // Changing the variable between two calls shows that the hook asks the script each time and
    // does not keep the first answer.
    lua_tinker::RunScriptString(kGuard.GetState(), "activity = true");
  }
  EXPECT_TRUE(kServices.isActivitySkill());
  kServices.requestBeginCast(2001);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "cast");
    EXPECT_EQ(lua_tointeger(kGuard.GetState(), -1), 2001);
    lua_pop(kGuard.GetState(), 1);
  }
  QdScriptState::Instance().Close();
  // Chat lines with whether they also go over the screen.
  struct NoticeRecorder : nettest::ChatLineRecorder {
    // Just the log lines are recorded differently here; warning lines keep the form the base
    // recorder gives them.
    void AddLogMessage(const SChatLog& log, const std::wstring& text, bool show, int32_t kind, bool, bool,
                       bool) override {
      lines.push_back(std::to_wstring(log.ChatMode()) + L" " + text + (show ? L" shown " + std::to_wstring(kind) : L""));
    }
  } kReport;
  Ports().report = &kReport;
  kServices.warnLine(L"not now", 2, true);
  kServices.chatLogLine(L"not learned");
  kServices.chatLogNote(12, L"fell");
  // The recorder is a local of this test, so the port must not keep pointing at it.
  Ports().report = nullptr;
  // A warning keeps its kind and flag. The plain chat line goes out in mode 2 and over the screen
  // with kind 1, while the note uses the mode it was given, 12, and stays off the screen.
  EXPECT_EQ(kReport.lines, (std::vector<std::wstring>{L"warn not now 2 flag", L"2 not learned shown 1", L"12 fell"}));
}

TEST_F(ActorServiceHooksTest, AnEffectWithoutDefinitionIsNamedByTheFirstTextOfItsHundredCutTo260Characters) {
  InstallClientActorServices();
  const auto& kName = ActorServices::Get().effectName;
  ASSERT_TRUE(kName);
  TiXmlDocument kDocument;
  // The second text is 300 characters long, 40 more than the name may have, so that the cut shows.
  kDocument.Parse(("<STRING_TABLE_LOCAL><TEXT ID=\"987601\" Text=\"Burning\"/><TEXT ID=\"987701\" Text=\"" +
                   std::string(300, 'x') + "\"/></STRING_TABLE_LOCAL>").c_str());
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
  // The name is looked up at the hundred's first number: 987650 leads to 987601, and 987799 to
  // 987701, whose text is cut to 260. 987850 leads to 987801, which the table lacks, so its name
  // is empty.
  EXPECT_EQ(kName(987650), L"Burning");
  EXPECT_EQ(kName(987799), std::wstring(260, L'x'));
  EXPECT_EQ(kName(987850), L"");
}

// The window scripts' services, whose revive answers as told.
class ReviveServices : public QdUIScriptServices {
 public:
  bool ReviveForMoney(int32_t iKind) override {
    // The kind is noted before the answer is given, so refused revives are counted as well.
    kinds.push_back(iKind);
    return bWorks;
  }
  std::vector<int32_t> kinds;
  bool bWorks = false;
};

TEST_F(ActorServiceHooksTest, ThePlayersReviveIsTheWindowScriptsReviveForMoney) {
  InstallClientActorServices();
  const auto& revive = ActorServices::Get().revivePlayer;
  ASSERT_TRUE(revive);
  ReviveServices kServices;
  SetUIScriptServices(&kServices);
  EXPECT_FALSE(revive(4));
  // The answer changes between two equal calls, so the hook must pass on what the services return
  // rather than a fixed value.
  kServices.bWorks = true;
  EXPECT_TRUE(revive(4));
  // Null brings back the default services. The list checked next holds the two earlier calls, and
  // the last call below gets its answer from the defaults.
  SetUIScriptServices(nullptr);
  EXPECT_EQ(kServices.kinds, (std::vector<int32_t>{4, 4}));
  EXPECT_FALSE(revive(4)) << "the defaults revive nobody";
}

// A pilot over the test's unit, which it lets go unreleased.
class HookPilot : public QdPilot {
 public:
  explicit HookPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  // This destructor runs before the base class's, which therefore finds no unit to deal with; the
  // unit belongs to the test.
  ~HookPilot() override { m_pkUnit = nullptr; }
};

TEST_F(ActorServiceHooksTest, TheCostumeFlagsOfAPlayerActorAreReadFromItsUnit) {
  InstallClientActorServices();
  ASSERT_TRUE(ActorServices::Get().costumeFlagsChanged);
  FakeUnit kUnit(UT_PLAYER);
  HookPilot kPilot(&kUnit);
  NiPointer<QdActor> spActor = new QdActor;
  // The link is needed in both directions: the pilot knows its actor, and the actor finds its unit
  // through the pilot.
  kPilot.SetWorldObject(spActor);
  spActor->SetPilot(&kPilot);
  // The flags are stored as an ability value of the unit, and HideFlags gives back the same 0x5.
  kUnit.SetAbil(50201, 0x5, false, false);
  QdClientEquipHideTarget kTarget(*spActor);
  EXPECT_TRUE(kTarget.IsPlayer());
  EXPECT_FALSE(kTarget.IsLocalPlayer());
  EXPECT_EQ(kTarget.HideFlags(), 0x5u);
  EXPECT_FALSE(kTarget.HasItem(QdIEquipHideTarget::CASH_EQUIPMENT, 3)) << "nothing worn";
  // Nothing worn: the refresh finds nothing to change.
  ActorServices::Get().costumeFlagsChanged(spActor, 0x0, 0x5);
  // The flag values differ, but no item is worn whose look could change, so nothing is queued.
  EXPECT_EQ(spActor->GetEquipQueueSize(), 0u);
  // The pilot is on the test's stack, so the actor lets go of it before either is destroyed.
  spActor->SetPilot(nullptr);
}

// The character window's preview, whose model exists, takes the figure of
// the actor whose looks changed.
class CharInfoScene : public QuietViewScene {
 public:
  // Just the character window's view has a model, so a refresh aimed at another view would not be
  // taken for this one.
  bool HasModel(const std::string& model) const override { return model == "QdMyActorViewCHARINFO"; }
  bool FindActor(const Kt::GUID&, SActorViewSource&) const override { return true; }
  // Noting the source id lets the test see whose figure was copied, without drawing anything.
  bool AddCopy(const std::string&, const Kt::GUID& source, bool) override {
    copied.push_back(source);
    return true;
  }
  std::vector<Kt::GUID> copied;
};

TEST_F(ActorServiceHooksTest, TheCharacterWindowsPreviewShowsTheActorAgain) {
  FakeUnit kUnit(UT_PLAYER);
  HookPilot kPilot(&kUnit);
  NiPointer<QdActor> spActor = new QdActor;
  kPilot.SetWorldObject(spActor);
  spActor->SetPilot(&kPilot);
  CharInfoScene kScene;
  QdMyActorViewMgr& kViews = QdMyActorViewMgr::Instance();
  kViews.SetScene(&kScene);
  QdClientEquipHideTarget kTarget(*spActor);
  kTarget.RefreshCharacterView();
  // The id is the unit's, which the target reaches from the actor by way of its pilot. One entry
  // means one copy for one refresh.
  EXPECT_EQ(kScene.copied, std::vector<Kt::GUID>{kUnit.GetID()});
  // The view manager is a singleton, so the view is taken out again. The true answer also shows
  // that the refresh had entered it.
  EXPECT_TRUE(kViews.DeleteActor("CHARINFO"));
  // The scene is a local, so the manager must let go of it before the test ends.
  kViews.SetScene(nullptr);
  spActor->SetPilot(nullptr);
}

// A content mode of a chosen kind.
// A content of the kind in the status.
class KindContent : public QdContentsBase {
 public:
  // The status is set while the content is built, so it is right from the first question on.
  KindContent(uint16_t usKind, int32_t iStatus) : m_usKind(usKind) { SetStatus(iStatus); }
  uint16_t GetType() const override { return m_usKind; }
  bool Update(float, float) override { return true; }

 private:
  uint16_t m_usKind;
};

TEST_F(ActorServiceHooksTest, APlayersLastAnnouncedActionAndDirectionComeFromHisUnit) {
  InstallClientActorServices();
  const auto& lastAction = ActorServices::Get().lastAnnouncedAction;
  ASSERT_TRUE(lastAction);
  QdPlayer kPlayer;
  // Direction 0x21 has the halves 2 and 1. The next call brings a new action but halves of 0, so
  // the answer is action 100009 with direction 0x21.
  kPlayer.SetMoveState(100007, 0x21);
  // A later notification whose direction halves are 0 keeps the stored ones.
  kPlayer.SetMoveState(100009, 0x00);
  int32_t iActionNo = 0;
  uint8_t byDirection = 0;
  ASSERT_TRUE(lastAction(kPlayer, iActionNo, byDirection));
  EXPECT_EQ(iActionNo, 100009);
  EXPECT_EQ(byDirection, 0x21);
  FakeUnit kMonster(UT_MONSTER);
  // The hook takes units of other kinds too and refuses them by its answer, so callers must check
  // it before using the two outputs.
  EXPECT_FALSE(lastAction(kMonster, iActionNo, byDirection)) << "only a player keeps his announced action";
}

// The rows come in set-number order, the open condition from the row's
// third and fourth bytes.
TEST_F(ActorServiceHooksTest, TheSkillSetRowsAreTheGameTablesInSetOrder) {
  InstallClientActorServices();
  const auto& skillSetTable = ActorServices::Get().skillSetTable;
  ASSERT_TRUE(skillSetTable);
  // The tables are shared by the whole process. A destructor clears them even when a failed ASSERT
  // leaves the test early.
  struct TablesCleared {
    ~TablesCleared() { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }
  } kCleared;
  DefTables kTables;
  // set number, slot count, condition type, condition value; icon
  const auto kSet = [&kTables](uint8_t bySetNo, uint8_t bySlots, uint8_t byKind, uint8_t byValue, int32_t iIcon) {
    tagTblDefTable027& kRow = tabletest::At<27>(kTables)[tagTBL_KEY<int>(bySetNo)];
    // The row's first four bytes are the set number, slot count, condition kind and condition
    // value, in this order. The key repeats the set number.
    const uint8_t abyBytes[4] = {bySetNo, bySlots, byKind, byValue};
    std::copy(abyBytes, abyBytes + 4, kRow.m0);
    kRow.m4 = iIcon;
  };
  // The sets are entered as 7, 1, 3, out of order on purpose, so the sorted result cannot come
  // from the order of entry.
  kSet(7, 10, 3, 40, 9007);
  kSet(1, 5, 2, 0, 9001);
  kSet(3, 10, 1, 2, 9003);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  std::vector<SSkillSetRow> kRows;
  ASSERT_TRUE(skillSetTable(kRows));
  ASSERT_EQ(kRows.size(), 3u);
  // Each line is set number, kind and value. Set 7 was stored as bytes {7, 10, 3, 40}, so its line
  // is {7, 3, 40}; its slot count 10 and its icon are not compared.
  const int32_t kExpected[3][3] = {{1, 2, 0}, {3, 1, 2}, {7, 3, 40}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kRows[i].iSetNo, kExpected[i][0]);
    EXPECT_EQ(kRows[i].iKind, kExpected[i][1]);
    EXPECT_EQ(kRows[i].iValue, kExpected[i][2]);
  }
}

TEST_F(ActorServiceHooksTest, TheContentStatusIsTheRunningContentsOrNone) {
  InstallClientActorServices();
  const auto& contentStatus = ActorServices::Get().contentStatus;
  ASSERT_TRUE(contentStatus);
  // The first answer of 0 needs a start without any content, so this is checked before the hook is
  // asked.
  ASSERT_EQ(g_pkContents, nullptr);
  EXPECT_EQ(contentStatus(), 0);
  {
    // A PvP game counting down: its kinds are a mask, its status the phase.
    KindContent kContent(0x00FF, 4);
    EXPECT_EQ(contentStatus(), 4);
  }
  EXPECT_EQ(contentStatus(), 0);
}

TEST_F(ActorServiceHooksTest, SceneFileParticlesAreTheEffectsActorsCarryAndTakeTheirScaleAndSpeed) {
  InstallClientActorServices();
  ActorServices& services = ActorServices::Get();
  NiPointer<NiNode> spPlain = new NiNode;
  NiPointer<QdNifParticle> spParticle = new QdNifParticle;
  EXPECT_FALSE(services.isEffectParticle(spPlain));
  EXPECT_TRUE(services.isEffectParticle(spParticle));

  services.scaleParticle(spParticle, 1.25f);
  // The scale has to arrive twice, in the node's own scale and in the effect scale, which are read
  // separately.
  EXPECT_FLOAT_EQ(spParticle->GetScale(), 1.25f);
  EXPECT_FLOAT_EQ(spParticle->GetEffectScale(), 1.25f);

  EXPECT_FALSE(services.followsCharacterAlpha(spParticle));
  spParticle->SetFollowCharacterAlpha(true);
  EXPECT_TRUE(services.followsCharacterAlpha(spParticle));
  // A node that is no particle gets a plain no, so callers need not check the type first.
  EXPECT_FALSE(services.followsCharacterAlpha(spPlain));
  NiPointer<NiObject> spClone = spParticle->Clone();
  // The pointer is unwrapped first and then cast down without a check, which holds because the
  // clone has the type of its original.
  EXPECT_TRUE(services.followsCharacterAlpha(static_cast<NiAVObject*>(static_cast<NiObject*>(spClone)))) << "a copy keeps the mark";
  // The speed reaches the controllers of the particle's children.
  NiPointer<NiNode> spChild = new NiNode;
  spParticle->AttachChild(spChild);
  NiPointer<NiTransformController> spController = new NiTransformController;
  // The controller sits on the child, not on the particle, so the new frequency must be passed
  // down the tree to reach it.
  spController->SetTarget(spChild);
  services.setParticleFrequency(spParticle, 1.5f);
  EXPECT_FLOAT_EQ(spController->GetFrequency(), 1.5f);
  // Actors ask the particle manager for the effects they make themselves
  // (spot light, defence point, item sets).
  EXPECT_TRUE(services.particle);
}

// An effect hanging hidden under an actor, a quad ten units ahead of a
// camera at the origin, is drawn once by the overlay pass's hook.
TEST_F(ActorServiceHooksTest, AttachedEffectsAreDrawnWithTheRenderersCamera) {
  InstallClientActorServices();
  ActorServices& services = ActorServices::Get();
  ASSERT_TRUE(services.cullAndDraw);
  NiPointer<NiNode> spEffect = new NiNode;
  // The shape takes over the arrays allocated here. The quad is four corners at x = 10, joined by
  // six indices into two triangles.
  spEffect->AttachChild(new NiTriShape(4, new NiPoint3[4]{NiPoint3(10, -1, -1), NiPoint3(10, 1, -1), NiPoint3(10, -1, 1),
                                                          NiPoint3(10, 1, 1)},
                                       nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 2, 1, 3}));
  // The three updates bring the properties, effects and world bounds up to date; culling and
  // drawing work from these.
  spEffect->UpdateProperties();
  spEffect->UpdateEffects();
  spEffect->Update(0.0f);
  // Called before this test has made its renderer: the hook must come through without one.
  services.cullAndDraw(spEffect);
  // Declared after spEffect, so it would be destroyed first when the test ends. That is why
  // spEffect is emptied by hand further down.
  vtest::ClientRenderer renderer(64, 48, false);
  ASSERT_TRUE(renderer.IsReady());
  NiPointer<NiCamera> spCamera = new NiCamera;
  NiViewFrustum kFrustum = spCamera->GetViewFrustum();
  // The quad lies ten units away, well inside a far plane of 100, so it is not culled.
  kFrustum.m_fFar = 100.0f;
  spCamera->SetViewFrustum(kFrustum);
  spCamera->Update(0.0f);
  renderer.Wrapper().SetCameraData(spCamera);
  NiDX9Renderer* pkEngine = renderer.Renderer();
  ASSERT_TRUE(pkEngine->BeginFrame());
  ASSERT_TRUE(pkEngine->BeginUsingRenderTargetGroup(pkEngine->GetDefaultRenderTargetGroup(), 7));
  // The log is emptied after the frame has been set up, so the count covers nothing but the hook's
  // own drawing.
  renderer.Log().Forget();
  services.cullAndDraw(spEffect);
  // The count is taken here and compared after the frame is closed, so a wrong number cannot leave
  // the frame open.
  const size_t uiDraws = renderer.Log().Draws().size();
  EXPECT_TRUE(pkEngine->EndUsingRenderTargetGroup());
  EXPECT_TRUE(pkEngine->EndFrame());
  // The quad's device buffers go while the device still stands.
  spEffect = nullptr;
  EXPECT_EQ(uiDraws, 1u);
}

TEST_F(ActorServiceHooksTest, CulledActorsStopAnimatingWhileTheOptionSaysSo) {
  InstallClientActorServices();
  std::atomic<bool>& option = ClientSwitches().bUseActorControllerUpdateOptimize;
  // The switch is shared by the whole process, so its value is kept and put back at the end.
  const bool was = option.load();
  option = false;
  EXPECT_FALSE(ActorServices::Get().culledActorsStopAnimating());
  // Turning the option on after the hooks are installed shows that the hook reads it anew at each
  // call.
  option = true;
  EXPECT_TRUE(ActorServices::Get().culledActorsStopAnimating());
  option = was;
}

// An actor whose model holds a camera object.
class CameraActor : public QdActor {
 public:
  CameraActor() : m_spRoot(new NiNode) {
    NiCamera* pkCamera = new NiCamera;
    pkCamera->SetName("skill_cam");
    m_spRoot->AttachChild(pkCamera);
  }
  // Overriding the model root lets the hooks search a hand-made tree, so no model file is needed.
  NiAVObject* GetNIFRoot() const override { return m_spRoot; }

 private:
  NiPointer<NiNode> m_spRoot;
};

TEST_F(ActorServiceHooksTest, ASkillCameraObjectOfTheActorsModelTakesTheWorldsCamera) {
  InstallClientSkillServices();
  const SkillServices& kServices = SkillServices::Get();
  ASSERT_TRUE(kServices.setCameraModeByObjectName);
  ASSERT_TRUE(kServices.placeEffect);
  NiPointer<CameraActor> spActor = new CameraActor;
  // The hook is given the actor and a name but no world; it finds this one because it exists.
  QdWorld kWorld;
  // A name the model lacks must leave the camera mode alone. It is tried first, while the mode is
  // still untouched.
  kServices.setCameraModeByObjectName(spActor, "no_cam");
  EXPECT_NE(kWorld.GetCameraMan().GetCameraModeType(), QdCameraMan::CAMERA_ANI);
  kServices.setCameraModeByObjectName(spActor, "skill_cam");
  EXPECT_EQ(kWorld.GetCameraMan().GetCameraModeType(), QdCameraMan::CAMERA_ANI);
  // Placements that cannot be made answer false.
  const NiPoint3 kAt(1, 2, 3);
  EXPECT_FALSE(kServices.placeEffect(nullptr, 5, 0, "", kAt, "ef", 1.0f)) << "no actor";
  EXPECT_FALSE(kServices.placeEffect(spActor, 3, 0, "", kAt, "ef", 1.0f)) << "no caller to turn with";
  // This world has no physics scene, so there is no ground to find. GroundedWorld below provides
  // one for the placements that succeed.
  EXPECT_FALSE(kServices.placeEffect(spActor, 7, 0, "", kAt, "ef", 1.0f)) << "no ground under the point";
  EXPECT_FALSE(kServices.placeEffect(spActor, 4, 0, "", kAt, "ef", 1.0f)) << "the actor places type 4 itself";
}

// An actor whose model's node "char_root" is turned about z.
class RootedActor : public QdActor {
 public:
  explicit RootedActor(float fAngle) : m_spRoot(new NiNode) {
    auto* pkNode = new NiNode;
    pkNode->SetName("char_root");
    NiMatrix3 kTurn;
    kTurn.SetRotationAboutZ(fAngle);
    // The turn is put on the child and not on the root, so code that read the root's own rotation
    // would find none.
    pkNode->SetRotate(kTurn);
    m_spRoot->AttachChild(pkNode);
    // World transforms follow from local ones just when the tree is updated; without this the turn
    // would stay local to the node.
    m_spRoot->Update(0.0f);
  }
  NiAVObject* GetNIFRoot() const override { return m_spRoot; }

 private:
  NiPointer<NiNode> m_spRoot;
};

TEST_F(ActorServiceHooksTest, ASkillsHandTurnsAsItsCastersRootNode) {
  InstallClientSkillServices();
  const SkillServices& kServices = SkillServices::Get();
  ASSERT_TRUE(kServices.turnLikeRoot);
  NiPointer<RootedActor> spCaster = new RootedActor(0.5f);
  NiPointer<QdActor> spHand = new QdActor;
  kServices.turnLikeRoot(spHand, spCaster);
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(0.5f);
  NiPoint3 kAxis(1.0f, 0.0f, 0.0f);
  // The rotations are compared by what they do to the x axis. The expected axis is turned by the
  // same matrix function, so the test does not rest on the sense of rotation.
  const NiPoint3 kTurned = spHand->NiAVObject::GetRotate() * kAxis;
  const NiPoint3 kExpected = kTurn * kAxis;
  EXPECT_NEAR(kTurned.x, kExpected.x, 1e-5f);
  EXPECT_NEAR(kTurned.y, kExpected.y, 1e-5f);
  // A caster without the node leaves the hand as it is.
  NiPointer<CameraActor> spBare = new CameraActor;
  // The model of spBare has a camera but no "char_root", so the hand must keep its 0.5 turn and
  // not fall back to none.
  kServices.turnLikeRoot(spHand, spBare);
  const NiPoint3 kKept = spHand->NiAVObject::GetRotate() * kAxis;
  EXPECT_NEAR(kKept.x, kExpected.x, 1e-5f);
  EXPECT_NEAR(kKept.y, kExpected.y, 1e-5f);
  // No check follows: coming back from a null hand is the whole point of the call.
  kServices.turnLikeRoot(nullptr, spCaster);
}

// A physics scene whose ground is a static box with its top at z = -100.
struct GroundedWorld {
  // The order matters: the SDK must be up before the world can make its physics scene, and the
  // scene must exist before the ground is put in. Failures are reported with EXPECT because the
  // fatal checks cannot be used in a constructor.
  GroundedWorld() {
    PhysicsStandIn::Reset();
    EXPECT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
    spWorld = std::make_unique<QdWorld>();
    spWorld->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    spWorld->CreatePhysXScene();
    EXPECT_TRUE(spWorld->LoadPhysX(true));
    NxBoxShapeDesc kBox;
    // Box dimensions are half sizes, so 5 puts the top five units above the centre: -105 + 5 =
    // -100.
    kBox.dimensions = NxVec3(50, 50, 5);
    NxActorDesc kDesc;
    kDesc.shapes.push_back(&kBox);
    kDesc.globalPose.t = NxVec3(0, 0, -105);
    EXPECT_NE(spWorld->GetPhysXScene()->GetPhysXScene()->createActor(kDesc), nullptr);
  }
  // Taken down in reverse: the world, whose scene belongs to the SDK, goes before the SDK is shut
  // down.
  ~GroundedWorld() {
    spWorld.reset();
    NiPhysXManager::GetPhysXManager()->Shutdown();
    PhysicsStandIn::Reset();
  }
  // A copy's end would shut the SDK down a second time, so copying is ruled out.
  GroundedWorld(const GroundedWorld&) = delete;
  GroundedWorld& operator=(const GroundedWorld&) = delete;
  std::unique_ptr<QdWorld> spWorld;
};

// The effect cache is an engine object: it goes before the engine's
// shut-down, with the test's own process.
struct ParticleCacheReleased {
  ParticleCacheReleased() = default;
  ~ParticleCacheReleased() { QdParticleMan::Instance().Release(); }
  ParticleCacheReleased(const ParticleCacheReleased&) = delete;
  ParticleCacheReleased& operator=(const ParticleCacheReleased&) = delete;
};

// A skill's world effects: type 5 takes a scale above 0 as its size and
// otherwise keeps the effect's own; 6 and 7 multiply the effect's own size
// by the scale, one not above 0 counting as 1.0. The effect's own size is 2.
TEST_F(ActorServiceHooksTest, ASkillsWorldEffectsKeepTheirOwnSizeForAScaleNotAboveZero) {
  // The body runs just in the fresh process; in the ordinary run the test stops here.
  if (!vtest::InFreshRun()) return;
  InstallClientSkillServices();
  const SkillServices& kServices = SkillServices::Get();
  ASSERT_TRUE(kServices.placeEffect);
  // Declared ahead of the template, the world and the actor, so its release runs after these have
  // gone.
  const ParticleCacheReleased kReleased;
  QdParticleCache* pkCache = QdParticleMan::Instance().GetCache();
  ASSERT_NE(pkCache, nullptr);
  NiPointer<QdNifParticle> spTemplate = new QdNifParticle;
  // An own size of 2 tells the rules apart: type 5 with scale 1 must give 1, where multiplying
  // would give 2.
  spTemplate->SetScale(2.0f);
  // The definition and the cached particle are entered under the same name, so the placements find
  // the effect without loading a file.
  pkCache->AddEffectDef("ef_skill_world", SEffectDef());
  pkCache->AddCachedParticle("ef_skill_world", spTemplate);
  GroundedWorld kGround;
  QdWorld& kWorld = *kGround.spWorld;
  NiPointer<RootedActor> spActor = new RootedActor(0.5f);
  NiMatrix3 kNodeTurn;
  kNodeTurn.SetRotationAboutZ(0.5f);
  const NiPoint3 kAt(1, 2, 3);
  struct Case {
    int32_t iType;
    float fScale;
    float fSize;
    NiPoint3 kWhere;
    bool bTurned;
  };
  // Type 6 with scale 3 gives 2 * 3 = 6; with scale -1 it counts as 1.0 and stays 2. Type 7 also
  // drops the point to the ground, so (1, 2, 3) becomes (1, 2, -100). Type 5 ignores the node's
  // turn.
  const Case akCases[] = {
      {5, 3.0f, 3.0f, kAt, false},   {5, 1.0f, 1.0f, kAt, false},   {5, 0.0f, 2.0f, kAt, false},
      {5, -1.0f, 2.0f, kAt, false},  {6, 3.0f, 6.0f, kAt, true},    {6, 0.0f, 2.0f, kAt, true},
      {6, -1.0f, 2.0f, kAt, true},   {7, 3.0f, 6.0f, {1, 2, -100}, true}, {7, 0.0f, 2.0f, {1, 2, -100}, true},
      {7, -0.5f, 2.0f, {1, 2, -100}, true},
  };
  const NiPoint3 kAxis(1.0f, 0.0f, 0.0f);
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(testing::Message() << "type " << kCase.iType << ", scale " << kCase.fScale);
    // Effects of earlier cases stay in the world, so the count is compared with the one just
    // before the call.
    const size_t uiBefore = kWorld.GetParticles().size();
    ASSERT_TRUE(kServices.placeEffect(spActor, kCase.iType, 0, "char_root", kAt, "ef_skill_world", kCase.fScale));
    ASSERT_EQ(kWorld.GetParticles().size(), uiBefore + 1);
    EXPECT_TRUE(spActor->GetAttachedObjects().empty()) << "world effects stay off the actor";
    // The newest effect is taken as the last by key, which holds as long as keys grow from one
    // placement to the next.
    NiAVObject* pkEffect = kWorld.GetParticles().rbegin()->second;
    ASSERT_NE(pkEffect, nullptr);
    EXPECT_FLOAT_EQ(pkEffect->GetScale(), kCase.fSize);
    EXPECT_NEAR(pkEffect->GetTranslate().x, kCase.kWhere.x, 1e-3f);
    EXPECT_NEAR(pkEffect->GetTranslate().y, kCase.kWhere.y, 1e-3f);
    EXPECT_NEAR(pkEffect->GetTranslate().z, kCase.kWhere.z, 1e-3f);
    const NiPoint3 kTurned = pkEffect->GetRotate() * kAxis;
    const NiPoint3 kExpected = kCase.bTurned ? kNodeTurn * kAxis : kAxis;
    EXPECT_NEAR(kTurned.x, kExpected.x, 1e-5f);
    EXPECT_NEAR(kTurned.y, kExpected.y, 1e-5f);
  }
  // Both the turned and the unturned type are asked for an unknown effect, this time with
  // everything else in order.
  EXPECT_FALSE(kServices.placeEffect(spActor, 6, 0, "char_root", kAt, "ef_no_such", 1.0f)) << "no such effect";
  EXPECT_FALSE(kServices.placeEffect(spActor, 5, 0, "", kAt, "ef_no_such", 1.0f)) << "no such effect";
}

}  // namespace

TEST_F(ActorServiceHooksTest, ActorsKeepTheirGlowMapsWhereTheGroundKeepsThem) {
  InstallClientActorServices();
  const ActorServices& kServices = ActorServices::Get();
  ASSERT_TRUE(kServices.worldGlowMap);
  ASSERT_TRUE(kServices.setGlowMap);
  EXPECT_FALSE(kServices.worldGlowMap()) << "no world";
  QdWorld kWorld;
  kWorld.SetAttr(1);
  EXPECT_FALSE(kServices.worldGlowMap());
  // Attribute 1 alone answered no, so it is the added 512 bit that switches the glow maps on.
  kWorld.SetAttr(1 | 512);
  EXPECT_TRUE(kServices.worldGlowMap());
}

TEST_F(ActorServiceHooksTest, AnActionsLearnedLevelComesFromTheSkillTree) {
  InstallClientActorServices();
  // The tree holds the skill keyed 7000 at its level 7003.
  CSkillDef kLearned;
  kLearned.ParentSkill = 7000;
  g_kSkillTree.AddLearnedNode(7003, &kLearned);
  QdAction kAction;
  kAction.SetActionNo(7000);
  // The action number is matched with the skill's parent number, 7000, and the answer is the
  // number of the learned level, 7003.
  EXPECT_EQ(ActorServices::Get().learnedSkillOfAction(kAction), 7003);
  kAction.SetActionNo(7100);
  // Number 7100 has no learned skill, which the hook answers with 0.
  EXPECT_EQ(ActorServices::Get().learnedSkillOfAction(kAction), 0);
  // The tree is global, and its node was made from a definition on this test's stack, so it is
  // emptied before the test ends.
  g_kSkillTree.ClearNodes();
}

TEST_F(ActorServiceHooksTest, AnActorsOwnTurnIsReportedThroughThePilotRegistry) {
  InstallClientActorServices();
  ClientServicesRecorder kRecorder;
  NiPointer<QdActor> spActor = new QdActor;
  auto* pkPilot = new QdPilot;
  pkPilot->SetWorldObject(spActor);
  spActor->SetPilot(pkPilot);
  const Kt::GUID kGuid = Kt::GUID::Create();
  bool bRegistered = false;
  {
    // The switch is needed just for entering the pilot; the keeper puts the old value back at the
    // end of this scope.
    apptest::KeepValue<std::atomic<int32_t>> kThread(g_iUseAddUnitThread);
    g_iUseAddUnitThread = 1;
    bRegistered = QdPilotMan::Get().InsertPilot(kGuid, pkPilot);
  }
  // The registry takes the pilot over if the insert succeeds. If it fails, the test still owns the
  // pilot and deletes it before the ASSERT leaves.
  if (!bRegistered) delete pkPilot;
  ASSERT_TRUE(bRegistered);
  ActorServices::Get().broadcastDirection(spActor, 8);
  EXPECT_EQ(kRecorder.sent.size(), 1u);
  // A plain if instead of an ASSERT, so that the actor and the registry are cleaned up below even
  // when nothing was sent.
  if (kRecorder.sent.size() == 1u) {
    // The message number comes low byte first: 0x33 * 256 + 0x3C = 13116. The direction is in the
    // upper half of the third byte.
    EXPECT_EQ(kRecorder.sent[0][0], 0x3C);  // 13116
    EXPECT_EQ(kRecorder.sent[0][1], 0x33);
    EXPECT_EQ(kRecorder.sent[0][2] >> 4, 8);
  }
  EXPECT_EQ(spActor->GetDirection(), 8);
  ActorServices::Get().broadcastDirection(nullptr, 8);
  // The count is still 1, so a null actor sends nothing.
  EXPECT_EQ(kRecorder.sent.size(), 1u);
  // The actor drops its pilot before the registry removes it, so it is not left pointing at a
  // removed one.
  spActor->SetPilot(nullptr);
  EXPECT_TRUE(QdPilotMan::Get().RemovePilot(kGuid));
}

// A trigger's action asks the actor, through the program's world services,
// whether it rides and whether it holds the action back; a held trigger's
// question is a yes/no box of its kind with the text.
TEST_F(ActorServiceHooksTest, TheTriggerAsksTheActorAndTheBoxAsksThePlayer) {
  InstallClientActorServices();
  QdClientWorldServices kWorldServices;
  NiPointer<QdActor> actor = new QdActor;
  QdTrigger trigger;
  EXPECT_FALSE(kWorldServices.IsRidingPet(*actor));
  EXPECT_FALSE(kWorldServices.HoldTriggerAction(*actor, trigger)) << "no world: nothing is held";
  // The question is asked again with the confirmation already given, to show that it is not used
  // up when there is no world to act in.
  actor->SetReserveOk(true);
  EXPECT_FALSE(kWorldServices.HoldTriggerAction(*actor, trigger));
  EXPECT_TRUE(actor->IsReserveOk()) << "without a world the confirmation stays";
  EXPECT_FALSE(ActorServices::Get().isInExpedition()) << "no player";
}

// The combo charge gauge's bar starts over as the window scripts restart
// one: from now, nothing run, the length as its maximum.
TEST_F(ActorServiceHooksTest, TheComboChargeBarStartsOverAsTheWindowScriptsDo) {
  InstallClientActorServices();
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(apptest::LoadBarWindow(L"FRM_COMBO_CHARGE_GAUGE"));
  NiPointer<QdActor> spActor = new QdActor;
  spActor->ShowComboChargeGauge();
  XUI::CXUI_AniBar* pkBar = apptest::ActiveWindowBar(L"FRM_COMBO_CHARGE_GAUGE");
  ASSERT_NE(pkBar, nullptr);
  EXPECT_EQ(pkBar->Max(), 0);
  // The bar is moved on to 40, so that the later 0 shows a restart and not just an untouched bar.
  pkBar->SetNow(40);
  spActor->SetComboChargeGaugeTime(1500.9f);
  // The length is cut to a whole number, not rounded: 1500.9 becomes 1500.
  EXPECT_EQ(pkBar->Max(), 1500);
  EXPECT_EQ(pkBar->Now(), 0) << "started over";
  // The window manager is a singleton, so the loaded window and its template are removed for the
  // tests that follow.
  kWindows.ReleaseAllControl();
  kWindows.ClearTemplates();
}
