// What the overlays ask of the running client about the local player, its
// keys, the pet classes, the camera and the selection world; what the
// options and the application frame ask about the local player.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/KeyCodes.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdClientPlayerHooks.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOption.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiCamera.h"
#include "platform/win32/WindowManager.h"
#include "platform/win32/WindowTypes.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

QdPilotMan& OverlayPilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

// A pilot over a unit it only borrows.
class OverlaySourcePilot : public QdPilot {
 public:
  explicit OverlaySourcePilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  // This destructor runs before the base class's, so the base finds no unit and leaves the
  // borrowed one, a local of the test, alone.
  ~OverlaySourcePilot() override { m_pkUnit = nullptr; }
};

// The local player registered with the pilots, a player record as its unit
// and an actor as its world object.
class ClientOverlayPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_kGuid = Kt::GUID::Create();
    auto* pkPilot = new QdPilot;
    // The unit is made under the GUID the pilot is registered with, so both are found by the same
    // key.
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, m_kGuid));
    m_spActor = new QdActor;
    pkPilot->SetWorldObject(m_spActor);
    // Pilot and actor are tied in both directions: the services go from the pilot to its actor
    // and, when copying, from an actor to its pilot.
    m_spActor->SetPilot(pkPilot);
    bool bRegistered = false;
    {
      // The flag is 1 just for the insertion; the earlier value comes back at the closing brace.
      apptest::KeepValue<std::atomic<int32_t>> kThread(g_iUseAddUnitThread);
      g_iUseAddUnitThread = 1;
      bRegistered = OverlayPilots().InsertPilot(m_kGuid, pkPilot);
    }
    // A pilot the manager did not take still belongs to the test. It is deleted before the
    // assertion, which would leave SetUp at once.
    if (!bRegistered) delete pkPilot;
    ASSERT_TRUE(bRegistered);
  }
  void TearDown() override {
    // The actor lives until the fixture is destroyed, so it lets go of the pilot before the pilot
    // is removed.
    m_spActor->SetPilot(nullptr);
    OverlayPilots().RemovePilot(m_kGuid);
    // Several tests begin by expecting no local player, so none may be left over from the test
    // before.
    OverlayPilots().ClearPlayer();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }

  QdClientOverlayServices m_kServices;
  Kt::GUID m_kGuid;
  NiPointer<QdActor> m_spActor;
};

TEST_F(ClientOverlayPlayerTest, TheAchievementsAndThePromotionAreTheLocalPlayers) {
  EXPECT_EQ(m_kServices.PlayerAchievements(), nullptr) << "no local player yet";
  EXPECT_FALSE(m_kServices.IsClassPromotionActing());
  ASSERT_TRUE(OverlayPilots().SetPlayerPilot(m_kGuid));
  auto* pkPlayer = dynamic_cast<QdPlayer*>(OverlayPilots().GetPlayerUnit());
  ASSERT_NE(pkPlayer, nullptr);
  // The addresses are compared: the service must hand out the player's own record and not a copy
  // of it.
  EXPECT_EQ(m_kServices.PlayerAchievements(), &pkPlayer->GetAchievements());
  EXPECT_FALSE(m_kServices.IsClassPromotionActing()) << "no action";
}

// The options hide equipment through the local player's pilot and warn on
// the warning line; a saved screenshot's path is a line of chat mode 12.
TEST_F(ClientOverlayPlayerTest, TheOptionsReachTheLocalPlayersPilotAndInventory) {
  apptest::KeepValue<QdClientHooks> kSaved(ClientHooks());
  nettest::ChatLineRecorder kChat;
  // Declared after the recorder, this is destroyed first, so the port gets its earlier report back
  // before the recorder goes away.
  apptest::KeepValue<IDispatchReport*> kReport(Ports().report);
  Ports().report = &kChat;
  InstallClientPlayerHooks();
  QdClientHooks& kHooks = ClientHooks();
  EXPECT_EQ(kHooks.playerInventory(), nullptr) << "no local player yet";
  EXPECT_FALSE(kHooks.bootsHideRefused());
  // Without a local player the call has to pass without effect; the ability is read back only
  // after the player is set.
  kHooks.setPlayerAbility(50201, 5);  // nobody to tell
  ASSERT_TRUE(OverlayPilots().SetPlayerPilot(m_kGuid));
  EXPECT_EQ(kHooks.playerInventory(), OverlayPilots().GetPlayerUnit()->GetInven());
  kHooks.setPlayerAbility(50201, 5);
  EXPECT_EQ(OverlayPilots().GetPlayerPilot()->GetAbil(50201), 5);
  // Ability 2 is the class, as in the copy tests below. The class alone must not refuse hiding the
  // boots when no part is worn over them.
  OverlayPilots().GetPlayerUnit()->SetAbil(2, 52);
  EXPECT_FALSE(kHooks.bootsHideRefused()) << "no part over the boots";
  kHooks.showWarning(791253);
  kHooks.screenShotSaved(L"ScreenShot/shot0001.jpg");
  // Both hooks report through the same port, so the lines stand in call order, the second led by
  // its chat mode 12.
  EXPECT_EQ(kChat.lines, (std::vector<std::wstring>{L"warn  1 flag", L"12 ScreenShot/shot0001.jpg"}));
}

// The UI scene sees the local player's place and the items of its
// inventory; its warnings are interface texts on the warning line.
TEST_F(ClientOverlayPlayerTest, TheUISceneSeesTheLocalPlayersPlaceAndItems) {
  nettest::ChatLineRecorder kChat;
  apptest::KeepValue<IDispatchReport*> kReport(Ports().report);
  Ports().report = &kChat;
  QdClientUIServices kUI;
  // The starting values differ from the expected ones, (30, 40, 5) and false, so a call that
  // writes nothing cannot pass the later checks.
  NiPoint3 kPlace(1.0f, 1.0f, 1.0f);
  bool bBound = true;
  EXPECT_FALSE(kUI.GetPlayerPosition(kPlace)) << "no local player yet";
  EXPECT_FALSE(kUI.HasInventory());
  EXPECT_EQ(kUI.InventoryItem(1, 0, bBound), 0);
  ASSERT_TRUE(OverlayPilots().SetPlayerPilot(m_kGuid));
  NiAVObject* pkNode = m_spActor;
  pkNode->SetTranslate(NiPoint3(30.0f, 40.0f, 5.0f));
  // Update carries the new local translation into the world transform; the actor has no parent, so
  // the two are equal.
  pkNode->Update(0.0f);
  ASSERT_TRUE(kUI.GetPlayerPosition(kPlace));
  EXPECT_EQ(kPlace, NiPoint3(30.0f, 40.0f, 5.0f));
  ASSERT_TRUE(kUI.HasInventory());
  QdBase_Item kItem;
  kItem.SetItemNo(20100101);
  kItem.SetCount(1);
  kItem.Guid(Kt::GUID::Create());
  // The item goes into inventory 1 at place 3, and 0 means it was added. The lookup must find it
  // there, while place 4 next to it stays empty.
  ASSERT_EQ(OverlayPilots().GetPlayerUnit()->GetInven()->AddItemDirect(kItem, SItemPos(1, 3)), 0);
  EXPECT_EQ(kUI.InventoryItem(1, 3, bBound), 20100101);
  EXPECT_FALSE(bBound);
  EXPECT_EQ(kUI.InventoryItem(1, 4, bBound), 0) << "an empty place";
  kUI.ShowWarning(790314);
  EXPECT_EQ(kChat.lines, std::vector<std::wstring>{L"warn  1 flag"});
}

// A direction key let go while the windows have the input is let go by the
// pilots too.
TEST_F(ClientOverlayPlayerTest, ADirectionKeyLetGoInTheWindowsIsLetGoByThePilots) {
  QdClientUIServices kUI;
  OverlayPilots().UpdateDirectionSlot(1123, true);
  // The slot must really be taken first, or the check after the release would pass without any
  // release.
  ASSERT_NE(OverlayPilots().GetDirectionSlot(1), 0);
  kUI.UpdateDirectionSlot(1123, false);
  EXPECT_EQ(OverlayPilots().GetDirectionSlot(1), 0);
}

// The promotion is told by either race's action number or id.
TEST_F(ClientOverlayPlayerTest, EitherPromotionActionCounts) {
  ASSERT_TRUE(OverlayPilots().SetPlayerPilot(m_kGuid));
  // The first two cases match by number alone and the next two by id alone. The last matches
  // neither, and coming after four true answers it also shows that the result follows the latest
  // action and does not stick.
  const struct {
    int32_t actionNo;
    const char* id;
    bool promotion;
  } cases[] = {
      {100009801, "a_other", true},
      {100009901, "a_other", true},
      {100009802, "a_class_promotion_human", true},
      {100009802, "a_class_promotion_dragonian", true},
      {100009802, "a_idle", false},
  };
  for (const auto& c : cases) {
    auto* pkAction = new QdAction;
    pkAction->SetActionNo(c.actionNo);
    pkAction->SetID(c.id);
    m_spActor->CastingComplete(pkAction);
    EXPECT_EQ(m_kServices.IsClassPromotionActing(), c.promotion) << c.actionNo << " " << c.id;
  }
}

// A view's copy of a player is a new registered pilot of the source's class,
// level and gender (its class table path tells), free of the bidirection
// lock, registered with or without the add-unit workers; pets and actors
// without a pilot are not copied.
TEST_F(ClientOverlayPlayerTest, AViewsCopyIsANewPilotOfTheSourcesClass) {
  // Abilities 2, 1 and 3 are class, level and gender: this source is a class 1 player of level 30
  // with gender 2.
  FakeUnit kSourceUnit(UT_PLAYER);
  kSourceUnit.SetAbil(2, 1, false, false);
  kSourceUnit.SetAbil(1, 30, false, false);
  kSourceUnit.SetAbil(3, 2, false, false);
  // The class definitions know class 1 at level 30 only.
  CONT_DEFCLASS kClasses;
  tagTblDefClass kRow;
  kRow.classNo = 1;
  kRow.level = 30;
  kClasses[tagTBL_KEY<int>(0)] = kRow;
  CONT_DEFCLASS_ABIL kAbils;
  kAbils[tagTBL_KEY<int>(0)] = AbilRowOf<tagTblDefClassAbil>(0, {});
  QdClassDefMgr& kClassDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr();
  ASSERT_TRUE(kClassDefs.Build(&kClasses, &kAbils));
  // Declared after the unit, the pilot is destroyed before it, so the borrowed pointer never
  // outlives its unit.
  OverlaySourcePilot kSourcePilot(&kSourceUnit);
  NiPointer<QdActor> spSource = new QdActor;
  spSource->SetPilot(&kSourcePilot);
  ClientServicesRecorder kFiles;
  // Class 1 is called fighter in this table, and gender 2 adds _female, which gives the path
  // fighter_female expected below.
  kFiles.files["ClassNo.xml"] = "<CLASS><ITEM NO='1' ID='fighter'/></CLASS>";
  OverlayPilots().ReadClassID("ClassNo.xml");
  // The whole seam table is kept, because the function put into it below refers to locals of this
  // test.
  const PilotSeams kSavedSeams = Kt::TSingleton<PilotSeams>::Instance();
  std::vector<NiPointer<QdActor>> made;
  std::vector<std::string> ids;
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [&](const std::string& id, int32_t, const char*) {
    ids.push_back(id);
    // The list holds a counted reference, so each actor stays alive however the service uses the
    // plain pointer it gets back.
    made.push_back(new QdActor);
    return made.back();
  };

  // Asking for a pet copy of an actor that is no pet, or for a copy of an actor without a pilot,
  // is turned down before the seam is called, so the list of made actors stays empty.
  EXPECT_EQ(m_kServices.CopyActorForView(*spSource, true), nullptr) << "no pet object";
  NiPointer<QdActor> spStranger = new QdActor;
  EXPECT_EQ(m_kServices.CopyActorForView(*spStranger, false), nullptr) << "no pilot";
  EXPECT_TRUE(made.empty());

  auto* pkCopy = dynamic_cast<QdActor*>(m_kServices.CopyActorForView(*spSource, false));
  EXPECT_EQ(ids, std::vector<std::string>{"fighter_female"});
  ASSERT_NE(pkCopy, nullptr);
  QdPilot* pkPilot = pkCopy->GetQdPilot();
  ASSERT_NE(pkPilot, nullptr);
  EXPECT_EQ(OverlayPilots().FindActor(pkPilot->GetGuid()), pkCopy);
  // The copy has a GUID of its own; with the source's, the two would share one entry among the
  // pilots.
  EXPECT_NE(pkPilot->GetGuid(), kSourceUnit.GetID());
  ASSERT_NE(pkPilot->GetUnit(), nullptr);
  EXPECT_EQ(pkPilot->GetUnit()->UnitType(), UT_PLAYER);
  for (const uint16_t wType : {uint16_t{2}, uint16_t{1}, uint16_t{3}})
    EXPECT_EQ(pkPilot->GetUnit()->GetAbil(wType), kSourceUnit.GetAbil(wType)) << wType;
  EXPECT_FALSE(pkCopy->IsLockBidirection());
  EXPECT_FALSE(pkCopy->IsHide()) << "no world to stand in";
  // The GUID is copied first, because once the actor lets go of its pilot there is no way from the
  // actor to the pilot's key. The actor is cut loose before the removal because the list of made
  // actors still keeps it alive.
  const Kt::GUID kCopyGuid = pkPilot->GetGuid();
  pkCopy->SetPilot(nullptr);
  EXPECT_TRUE(OverlayPilots().RemovePilot(kCopyGuid));
  {
    // Creating a world is enough to make it the current one; the service is told nothing. The
    // block ends it again, so the last copy is made without a world.
    QdWorld kWorld;
    auto* pkInWorld = dynamic_cast<QdActor*>(m_kServices.CopyActorForView(*spSource, false));
    ASSERT_NE(pkInWorld, nullptr);
    EXPECT_TRUE(pkInWorld->IsHide()) << "it stands hidden in the world";
    const Kt::GUID kInWorldGuid = pkInWorld->GetQdPilot()->GetGuid();
    EXPECT_EQ(kWorld.FindObject(kInWorldGuid), pkInWorld);
    pkInWorld->SetPilot(nullptr);
    EXPECT_TRUE(OverlayPilots().RemovePilot(kInWorldGuid));
  }
  {
    // With the add-unit workers on, a new pilot waits for its worker to be
    // registered; a copy has none and is registered all the same.
    apptest::KeepValue<std::atomic<int32_t>> kThread(g_iUseAddUnitThread);
    g_iUseAddUnitThread = 1;
    auto* pkRegistered = dynamic_cast<QdActor*>(m_kServices.CopyActorForView(*spSource, false));
    ASSERT_NE(pkRegistered, nullptr);
    const Kt::GUID kRegisteredGuid = pkRegistered->GetQdPilot()->GetGuid();
    EXPECT_EQ(OverlayPilots().FindActor(kRegisteredGuid), pkRegistered);
    pkRegistered->SetPilot(nullptr);
    EXPECT_TRUE(OverlayPilots().RemovePilot(kRegisteredGuid));
  }
  spSource->SetPilot(nullptr);
  // The seam function refers to the lists above, so the saved table returns while they still
  // exist.
  Kt::TSingleton<PilotSeams>::Instance() = kSavedSeams;
  kClassDefs.Clear();
}

// A view's pet copy is a new pet unit of the source's class, level and
// gender under a "PET" pilot, driven by this client, idling as itself with
// the source's kind and colour; a pilot whose object is no pet is taken
// back.
TEST_F(ClientOverlayPlayerTest, AViewsPetCopyIsAPlainPetOfTheSourcesClassAndLevel) {
  FakeUnit kSourceUnit(UT_PET);
  kSourceUnit.SetAbil(2, 31, false, false);
  kSourceUnit.SetAbil(1, 5, false, false);
  kSourceUnit.SetAbil(3, 1, false, false);
  kSourceUnit.SetAbil(QdActorPet::kAbilColor, 9, false, false);
  OverlaySourcePilot kSourcePilot(&kSourceUnit);
  // The pet unit keeps a class and level its definitions know.
  CONT_DEFCLASS_PET kClasses;
  // The 3 in the class row is the first half of the level key and the pet's level is the second:
  // class 31 at level 5 leads to the key (3, 5). Without both rows the new unit could not keep its
  // class and level.
  kClasses[tagTBL_KEY<int>(31)] = PetClassRowOf(31, 9031, 1, 3);
  CONT_DEFCLASS_PET_LEVEL kLevels;
  kLevels[PetLevelKeyOf(3, 5)] = PetLevelRowOf(5, 100);
  QdClassPetDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr();
  ASSERT_TRUE(kDefs.Build(kClasses, kLevels, CONT_DEFCLASS_PET_SKILL(), CONT_DEFCLASS_PET_ABIL()));
  NiPointer<QdActorPet> spSource = new QdActorPet;
  spSource->SetPilot(&kSourcePilot);
  // The kind is kept by the actor and not among the unit's abilities, so it has to be copied
  // separately from the colour.
  spSource->SetPetKind(2);
  ClientServicesRecorder kFiles;
  kFiles.files["ClassNo.xml"] = "<CLASS><ITEM NO='31' ID='wolf'/></CLASS>";
  OverlayPilots().ReadClassID("ClassNo.xml");
  const PilotSeams kSavedSeams = Kt::TSingleton<PilotSeams>::Instance();
  std::vector<NiPointer<QdActor>> made;
  std::vector<std::string> params;
  // The seam function captures this by reference, so changing it between the two calls changes
  // what the second call makes.
  bool bMakePet = false;
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [&](const std::string&, int32_t, const char* param) {
    // A null parameter is recorded as a word of its own, since a std::string may not be built from
    // a null pointer.
    params.emplace_back(param != nullptr ? param : "(none)");
    made.push_back(bMakePet ? new QdActorPet : new QdActor);
    return made.back();
  };

  // The refusal comes after the object was made, when it turns out to be a plain actor. That is
  // why the recorded parameters below hold PET twice, once for this call and once for the good
  // one.
  EXPECT_EQ(m_kServices.CopyActorForView(*spSource, true), nullptr) << "the pilot's object is no pet";
  bMakePet = true;
  // The world is made before the second copy, so that the pet is entered in it, hidden, under its
  // pilot's GUID.
  QdWorld kWorld;
  auto* pkCopy = dynamic_cast<QdActorPet*>(m_kServices.CopyActorForView(*spSource, true));
  EXPECT_EQ(params, (std::vector<std::string>{"PET", "PET"}));
  ASSERT_NE(pkCopy, nullptr);
  QdPilot* pkPilot = pkCopy->GetQdPilot();
  ASSERT_NE(pkPilot, nullptr);
  ASSERT_NE(pkPilot->GetUnit(), nullptr);
  EXPECT_EQ(pkPilot->GetUnit()->UnitType(), UT_PET);
  EXPECT_EQ(pkPilot->GetUnit()->GetID(), pkPilot->GetGuid());
  for (const uint16_t wType : {uint16_t{2}, uint16_t{1}, QdActorPet::kAbilColor})
    EXPECT_EQ(pkPilot->GetAbil(wType), kSourceUnit.GetAbil(wType)) << wType;
  EXPECT_TRUE(pkCopy->IsUnderMyControl());
  EXPECT_TRUE(pkCopy->HasPlainActions());
  EXPECT_EQ(pkCopy->GetPetKind(), 2);
  EXPECT_FALSE(pkCopy->IsLockBidirection());
  EXPECT_TRUE(pkCopy->IsHide());
  EXPECT_EQ(kWorld.FindObject(pkPilot->GetGuid()), pkCopy);
  const Kt::GUID kCopyGuid = pkPilot->GetGuid();
  pkCopy->SetPilot(nullptr);
  EXPECT_TRUE(OverlayPilots().RemovePilot(kCopyGuid));
  spSource->SetPilot(nullptr);
  Kt::TSingleton<PilotSeams>::Instance() = kSavedSeams;
  kDefs.Clear();
}

TEST(ClientOverlayPetClassTest, APetClassAbilityComesFromItsLevelsDefinition) {
  CONT_DEFCLASS_PET kClasses;
  kClasses[tagTBL_KEY<int>(31)] = PetClassRowOf(31, 9031, 1, 3);
  CONT_DEFCLASS_PET_LEVEL kLevels;
  // The last list names the ability rows of this level, here row 1. Class 31 at level 5 leads to
  // the key (3, 5), from there to row 1, and ability 6010 has the value 4 in it.
  kLevels[PetLevelKeyOf(3, 5)] = PetLevelRowOf(5, 100, 0, {}, {1});
  CONT_DEFCLASS_PET_ABIL kAbils;
  kAbils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefClassPetAbil>(1, {{6010, 4}});
  QdClassPetDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr();
  ASSERT_TRUE(kDefs.Build(kClasses, kLevels, CONT_DEFCLASS_PET_SKILL(), kAbils));
  QdClientOverlayServices kServices;
  EXPECT_EQ(kServices.PetClassAbil(31, 5, 6010), 4);
  // An ability the row does not hold gives 0, the same answer as for a level without a definition.
  EXPECT_EQ(kServices.PetClassAbil(31, 5, 6011), 0);
  EXPECT_EQ(kServices.PetClassAbil(31, 6, 6010), 0) << "no such level";
  kDefs.Clear();
}

TEST(ClientOverlayWorldTest, TheSelectionWorldAndTheFollowCameraAreTheCurrentWorlds) {
  QdClientOverlayServices kServices;
  float fDistance = -1.0f;
  EXPECT_FALSE(kServices.InCharacterSelect());
  EXPECT_FALSE(kServices.FollowCameraDistance(fDistance));
  // From here on there is a current world, but its presence alone does not count as the selection:
  // the answer changes with the ID.
  QdWorld kWorld;
  kWorld.SetID("w_demo_01");
  EXPECT_FALSE(kServices.InCharacterSelect());
  kWorld.SetID("w_char_sel");
  EXPECT_TRUE(kServices.InCharacterSelect());
  EXPECT_FALSE(kServices.FollowCameraDistance(fDistance)) << "no follow camera";
  NiPointer<NiCamera> spCamera = new NiCamera;
  NiPointer<QdActor> spActor = new QdActor;
  kWorld.GetCameraMan().SetCamera(spCamera);
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_FOLLOW, spActor, nullptr);
  // The camera settings are shared by all worlds, so the distance is put back when the test ends.
  apptest::KeepValue<float> kFar(QdCameraMan::Settings().m_kFarInfo.m_fDistance);
  QdCameraMan::Settings().m_kFarInfo.m_fDistance = 640.0f;
  // The distance comes from the settings and is not measured between camera and actor; neither of
  // them was moved. Outside the follow mode the call returns false, as it does after the change to
  // the free camera.
  ASSERT_TRUE(kServices.FollowCameraDistance(fDistance));
  EXPECT_EQ(fDistance, 640.0f);
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_FREE, nullptr, nullptr);
  EXPECT_FALSE(kServices.FollowCameraDistance(fDistance));
}

// The local input over a keyboard that reports A; action 1041 bound to A.
TEST(ClientOverlayKeyTest, TheKeyBoundToTheActionIsHeldOnTheLocalKeyboard) {
  QdClientOverlayServices kServices;
  win32::WindowManager::Get().Reset();
  NiInputSystem::CreateParams kParams;
  kParams.SetActionMap(apptest::KeyActionMap({{KEY_A, 3030}}));
  NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  spSystem->OpenKeyboard();
  auto* pkManager = new QdLocalManager;
  pkManager->SetInputSystem(spSystem);
  QdLocalManager::SetSelf(pkManager);
  // The options are a singleton, and a binding left by another test would make the first check
  // fail.
  QdOption::Instance().ClearBoundKeys();
  // The message is what Windows sends for the A key: virtual key 0x41, with scan code 0x1E in bits
  // 16 to 23 and a repeat count of 1. The key is already down before it is bound, so the next
  // check fails only for want of a binding.
  spSystem->HandleWindowMessage(win32::WM_KEYDOWN, 0x41, (0x1E << 16) | 1);
  EXPECT_FALSE(kServices.IsActionKeyHeld(1041)) << "no key bound";
  ASSERT_TRUE(QdOption::Instance().BindKey(1041, KEY_A));
  EXPECT_TRUE(kServices.IsActionKeyHeld(1041));
  // The same key is still down, so this shows that the answer depends on the action asked for and
  // not just on the keyboard.
  EXPECT_FALSE(kServices.IsActionKeyHeld(1042));
  spSystem->HandleWindowMessage(win32::WM_KEYUP, 0x41, (0x1E << 16) | 1);
  EXPECT_FALSE(kServices.IsActionKeyHeld(1041));
  // The manager was handed over through SetSelf, so it is released through the singleton and not
  // deleted here.
  QdLocalManager::DestroySingleton();
  QdOption::Instance().ClearBoundKeys();
  win32::WindowManager::Get().Reset();
}

}  // namespace
