// The scene tools: a physics scene held for one thread, the static-node
// grid and the fog switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "client/world/scene/QdFogSwitch.h"
#include "client/world/scene/QdPhysicsSceneHolder.h"
#include "client/world/scene/QdStaticNodePartition.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsCall.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"
#include "testing/TempDir.h"

namespace {

// Each test makes its own scene, since some of them also look at the holder while it has none.
class PhysicsHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsStandIn::Reset();
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  }
  void TearDown() override {
    // The scene has to go before the SDK it was made from is shut down. The holder itself is
    // destroyed only after TearDown, which would be too late.
    holder.ReleaseScene();
    NiPhysXManager::GetPhysXManager()->Shutdown();
    PhysicsStandIn::Reset();
  }

  // The owner is the thread that builds the fixture, which is also the one that runs the test
  // body, so queries made directly in a test are answered.
  QdPhysicsSceneHolder holder{std::this_thread::get_id()};
};

TEST_F(PhysicsHolderTest, TimingTakesTheStepFromScaleAndRate) {
  ASSERT_TRUE(holder.CreateScene(true));
  // A scale of 0 comes back as 0.0001, so the step is 0.0001 / 60, tiny but not zero.
  holder.SetTiming(0.0f, 60.0f, 4, true);
  EXPECT_FLOAT_EQ(holder.GetTimeScale(), 0.0001f);
  EXPECT_FLOAT_EQ(holder.GetScene()->GetTimestep(), 0.0001f / 60.0f);
  EXPECT_TRUE(holder.GetScene()->TestFlag(NiPhysXScene::FIXED_TIMESTEP));
  // A rate of 0 has to give a step of 0; dividing the scale 2 by it would give infinity.
  holder.SetTiming(2.0f, 0.0f, 4, false);
  EXPECT_EQ(holder.GetScene()->GetTimestep(), 0.0f);
  EXPECT_EQ(holder.GetScene()->GetPhysXScene()->getGravity().z, -490.0f);
}

TEST_F(PhysicsHolderTest, StatisticsAreTheNamedBannerAndTheEndLine) {
  // The capture spans both dumps, so the last comparison holds all the text logged up to then.
  EngineLogCapture statistics(15);
  holder.DumpStatistics("tool");
  EXPECT_EQ(statistics.Text(), "") << "nothing without a scene";
  ASSERT_TRUE(holder.CreateScene(false));
  holder.DumpStatistics("tool");
  EXPECT_EQ(statistics.Text(),
            "\n\n--------------- tool Physx statistics ---------------\n"
            "--------------- physx statistics end ---------------\n\n");
}

TEST_F(PhysicsHolderTest, QueriesAnswerOnlyTheOwnerThread) {
  NxScene* pkScene = holder.CreateScene(false);
  ASSERT_TRUE(pkScene);
  NxPlaneShapeDesc kGround;
  kGround.normal = NxVec3(0, 0, 1);
  NxActorDesc kGroundDesc;
  // The actor descriptor keeps only the shape's address, so kGround must live until createActor
  // has run. Without a body the actor is static.
  kGroundDesc.shapes.push_back(&kGround);
  pkScene->createActor(kGroundDesc);
  NiPoint3 kImpact;
  ASSERT_TRUE(holder.RayImpact(NiPoint3(0, 0, 10), NiPoint3(0, 0, -1), 100.0f, kImpact));
  EXPECT_FLOAT_EQ(kImpact.z, 0.0f);
  // Starts as true, so the check fails unless the other thread really stores a refusal.
  bool bElsewhere = true;
  std::thread([&] {
    NiPoint3 kOther;
    // The result is false only if both calls refuse: GetQueryScene is asked once the ray has found
    // nothing. The join below keeps the captured locals alive and makes the write visible here.
    bElsewhere = holder.RayImpact(NiPoint3(0, 0, 10), NiPoint3(0, 0, -1), 100.0f, kOther) || holder.GetQueryScene();
  }).join();
  EXPECT_FALSE(bElsewhere);
}

// A ground plane with a ball of radius 1 at (5, 0, 1) in collision group 1.
TEST_F(PhysicsHolderTest, ShapeQueriesFindTheDynamicBall) {
  NxScene* pkScene = holder.CreateScene(false);
  ASSERT_TRUE(pkScene);
  NxPlaneShapeDesc kGround;
  kGround.normal = NxVec3(0, 0, 1);
  NxActorDesc kGroundDesc;
  kGroundDesc.shapes.push_back(&kGround);
  ASSERT_TRUE(pkScene->createActor(kGroundDesc));
  // The radius is left at the descriptor's default of 1, on which the hit at x = 4 below depends.
  NxSphereShapeDesc kBall;
  kBall.group = 1;
  // The body is what makes the ball dynamic; without one it would be static like the ground.
  NxBodyDesc kBody;
  kBody.mass = 1.0f;
  NxActorDesc kBallDesc;
  kBallDesc.shapes.push_back(&kBall);
  kBallDesc.body = &kBody;
  kBallDesc.globalPose.t = NxVec3(5, 0, 1);
  ASSERT_TRUE(pkScene->createActor(kBallDesc));

  NxShape* apkShapes[4] = {};
  // The ball spans x from 4 to 6, so a reach of 10 along x takes it in, while one of 3 ends a unit
  // short.
  EXPECT_EQ(holder.BoxQuery(NiPoint3(0, 0, 1), NiPoint3(1, 0, 0), 2.0f, 10.0f, 0xFFFFFFFF, 4, apkShapes), 1u);
  EXPECT_EQ(holder.BoxQuery(NiPoint3(0, 0, 1), NiPoint3(1, 0, 0), 2.0f, 3.0f, 0xFFFFFFFF, 4, apkShapes), 0u);
  // The sphere sits where the ray meets the static ground.
  EXPECT_EQ(holder.RaySphereQuery(NiPoint3(5, 0, 10), NiPoint3(0, 0, -1), 2.0f, 0xFFFFFFFF, 4, apkShapes), 1u);
  // This ray still meets the ground, but 45 units from the ball's centre, so the empty result
  // comes from the sphere's size and not from a missed ray.
  EXPECT_EQ(holder.RaySphereQuery(NiPoint3(50, 0, 10), NiPoint3(0, 0, -1), 2.0f, 0xFFFFFFFF, 4, apkShapes), 0u);

  // Group 0 asks for collision group 1.
  NiPoint3 kImpact, kShapePosition;
  const NxRaycastHit* pkHit =
      holder.RayShapeImpact(NiPoint3(0, 0, 1), NiPoint3(1, 0, 0), 100.0f, 0, kImpact, kShapePosition);
  ASSERT_TRUE(pkHit);
  // At height 1 the ray runs parallel to the ground and meets the ball first, on its near side at
  // 5 - 1 = 4. The shape position is the ball's centre instead.
  EXPECT_FLOAT_EQ(kImpact.x, 4.0f);
  EXPECT_EQ(kShapePosition, NiPoint3(5, 0, 1));
  // The same ray as before with another group, so only the group can be the reason for the miss.
  EXPECT_FALSE(holder.RayShapeImpact(NiPoint3(0, 0, 1), NiPoint3(1, 0, 0), 100.0f, 5, kImpact, kShapePosition));
}

// A step a non-blocking fetch left running is fetched by the next waiter,
// so releasing the scene does not spin for ever.
TEST_F(PhysicsHolderTest, WaitingForAStepNobodyFetchesEnds) {
  ASSERT_TRUE(holder.CreateScene(false));
  NiPhysXScene* pkScene = holder.GetScene();
  ASSERT_TRUE(pkScene->StepSimulation(1.0f, false));
  // Keeps the step unfinished for the non-blocking fetch, so it is still outstanding when
  // LockAndWait begins.
  PhysicsStandIn::Switches().stepNotReady = true;
  EXPECT_FALSE(pkScene->FetchStepResults(0.5f, false));
  EXPECT_TRUE(pkScene->IsSimulating());
  holder.LockAndWait();
  EXPECT_FALSE(pkScene->IsSimulating());
  holder.Unlock();
  // Unlock pairs with LockAndWait; a count above 0 would mean that stepping, fetching or waiting
  // had kept a lock on the SDK.
  EXPECT_EQ(NiPhysXManager::GetPhysXManager()->GetSDKLockCount(), 0u);
}

TEST_F(PhysicsHolderTest, SimulateStepsAndCountsTheStep) {
  ASSERT_TRUE(holder.CreateScene(false));
  int iBetween = 0;
  std::vector<PhysicsCall> kBefore;
  const QdStepTimer& kTimer = holder.Simulate(1.0f / 60.0f, [&] {
    ++iBetween;
    // The calls are copied inside the callback, because the recorder read after Simulate returns
    // could also hold calls made later.
    kBefore = PhysicsStandIn::Recorder().Calls();
  });
  EXPECT_EQ(iBetween, 1);
  // The controllers move on a finished step: simulated, then fetched blocking.
  auto kSimulate = std::find_if(kBefore.begin(), kBefore.end(),
                                [](const PhysicsCall& kCall) { return kCall.name == "NxScene::simulate"; });
  ASSERT_NE(kSimulate, kBefore.end());
  // The search starts at the simulate call, so an earlier fetch cannot pass for the one that ends
  // this step.
  auto kFetch = std::find_if(kSimulate, kBefore.end(),
                             [](const PhysicsCall& kCall) { return kCall.name == "NxScene::fetchResults"; });
  ASSERT_NE(kFetch, kBefore.end()) << "fetched after the simulation started";
  // Stops the test before values[1] is read if the call was recorded with fewer arguments.
  ASSERT_EQ(kFetch->values.size(), 2u);
  EXPECT_EQ(kFetch->values[1], 1.0f) << "the fetch blocks";
  EXPECT_EQ(kTimer.m_uiSteps, 1u);
  EXPECT_FALSE(holder.GetScene()->IsSimulating());
}

// A small triangle placed at the point, so that it has a bound.
NiAVObject* PlacedChild(float fX, float fY) {
  // The triangle reaches one unit from the point towards positive x and y, so its bound is not
  // centred on the point. The shape is returned as a raw pointer and the caller has to attach it.
  auto* pkChild = new NiTriShape(3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, nullptr, nullptr, nullptr, 0, 0, 1,
                                 new uint16_t[3]{0, 1, 2});
  pkChild->SetTranslate(NiPoint3(fX, fY, 0));
  return pkChild;
}

// The partition writes its cells to "debug.log" of the working folder: a
// fresh one, so that a run by hand from the checkout leaves nothing there.
class PartitionLogFolder {
 public:
  PartitionLogFolder() : m_kPrevious(std::filesystem::current_path()) { std::filesystem::current_path(m_kDir.Path()); }
  // The working folder is restored in the body, before the members are destroyed, so the process
  // has left the temporary folder when m_kDir goes.
  ~PartitionLogFolder() { std::filesystem::current_path(m_kPrevious); }
  // A copy would switch the working folder back a second time when it is destroyed.
  PartitionLogFolder(const PartitionLogFolder&) = delete;
  PartitionLogFolder& operator=(const PartitionLogFolder&) = delete;

  std::string Log() const { return vtest::ReadFile(m_kDir / "debug.log"); }

 private:
  vtest::TempDir m_kDir;
  std::filesystem::path m_kPrevious;
};

TEST(QdStaticNodePartition, ABorderPointGoesToTheLowerCell) {
  QdStaticNodePartition kPartition;
  PartitionLogFolder kFolder;
  // Minus one is no cell, so the zeros after the first call must have been written by FindCell.
  int32_t iColumn = -1, iRow = -1;
  // With cells of 100 counted from 0, the point lies on the border of cells 0 and 1 in both
  // directions, and the lower one wins.
  EXPECT_TRUE(kPartition.FindCell(iColumn, iRow, NiPoint3(100, 100, 0), 100, 100, 0, 0));
  EXPECT_EQ(iColumn, 0);
  EXPECT_EQ(iRow, 0);
  EXPECT_FALSE(kPartition.FindCell(iColumn, iRow, NiPoint3(5000, 50, 0), 100, 100, 0, 0));
  EXPECT_EQ(iColumn, 0);
  EXPECT_EQ(iRow, 0);
  EXPECT_EQ(kFolder.Log(), "========= ERROR =============== \n") << "the point outside the grid";
}

TEST(QdStaticNodePartition, CellsOfThreeDissolveAndCellsOfFourStay) {
  NiPointer<NiNode> spParent = new NiNode;
  NiPointer<NiNode> spRoot = new NiNode;
  spParent->AttachChild(spRoot);
  // Two lone corners, three together and four together, each group in a
  // cell of its own, and a "physx" object.
  spRoot->AttachChild(PlacedChild(-500, -500));
  spRoot->AttachChild(PlacedChild(500, 500));
  for (int i = 0; i < 3; ++i) spRoot->AttachChild(PlacedChild(-200, -450));
  for (int i = 0; i < 4; ++i) spRoot->AttachChild(PlacedChild(200, 450));
  // Nothing in the test holds a reference to this object, so the pointer must not be used once
  // Partition has run.
  NiAVObject* pkPhysX = PlacedChild(0, 0);
  pkPhysX->SetName("physx");
  spRoot->AttachChild(pkPhysX);
  // Partition puts the new root into spRoot; this second reference keeps the old one for the
  // checks below.
  NiPointer<NiNode> spOld = spRoot;
  QdStaticNodePartition kPartition;
  PartitionLogFolder kFolder;
  kPartition.Partition(spParent, spRoot);
  EXPECT_EQ(kFolder.Log().rfind("[BOUND] CENTER:", 0), 0u) << kFolder.Log();
  ASSERT_NE(spRoot, spOld);
  EXPECT_GE(kPartition.GetColumnCount(), 2);
  EXPECT_STREQ(spRoot->GetName(), "STATIC_NODE_ROOT");
  EXPECT_EQ(spRoot->GetParent(), spParent);
  EXPECT_EQ(spOld->GetParent(), spParent) << "the old root stays where it hangs";
  EXPECT_EQ(spOld->GetChildCount(), 0u);
  uint32_t uiCells = 0, uiLoose = 0;
  // The array may have empty slots, so the loop runs over the slots and skips the null ones
  // instead of trusting the child count.
  for (uint32_t i = 0; i < spRoot->GetArrayCount(); ++i) {
    NiAVObject* pkChild = spRoot->GetAt(i);
    if (!pkChild) continue;
    // Exists is asked first because a std::string must not be built from a null name.
    const bool bCell = pkChild->GetName().Exists() && std::string(pkChild->GetName()) == "STATIC_CHILD_NODE";
    (bCell ? uiCells : uiLoose) += 1;
    // The old root is empty by now as well, so the "physx" object is in neither of the two.
    EXPECT_STRNE(pkChild->GetName(), "physx");
  }
  // Of the ten children the four that lie together are under the one cell node, the two lone ones
  // and the three hang directly under the new root, and "physx" is gone.
  EXPECT_EQ(uiCells, 1u);
  EXPECT_EQ(uiLoose, 2u + 3u);
}

// Two children at these x positions: the partition must leave their root
// where and as it was.
void ExpectRootLeftAlone(float fFirstX, float fSecondX) {
  NiPointer<NiNode> spParent = new NiNode;
  NiPointer<NiNode> spRoot = new NiNode;
  spParent->AttachChild(spRoot);
  spRoot->AttachChild(PlacedChild(fFirstX, 0));
  spRoot->AttachChild(PlacedChild(fSecondX, 0));
  // Only the address is compared, so a raw pointer is enough.
  NiNode* pkOld = spRoot;
  QdStaticNodePartition kPartition;
  PartitionLogFolder kFolder;
  kPartition.Partition(spParent, spRoot);
  EXPECT_EQ(spRoot, pkOld);
  EXPECT_EQ(spRoot->GetChildCount(), 2u);
  // A second child would be a new root attached beside the old one.
  EXPECT_EQ(spParent->GetChildCount(), 1u);
}

// The triangles reach from x = -50 to 51, so the root is about 101 wide.
TEST(QdStaticNodePartition, ARootNarrowerThanAColumnStaysAsItIs) { ExpectRootLeftAlone(-50, 50); }

// Bounds from a file may be anything: a radius with no number, beyond the
// float range or too wide for the grid's child array leaves the root alone.
TEST(QdStaticNodePartition, ARootWithoutAUsableBoundStaysAsItIs) {
  const float fInfinity = std::numeric_limits<float>::infinity();
  // 1e30 fits a float but its square does not, the limit being about 3.4e38; 1e10 and 3e7 stay in
  // range even when squared, so they test the width alone.
  for (float fCoordinate : {fInfinity, -fInfinity, std::numeric_limits<float>::quiet_NaN(), 1e10f, 1e30f, 3e7f}) {
    // The expectations sit in the shared helper, so the trace is what tells which coordinate
    // failed.
    SCOPED_TRACE(fCoordinate);
    ExpectRootLeftAlone(0, fCoordinate);
  }
}

TEST(QdFogSwitch, EnablingMakesTheSharedFogOnceAndDisablingTurnsItOff) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spOwnFog = new NiNode;
  spOwnFog->AttachProperty(new NiFogProperty);
  QdFogSwitch kSwitch;
  kSwitch.AddObject(spOwnFog);
  kSwitch.Enable(spRoot, 3);
  // The test holds no reference: the switch has to keep the property alive through Disable for the
  // later comparisons.
  NiFogProperty* pkFog = kSwitch.GetFogProperty();
  ASSERT_TRUE(pkFog);
  EXPECT_EQ(spRoot->FindProperty(NiProperty::FOG), pkFog);
  EXPECT_TRUE(pkFog->GetFog());
  EXPECT_EQ(pkFog->GetFogEnd(), 40000.0f);
  EXPECT_EQ(kSwitch.GetEnabled(), 3);
  // A fog property on the object itself would override the one inherited from the root, so
  // enabling has to take it off.
  EXPECT_EQ(spOwnFog->FindProperty(NiProperty::FOG), nullptr);
  kSwitch.Disable(spRoot);
  EXPECT_FALSE(pkFog->GetFog());
  EXPECT_EQ(kSwitch.GetEnabled(), 0);
  kSwitch.Enable(spRoot, 1);
  // The same pointer shows that the second Enable reuses the property and only turns it on again.
  EXPECT_EQ(kSwitch.GetFogProperty(), pkFog);
  EXPECT_TRUE(pkFog->GetFog());
  EXPECT_TRUE(kSwitch.RemoveObject(spOwnFog));
  // The first removal took the object off the list, so the second finds nothing.
  EXPECT_FALSE(kSwitch.RemoveObject(spOwnFog));
}

}  // namespace
