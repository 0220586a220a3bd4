// The world services the program fills reach their owners: the actor's
// current trigger, the sound manager with the scene node of a map sound,
// the physics floor search and character controllers, the item resource
// table and the world's damage numbers.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <atomic>
#include <memory>
#include <thread>

#include "client/actor/QdActor.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdEnvStateSet.h"
#include "client/world/effects/QdEnvironmentMan.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CAbilObject.h"

namespace {

// With the services set globally, a test can call them directly or let a QdWorld reach them. They
// are taken away again because m_kServices ends with the fixture.
class WorldServiceHooksTest : public ::testing::Test {
 protected:
  void SetUp() override { QdWorldServices::Set(&m_kServices); }
  void TearDown() override { QdWorldServices::Set(nullptr); }

  QdClientWorldServices m_kServices;
};

TEST_F(WorldServiceHooksTest, TheTriggerAnActorStandsInIsTheActorsOwn) {
  NiPointer<QdActor> spActor = new QdActor;
  NiPointer<QdDropBox> spBox = new QdDropBox;
  QdTrigger kTrigger;
  m_kServices.SetCurrentTrigger(*spActor, &kTrigger);
  EXPECT_EQ(spActor->GetCurrentTrigger(), &kTrigger);
  EXPECT_EQ(m_kServices.GetCurrentTrigger(*spActor), &kTrigger);
  // Entering a trigger only records it; the actor has not processed it yet.
  EXPECT_FALSE(spActor->IsTriggerProcessed());
  // A drop box is a world object but no actor: the call is accepted and has no effect, and asking
  // for its trigger gives null.
  m_kServices.SetCurrentTrigger(*spBox, &kTrigger);
  EXPECT_EQ(m_kServices.GetCurrentTrigger(*spBox), nullptr) << "only actors stand in triggers";
  // kTrigger is a local that ends before spActor does, so the actor must let go of it here.
  m_kServices.SetCurrentTrigger(*spActor, nullptr);
  EXPECT_EQ(spActor->GetCurrentTrigger(), nullptr);
}

// Looks at the direct children only. The child array can have empty slots, which is why the loop
// runs to GetArrayCount() and checks each entry for null.
NiAVObject* ChildNamed(NiNode& kGroup, const char* pcName) {
  for (uint32_t i = 0; i < kGroup.GetArrayCount(); ++i) {
    NiAVObject* pkChild = kGroup.GetAt(i);
    if (pkChild != nullptr && pkChild->GetName() == NiFixedString(pcName)) return pkChild;
  }
  return nullptr;
}

TEST_F(WorldServiceHooksTest, AMapSoundPlaysByIdAtANodeOfTheWorldThatLeavesWhenTheIdStops) {
  QdSoundMan& kSounds = QdSoundMan::Instance();
  // Puts "waterfall" in the sound table, so that AttachSound can find it; "unknown" is left out on
  // purpose.
  apptest::PlayingSound kPlaying({"waterfall"});
  QdWorld kWorld;
  NiPointer<NiNode> spRoot = new NiNode;
  ASSERT_TRUE(kWorld.InitNodeGroups(spRoot));
  NiNode* pkGroup = kWorld.GetObjectGroup(QdWorld::OGT_PARTICLE);
  ASSERT_NE(pkGroup, nullptr);
  // An id the table lacks is refused before anything is played: the two requests counted below
  // both belong to "waterfall".
  EXPECT_FALSE(kWorld.AttachSound("unknown", NiPoint3(1, 2, 3), 0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(kWorld.AttachSound("waterfall", NiPoint3(1, 2, 3), 0.0f, 0.0f, 0.0f));
  const NiAVObject* pkSound = ChildNamed(*pkGroup, "waterfall");
  ASSERT_NE(pkSound, nullptr);
  EXPECT_EQ(pkSound->GetTranslate(), NiPoint3(1, 2, 3));
  kWorld.DetachSound("waterfall");
  // Detaching does two things: it takes the node out of the group and sends a stop for the id.
  EXPECT_EQ(ChildNamed(*pkGroup, "waterfall"), nullptr);
  const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 2u);
  EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::PLAY_ID);
  // The volume is that of the sound's table entry, not one of the zeros handed to AttachSound.
  EXPECT_FLOAT_EQ(kRequests[0].volume, 0.5f) << "the table's volume";
  EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::STOP_ID);
  kSounds.Release();
}

TEST_F(WorldServiceHooksTest, AMapSoundThatCannotBeHungIsStoppedAgain) {
  QdSoundMan& kSounds = QdSoundMan::Instance();
  apptest::PlayingSound kPlaying({"waterfall"});
  QdWorld kWorld;  // no groups to hang it under
  // The sound is started before its node is hung. When there is no group for the node, the start
  // has to be undone, or the sound would play on with nothing in the scene by which to detach it.
  // Hence a play request, then a stop.
  EXPECT_FALSE(kWorld.AttachSound("waterfall", NiPoint3(1, 2, 3), 0.0f, 0.0f, 0.0f));
  const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 2u);
  EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::PLAY_ID);
  EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::STOP_ID);
  kSounds.Release();
}

// A shine stone's or trigger's sound plays by its id with the table's values.
TEST_F(WorldServiceHooksTest, AnActorsSoundPlaysByIdWithTheTablesValues) {
  // The lambda runs with a table of this single sound, and the requests it causes come back. The
  // object is null here, so the request has to be built from the id alone.
  const std::vector<QdSoundMan::Request> kRequests = apptest::SoundRequestsOf(
      {{"GetShineStone_1", 0.7f, 10.0f, 50.0f}}, [this] { m_kServices.PlaySoundAt("GetShineStone_1", nullptr); });
  ASSERT_EQ(kRequests.size(), 1u);
  EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::PLAY_ID);
  EXPECT_EQ(kRequests[0].name, "GetShineStone_1");
  EXPECT_FLOAT_EQ(kRequests[0].volume, 0.7f);
}

// A sparkle's particle emitters stop and start again.
TEST_F(WorldServiceHooksTest, ParticleGenerationSwitchesTheEmittersBelowTheNode) {
  // The emitter controller belongs to the particle system, which is a child of the node handed
  // over. The service therefore has to walk down from the node and through each system's
  // controllers, not stop at the node itself.
  NiPointer<NiNode> spSparkle = new NiNode;
  auto* pkSystem = new NiParticleSystem;
  spSparkle->AttachChild(pkSystem);
  auto* pkEmitter = new NiPSysEmitterCtlr;
  pkEmitter->SetTarget(pkSystem);
  m_kServices.SetParticleGeneration(spSparkle, false);
  EXPECT_FALSE(pkEmitter->GetActive());
  m_kServices.SetParticleGeneration(spSparkle, true);
  EXPECT_TRUE(pkEmitter->GetActive());
}

// A worker hangs objects under the group (as the add-unit workers do, which
// moves its child array) while the main thread detaches a sound from it.
TEST_F(WorldServiceHooksTest, DetachingAMapSoundKeepsClearOfTheWorkersChangingTheGroup) {
  QdSoundMan& kSounds = QdSoundMan::Instance();
  apptest::PlayingSound kPlaying({"waterfall"});
  QdWorld kWorld;
  NiPointer<NiNode> spRoot = new NiNode;
  ASSERT_TRUE(kWorld.InitNodeGroups(spRoot));
  ASSERT_TRUE(kWorld.AttachSound("waterfall", NiPoint3(1, 2, 3), 0.0f, 0.0f, 0.0f));
  // Atomic because the worker sets it while the main thread polls it.
  std::atomic<bool> bDone{false};
  std::thread kWorker([&kWorld, &bDone] {
    // Adding so many children makes the group's array grow and move again and again, giving a
    // detach that reads it without the lock many chances to go wrong.
    for (int32_t i = 0; i < 3000; ++i) kWorld.AttachToObjectGroup(QdWorld::OGT_PARTICLE, new NiNode, false);
    bDone = true;
  });
  while (!bDone) kWorld.DetachSound("waterfall");
  // Once the worker has ended, the group can be searched below without a lock.
  kWorker.join();
  EXPECT_EQ(ChildNamed(*kWorld.GetObjectGroup(QdWorld::OGT_PARTICLE), "waterfall"), nullptr);
  // The requests do not matter here; taking them leaves the recorder empty for the next test.
  SoundRequestRecorder::Take();
  kSounds.Release();
}

TEST_F(WorldServiceHooksTest, TheFloorAndTheControllersAreTheWorldsPhysics) {
  // An unlikely value, so that a search that fails to write its result is noticed.
  NiPoint3 kFloor(7, 7, 7);
  EXPECT_FALSE(m_kServices.FindFloor(NiPoint3(0, 0, 0), kFloor)) << "no world";
  PhysicsStandIn::Reset();
  ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  {
    QdWorld kWorld;
    kWorld.SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    kWorld.CreatePhysXScene();
    ASSERT_TRUE(kWorld.LoadPhysX(true));
    NxBoxShapeDesc kBox;
    // These are half sizes: the box reaches 5 each way from its centre at z = -45, so its top is
    // at -40.
    kBox.dimensions = NxVec3(5, 5, 5);
    NxActorDesc kDesc;
    kDesc.shapes.push_back(&kBox);
    kDesc.globalPose.t = NxVec3(0, 0, -45);  // its top 40 below the point
    kWorld.GetPhysXScene()->GetPhysXScene()->createActor(kDesc);
    ASSERT_TRUE(m_kServices.FindFloor(NiPoint3(0, 0, 0), kFloor));
    // The result lies 25 above the surface found: -40 + 25 = -15.
    EXPECT_FLOAT_EQ(kFloor.z, -15.0f) << "25 above the floor";
    kFloor = NiPoint3(7, 7, 7);
    // Starting from that result must give the same point again, or an object placed on the floor
    // would creep up or down with each search.
    ASSERT_TRUE(m_kServices.FindFloor(NiPoint3(0, 0, -15), kFloor)) << "a point standing on the floor";
    EXPECT_EQ(kFloor, NiPoint3(0, 0, -15));
    // The box spans x from -5 to 5, so nothing lies below x = 500.
    EXPECT_FALSE(m_kServices.FindFloor(NiPoint3(500, 0, 0), kFloor)) << "no floor there";
    // The recorder counts calls since its reset, so only the difference belongs to
    // UpdateControllers: one call of the service makes one call of the controller manager.
    const size_t uiBefore = PhysicsStandIn::Recorder().Count("NxControllerManager::updateControllers");
    m_kServices.UpdateControllers();
    EXPECT_EQ(PhysicsStandIn::Recorder().Count("NxControllerManager::updateControllers"), uiBefore + 1);
  }
  NiPhysXManager::GetPhysXManager()->Shutdown();
  PhysicsStandIn::Reset();
}

// Item 100 has a definition and a resource row of its own number; 102 and
// the first number past the resources only a resource row.
class ItemTableServices : public QdUIScriptServices {
 public:
  // Only item 100 has a definition, so item 102 tests the path that has to do without one.
  const CAbilObject* ItemDef(int32_t iItemNo) override { return iItemNo == 100 ? &m_kItem : nullptr; }
  bool ResourceRow(int32_t iNo, tagTblDefRes& kRow) override {
    if (iNo != 100 && iNo != 102 && iNo != 506504708) return false;
    kRow.resNo = iNo;
    // Row 100 holds 80 to 85 and row 102 holds 90 to 95, so the value found tells both which row
    // and which position was read.
    for (int32_t i = 0; i < 6; ++i) kRow.f4[i] = (iNo == 100 ? 80 : 90) + i;
    return true;
  }

 private:
  CAbilObject m_kItem;
};

TEST_F(WorldServiceHooksTest, AShineStoneIconIsTheFirstValueAfterTheCellsOfTheItemsResourceEntry) {
  ItemTableServices kTables;
  SetUIScriptServices(&kTables);
  int32_t iIcon = 0;
  ASSERT_TRUE(m_kServices.GetItemIcon(100, iIcon));
  // 82 is f4[2]: the two values before it, 80 and 81, are the cells.
  EXPECT_EQ(iIcon, 82);
  iIcon = 0;
  ASSERT_TRUE(m_kServices.GetItemIcon(102, iIcon)) << "the resource entry alone gives the icon";
  EXPECT_EQ(iIcon, 92);
  iIcon = 0;
  EXPECT_FALSE(m_kServices.GetItemIcon(101, iIcon)) << "no resource entry";
  EXPECT_FALSE(m_kServices.GetItemIcon(-1, iIcon));
  // The tables do offer a row for this number, so the refusal comes from the range check and not
  // from a missing row.
  EXPECT_FALSE(m_kServices.GetItemIcon(506504708, iIcon)) << "past the resource numbers";
  // A failed lookup leaves the caller's value alone; the 0 set before the three failing calls is
  // still there.
  EXPECT_EQ(iIcon, 0);
  // kTables is a local, so the global pointer is cleared before it ends.
  SetUIScriptServices(nullptr);
}

TEST_F(WorldServiceHooksTest, AWorldGetsItsDamageNumbersAtItsFirstFrameAndKeepsThem) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // A stub for the world's frame to call, since no real scripts are loaded. The lock ends with
    // this block, before the frames below run.
    lua_tinker::RunScriptString(kGuard.GetState(), "function UpdateWorld() return true end");
  }
  QdWorld kWorld;
  EXPECT_EQ(kWorld.GetDamageNumMan(), nullptr);
  // The manager is made by the first Update, not by the constructor; the second Update must find
  // it and not make another, which would lose the numbers on show.
  kWorld.Update(0.0f, 0.25f);
  QdDamageNumMan* pkNumbers = kWorld.GetDamageNumMan();
  ASSERT_NE(pkNumbers, nullptr);
  kWorld.Update(0.0f, 0.25f);
  EXPECT_EQ(kWorld.GetDamageNumMan(), pkNumbers);
  QdScriptState::Instance().Close();
}

// The map's weather is the environment manager's set: a level switches its
// kind on, level 0 fades every kind out, and the world's end takes the set.
TEST_F(WorldServiceHooksTest, TheWorldsWeatherIsASetOfTheEnvironmentManager) {
  QdEnvironmentMan& kMan = QdEnvironmentMan::Instance();
  kMan.Init();
  // The world holds its set by number, and each call looks the set up again. The pointers taken
  // below are only for checking.
  const int32_t iSet = m_kServices.CreateEnvironmentSet();
  QdEnvStateSet* pkSet = kMan.FindStateSet(iSet);
  ASSERT_NE(pkSet, nullptr);
  QdEnvElement* pkSnow = pkSet->FindElement(QdEnvElement::ENV_ELEMENT_SNOW);
  QdEnvElement* pkSakura = pkSet->FindElement(QdEnvElement::ENV_ELEMENT_SAKURA);
  ASSERT_NE(pkSnow, nullptr);
  ASSERT_NE(pkSakura, nullptr);
  m_kServices.SetEnvironmentLevel(iSet, 1, 1.0f, 0.0f, 5.0f);
  m_kServices.SetEnvironmentLevel(iSet, 2, 1.0f, 0.0f, 5.0f);
  // A level with intensity 0 that must not disturb the others: the snow is still at full strength
  // afterwards.
  m_kServices.SetEnvironmentLevel(iSet, 9, 0.0f, 0.0f, 5.0f);
  EXPECT_EQ(pkSnow->GetIntensity(), 1.0f);
  // Level 0 starts a fade of 2 seconds at time 5. At time 6 half of it has passed, so 1 - (6 - 5)
  // / 2 = 0.5 for both kinds; at time 7 it is over and the intensity is 0.
  m_kServices.SetEnvironmentLevel(iSet, 0, 0.0f, 2.0f, 5.0f);
  m_kServices.UpdateEnvironment(iSet, nullptr, 6.0f, 0.1f);
  EXPECT_FLOAT_EQ(pkSnow->GetIntensity(), 0.5f);
  EXPECT_FLOAT_EQ(pkSakura->GetIntensity(), 0.5f);
  m_kServices.UpdateEnvironment(iSet, nullptr, 7.0f, 0.1f);
  EXPECT_EQ(pkSnow->GetIntensity(), 0.0f);
  // The set's elements are last read above, because dropping the set ends the use of pkSet, pkSnow
  // and pkSakura.
  m_kServices.DropEnvironmentSet(iSet);
  EXPECT_EQ(kMan.FindStateSet(iSet), nullptr);
  kMan.Terminate();
}

}  // namespace
