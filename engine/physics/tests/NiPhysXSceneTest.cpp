#include "engine/physics/NiPhysXScene.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/tests/BlockBytes.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"

namespace {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsStandIn::Reset();
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  }
  void TearDown() override {
    // The scene holds an SDK scene, so it is let go while the SDK still exists.
    root = nullptr;
    NiPhysXManager::GetPhysXManager()->Shutdown();
    // Clears switches such as stepNotReady, which would otherwise reach the next test.
    PhysicsStandIn::Reset();
  }
  // A root scene with an SDK scene of its own.
  NiPhysXScene* MakeRoot() {
    // Replaces the root of an earlier call, so a pointer returned before is no longer kept alive
    // by the fixture. Tests that loop fetch a new one in each round.
    root = new NiPhysXScene;
    root->SetPhysicsScene(NiPhysXManager::GetPhysXManager()->GetPhysXSDK()->createScene(NxSceneDesc()));
    return root;
  }
  static float LastSimulated() {
    // Searches from the newest call backwards. The result -1 means that no step was recorded, as
    // the tests expect no negative step length.
    const auto& calls = PhysicsStandIn::Recorder().Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->name == "NxScene::simulate") return it->values[0];
    return -1;
  }
  // A snapshot of one static sphere actor with one state.
  static NiPhysXSceneDesc* Snapshot(NiPhysXActorDesc** actorOut = nullptr) {
    // Returned without a reference held here, so the caller has to pass it to an owner, as the
    // tests do with SetSnapshot.
    auto* desc = new NiPhysXSceneDesc;
    NiPointer<NiPhysXShapeDesc> sphere = new NiPhysXShapeDesc;
    sphere->FromSphereDesc(NxSphereShapeDesc());
    auto* actor = new NiPhysXActorDesc;
    actor->SetDescription("Rock", 0, 0, 0, nullptr, {sphere});
    desc->AddActor(actor);
    // A borrowed pointer: the actor lives as long as the snapshot that lists it.
    if (actorOut) *actorOut = actor;
    return desc;
  }

  NiPointer<NiPhysXScene> root;
};

TEST_F(SceneTest, FixedStepTargetsTheNextWholeStep) {
  NiPhysXScene* scene = MakeRoot();
  scene->SetFixedTimestep(true);
  ASSERT_TRUE(scene->StepSimulation(0.02f, false));
  // 0.02 s is 1.2 steps of 1/60 s, which rounds up to two steps, so the target is 2/60.
  EXPECT_FLOAT_EQ(scene->GetNextTime(), 2.0f / 60.0f);
  EXPECT_FLOAT_EQ(LastSimulated(), 2.0f / 60.0f);
  EXPECT_TRUE(scene->StepSimulation(0.05f, false));  // a step runs: nothing changes
  EXPECT_FLOAT_EQ(scene->GetNextTime(), 2.0f / 60.0f);
  EXPECT_TRUE(scene->FetchStepResults(0.02f, true));
  // The previous time becomes the step's target, not the 0.02 passed to the fetch.
  EXPECT_FLOAT_EQ(scene->GetPreviousTime(), 2.0f / 60.0f);
  // The scene already stands at this time, so there is nothing to simulate without force.
  EXPECT_FALSE(scene->StepSimulation(2.0f / 60.0f, false));
  EXPECT_TRUE(scene->StepSimulation(0.01f, true));  // forced earlier: a zero-length step
  EXPECT_EQ(LastSimulated(), 0.0f);
  // Ends the forced step, so that none is running at tear-down.
  scene->FetchStepResults(0, true);
}

// The step size comes from the file: one that is no positive number steps
// straight to the asked time, as without fixed steps.
TEST_F(SceneTest, AFixedStepOfNoSizeStepsToTheAskedTime) {
  // Infinity would pass a plain test for more than zero, and NaN fails every ordered comparison,
  // so both are tried beside zero and negative sizes.
  for (float step : {0.0f, -1.0f / 60.0f, std::numeric_limits<float>::infinity(),
                     -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(step);
    NiPhysXScene* scene = MakeRoot();
    scene->SetFixedTimestep(true);
    scene->SetTimestep(step);
    ASSERT_TRUE(scene->StepSimulation(0.02f, false));
    // With the default step this would be 2/60, as in the test above.
    EXPECT_FLOAT_EQ(scene->GetNextTime(), 0.02f);
    EXPECT_FLOAT_EQ(LastSimulated(), 0.02f);
    EXPECT_TRUE(scene->FetchStepResults(0.02f, true));
    EXPECT_FLOAT_EQ(scene->GetPreviousTime(), 0.02f);
    scene->ReleasePhysicsScene();
  }
}

TEST_F(SceneTest, PollingFetchWaitsUntilTheTargetTime) {
  NiPhysXScene* scene = MakeRoot();
  ASSERT_TRUE(scene->StepSimulation(1.0f, false));
  // Makes the SDK report the step as unfinished, so a fetch that only polls comes back with
  // nothing.
  PhysicsStandIn::Switches().stepNotReady = true;
  // 0.5 lies before the target of 1.0, so the fetch may give up and the step goes on running.
  EXPECT_FALSE(scene->FetchStepResults(0.5f, false));
  EXPECT_TRUE(scene->IsSimulating());
  EXPECT_TRUE(scene->FetchStepResults(1.0f, false));  // at the target time it blocks
  EXPECT_FALSE(scene->IsSimulating());
}

TEST_F(SceneTest, ChildScenesShareTheRootsSceneAndTime) {
  NiPhysXScene* scene = MakeRoot();
  NiPointer<NiPhysXScene> child = new NiPhysXScene;
  child->AttachToParent(scene, NxMat34());
  EXPECT_EQ(child->GetPhysXScene(), scene->GetPhysXScene());
  // A child never starts a step of its own; only the root's call below does.
  EXPECT_FALSE(child->StepSimulation(1.0f, false));
  scene->StepSimulation(1.0f, false);
  scene->FetchStepResults(1.0f, true);
  // The child was never fetched itself, so this time comes from the root.
  EXPECT_EQ(child->GetPreviousTime(), 1.0f);
  scene->DetachChild(child);
}

// A child's own sources are pushed by the root's step, when the child
// updates its sources; the root lists none of them.
TEST_F(SceneTest, TheRootsStepPushesAChildsSources) {
  struct Case {
    bool childUpdates;
    size_t moves;
  };
  for (const Case& c : {Case{true, 1u}, Case{false, 0u}}) {
    SCOPED_TRACE(c.childUpdates);
    NiPhysXScene* scene = MakeRoot();
    NiPointer<NiPhysXScene> child = new NiPhysXScene;
    child->AttachToParent(scene, NxMat34());
    NiPointer<NiNode> node = new NiNode(0);
    node->SetTranslate(NiPoint3(3, 0, 0));
    // Brings the node's world position up to date before the source samples it.
    node->Update(0.0f);
    NxSphereShapeDesc sphere;
    NxBodyDesc body;
    // The SDK takes moveGlobalPose only for kinematic actors.
    body.flags |= NX_BF_KINEMATIC;
    NxActorDesc desc;
    desc.body = &body;
    desc.shapes.push_back(&sphere);
    NiPointer<NiPhysXKinematicSrc> source =
        new NiPhysXKinematicSrc(node, scene->GetPhysXScene()->createActor(desc));
    child->AddSource(source);
    child->SetUpdateSources(c.childUpdates);
    scene->SetUpdateSources(true);
    child->ApplySources(0.5f, true);
    // Cleared after the direct call on the child, so only moves made by the root's step are
    // counted.
    PhysicsStandIn::Recorder().Clear();
    ASSERT_TRUE(scene->StepSimulation(1.0f, false));
    EXPECT_EQ(PhysicsStandIn::Recorder().Count("NxActor::moveGlobalPose"), c.moves);
    // The first recorded value is the x of the pose, which must be the node's 3. When no move is
    // expected the loop checks nothing.
    for (const auto& call : PhysicsStandIn::Recorder().Calls())
      if (call.name == "NxActor::moveGlobalPose") EXPECT_FLOAT_EQ(call.values[0], 3.0f);
    scene->FetchStepResults(1.0f, true);
    scene->DetachChild(child);
    scene->ReleasePhysicsScene();
  }
}

TEST_F(SceneTest, DetachingMovesTheLastChildIntoTheGap) {
  NiPhysXScene* scene = MakeRoot();
  NiPointer<NiPhysXScene> a = new NiPhysXScene, b = new NiPhysXScene, c = new NiPhysXScene;
  // The list needs elements of one plain pointer type, hence the spelled-out conversions.
  for (NiPhysXScene* child : {a.operator NiPhysXScene*(), b.operator NiPhysXScene*(), c.operator NiPhysXScene*()})
    child->AttachToParent(scene, NxMat34());
  EXPECT_EQ(scene->DetachChild(a), a);
  ASSERT_EQ(scene->GetChildCount(), 2u);
  // From a, b, c the last child c takes a's place, giving c, b. Child indices therefore do not
  // survive a detach.
  EXPECT_EQ(scene->GetChildAt(0), c);
  EXPECT_EQ(scene->GetChildAt(1), b);
  EXPECT_EQ(a->GetParent(), nullptr);
  // A child that is no longer attached gives null and changes nothing.
  EXPECT_EQ(scene->DetachChild(a), nullptr);
  scene->DetachChild(b);
  scene->DetachChild(c);
}

TEST_F(SceneTest, SourcesFillTheFirstEmptySlotAndDeleteEmptiesIt) {
  NiPhysXScene* scene = MakeRoot();
  NiPointer<NiPhysXKinematicSrc> a = new NiPhysXKinematicSrc, b = new NiPhysXKinematicSrc;
  EXPECT_EQ(scene->AddSource(a), 0);
  EXPECT_EQ(scene->AddSource(b), 1);
  EXPECT_EQ(scene->AddSource(nullptr), -1);
  EXPECT_TRUE(scene->DeleteSource(a));
  EXPECT_FALSE(scene->DeleteSource(a));
  // The slot stays behind empty, so b keeps index 1 and the next source added gets index 0.
  EXPECT_EQ(scene->GetSourceAt(0), nullptr);
  EXPECT_EQ(scene->AddSource(a), 0);
  // The result counts the sources reached, here a and b.
  EXPECT_EQ(scene->SetAllSourcesInterpolate(true), 2u);
  EXPECT_TRUE(b->GetInterpolate());
}

TEST_F(SceneTest, ReleasingTheSceneClearsTheSnapshotsLiveActors) {
  NiPointer<NiPhysXScene> scene = new NiPhysXScene;
  NiPhysXActorDesc* actor = nullptr;
  scene->SetSnapshot(Snapshot(&actor));
  // Makes the SDK scene itself, so this test needs no MakeRoot.
  ASSERT_TRUE(scene->BuildFromSnapshot(0));
  ASSERT_NE(scene->GetPhysXScene(), nullptr);
  EXPECT_NE(actor->GetActor(), nullptr);
  // The result is not the index to restore by: state 0 can be restored and state 1 is refused.
  EXPECT_EQ(scene->CaptureSnapshotState(), 1u);
  EXPECT_TRUE(scene->RestoreSnapshotState(0));
  EXPECT_FALSE(scene->RestoreSnapshotState(1));
  // No fetch follows, so the release below happens while a step is still running.
  scene->StepSimulation(1.0f, false);
  scene->ReleasePhysicsScene();
  EXPECT_EQ(scene->GetPhysXScene(), nullptr);
  EXPECT_EQ(actor->GetActor(), nullptr);
  EXPECT_EQ(scene->GetPreviousTime(), 0.0f);
}

TEST_F(SceneTest, OldFilesKeepTheDefaultTimestep) {
  NiPointer<NiPhysXScene> scene = new NiPhysXScene;
  scene->SetTimestep(0.5f);
  scene->SetKeepMeshData(true);
  vtest::Bytes current = SaveBlock(*scene);
  // The last 11 bytes are a four-byte timestep, a one-byte flag and six more bytes. The next line
  // puts those six back.
  vtest::Bytes old(current.begin(), current.end() - 11);  // without timestep and keep flag
  old.insert(old.end(), current.end() - 6, current.end());
  NiPointer<NiPhysXScene> loaded = new NiPhysXScene;
  EXPECT_EQ(LoadBlock(*loaded, old, 0x14020007), old.size());
  // The saved 0.5 is not in the old block, so the loaded scene keeps the value it was made with.
  EXPECT_EQ(loaded->GetTimestep(), 1.0f / 60.0f);
  NiPointer<NiPhysXScene> same = new NiPhysXScene;
  EXPECT_EQ(LoadBlock(*same, current), current.size());
  EXPECT_EQ(same->GetTimestep(), 0.5f);
  scene->SetSnapshot(Snapshot());
  NiPointer<NiObject> copy = scene->CloneByStreaming();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(scene->IsEqual(copy));
}

}  // namespace
