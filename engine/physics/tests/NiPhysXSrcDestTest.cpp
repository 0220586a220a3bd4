// Sources and destinations between scene-graph nodes and SDK actors.
#include <gtest/gtest.h>

#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiTransform.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"
#include "engine/physics/tests/StandInSceneTest.h"

namespace {

// Creates actors in the base fixture's scene. They go when the SDK is released at tear-down, so
// the tests do not release them.
class SrcDestTest : public StandInSceneTest {
 protected:
  NxActor* Actor(const NxVec3& position, bool kinematic = false) {
    // The actor description only points to the shape and the body, so both must live until
    // createActor returns.
    NxSphereShapeDesc sphere;
    NxBodyDesc body;
    body.mass = 1;
    // Needed for actors that a source moves, since the SDK allows moveGlobalPose only on kinematic
    // ones.
    if (kinematic) body.flags |= NX_BF_KINEMATIC;
    NxActorDesc desc;
    desc.globalPose.t = position;
    desc.body = &body;
    desc.shapes.push_back(&sphere);
    return scene->createActor(desc);
  }
  static NiTransform Identity() {
    NiTransform t;
    t.MakeIdentity();
    return t;
  }
  // The x of the last kinematic move recorded.
  static float LastMoveX() {
    const auto& calls = PhysicsStandIn::Recorder().Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->name == "NxActor::moveGlobalPose") return it->values[0];
    // No move was recorded; the tests expect no position of -1.
    return -1;
  }

};

TEST_F(SrcDestTest, SourceKeepsItsFirstSampleOfATimeUnlessForced) {
  NiPointer<NiNode> node = new NiNode(0);
  NiPointer<NiPhysXKinematicSrc> source = new NiPhysXKinematicSrc(node, nullptr);
  node->SetTranslate(NiPoint3(1, 0, 0));
  // The source samples the node's world position, which changes only with an update.
  node->Update(0.0f);
  source->SampleSceneGraph(1.0f, Identity(), 1.0f, false);
  node->SetTranslate(NiPoint3(2, 0, 0));
  node->Update(0.0f);
  // Time 1.0 has been sampled already, so the move to x = 2 is ignored and the pose stays at 1.
  source->SampleSceneGraph(1.0f, Identity(), 1.0f, false);
  EXPECT_EQ(source->GetNewerPose().t, NxVec3(1, 0, 0));
  source->SampleSceneGraph(1.0f, Identity(), 10.0f, true);
  // Force samples again, and the scale of 10 turns the node's 2 into 20.
  EXPECT_EQ(source->GetNewerPose().t, NxVec3(20, 0, 0));
  // A forced sample fills both poses, so no motion is left between them and the velocity is zero.
  EXPECT_EQ(source->GetOlderPose().t, NxVec3(20, 0, 0));
  NxVec3 linear, angular;
  source->EstimateVelocities(linear, angular);
  EXPECT_EQ(linear, NxVec3());
}

TEST_F(SrcDestTest, KinematicSourceExtrapolatesAndHoldsTheOlderPose) {
  NiPointer<NiNode> node = new NiNode(0);
  NiPointer<NiPhysXKinematicSrc> source = new NiPhysXKinematicSrc(node, Actor({0, 0, 0}, true));
  // Leaves the older pose at x = 1 for time 1 and the newer one at x = 2 for time 2.
  for (float t : {1.0f, 2.0f}) {
    node->SetTranslate(NiPoint3(t, 0, 0));
    node->Update(0.0f);
    source->SampleSceneGraph(t, Identity(), 1.0f, false);
  }
  source->ApplyToActors(0, 2.5f);
  EXPECT_EQ(LastMoveX(), 2.0f);  // not interpolating: the newer pose
  source->SetInterpolate(true);
  source->ApplyToActors(0, 2.5f);
  // Half a second past the newer sample, the motion goes on at 1 per second: 2 + 0.5 = 2.5.
  EXPECT_FLOAT_EQ(LastMoveX(), 2.5f);
  source->ApplyToActors(0, 0.5f);
  // A time before the older sample is not extrapolated backwards, which would give 0.5.
  EXPECT_EQ(LastMoveX(), 1.0f);
  NxVec3 linear, angular;
  source->EstimateVelocities(linear, angular);
  // One unit of distance between the samples over one second.
  EXPECT_EQ(linear, NxVec3(1, 0, 0));
}

TEST_F(SrcDestTest, TransformDestinationWritesOlderMidwayAndNewerPoses) {
  NxActor* actor = Actor({0, 0, 0});
  NiPointer<NiNode> target = new NiNode(0);
  NiPointer<NiPhysXTransformDest> dest = new NiPhysXTransformDest(target, actor, nullptr);
  dest->SetInterpolate(true);
  // Samples x = 2 at time 1 and x = 4 at time 2.
  for (float t : {1.0f, 2.0f}) {
    NxMat34 pose;
    pose.t = NxVec3(t * 2, 0, 0);
    actor->setGlobalPose(pose);
    dest->SampleActors(t, Identity(), 1.0f, false);
  }
  struct Case {
    float time, x;
  };
  // Halfway in time gives x = 3. At time 3 the newer pose is held at 4, where a kinematic source
  // would run on.
  for (const Case& c : {Case{1.0f, 2.0f}, Case{1.5f, 3.0f}, Case{3.0f, 4.0f}}) {
    dest->ApplyToSceneGraph(c.time);
    EXPECT_FLOAT_EQ(target->GetTranslate().x, c.x) << c.time;
  }
}

TEST_F(SrcDestTest, DestinationsSampleRelativeToParentActorOrParentNode) {
  NxActor* actor = Actor({5, 0, 0});
  NxActor* parent = Actor({2, 0, 0});
  NiPointer<NiNode> target = new NiNode(0);
  NiPointer<NiPhysXTransformDest> relative = new NiPhysXTransformDest(target, actor, parent);
  NiTransform shifted = Identity();
  shifted.m_Translate = NiPoint3(100, 0, 0);
  relative->SampleActors(1.0f, shifted, 1.0f, false);
  // The actor's 5 less the parent's 2. The shift of 100 has no effect, because a parent actor sets
  // the frame.
  EXPECT_EQ(relative->GetNewerTranslation(), NiPoint3(3, 0, 0));

  NiPointer<NiNode> parentNode = new NiNode(1);
  parentNode->SetScale(2.0f);
  parentNode->AttachChild(target);
  // The parent's world scale must be current before the sample divides by it.
  parentNode->Update(0.0f);
  NiPointer<NiPhysXTransformDest> scaled = new NiPhysXTransformDest(target, actor, nullptr);
  scaled->SampleActors(1.0f, Identity(), 1.0f, false);
  // Without a parent actor the target's parent node sets the frame, so 5 becomes 5 / 2 = 2.5.
  EXPECT_EQ(scaled->GetNewerTranslation(), NiPoint3(2.5f, 0, 0));
}

// A destination that skips sleeping actors.
struct SleepSkippingDest : NiPhysXTransformDest {
  // The target is null, so this type serves for sampling only and the test never applies it to a
  // scene graph.
  explicit SleepSkippingDest(NxActor* actor) : NiPhysXTransformDest(nullptr, actor, nullptr) { m_sleepSkip = true; }
};

TEST_F(SrcDestTest, SleepingActorIsSampledOnceWhenSkipping) {
  NxActor* actor = Actor({1, 0, 0});
  NiPointer<NiPhysXTransformDest> dest = new SleepSkippingDest(actor);
  actor->putToSleep();
  // The first sample is taken although the actor sleeps, so the destination has a pose to hold.
  dest->SampleActors(1.0f, Identity(), 1.0f, false);
  dest->SampleActors(2.0f, Identity(), 1.0f, false);
  // The sample at 2.0 was skipped, so the newer time stays at 1.0 until the actor wakes.
  EXPECT_EQ(dest->GetNewerTime(), 1.0f);
  actor->wakeUp();
  dest->SampleActors(3.0f, Identity(), 1.0f, false);
  EXPECT_EQ(dest->GetNewerTime(), 3.0f);
}

}  // namespace

namespace {

TEST(SrcDestStream, FlagsAndNodesSurviveAStreamRoundTrip) {
  // The source holds its node without a reference: the scene graph (here the
  // stream's top-level objects) keeps the node alive.
  NiPointer<NiNode> node = new NiNode(0);
  node->SetName("Door");
  NiPointer<NiPhysXKinematicSrc> source = new NiPhysXKinematicSrc(node, nullptr);
  source->SetInterpolate(true);
  NiNIFStream out;
  // The order of insertion sets the indices used after loading: 0 for the node and 1 for the
  // source.
  out.InsertObject(node);
  out.InsertObject(source);
  char* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(out.Save(buffer, size));
  NiNIFStream in;
  bool loaded = in.Load(buffer, size);
  // The buffer comes from Save and belongs to the caller. Freeing it before the assertion releases
  // it even when loading fails.
  NiMemFree(buffer);
  ASSERT_TRUE(loaded);
  ASSERT_EQ(in.GetObjectCount(), 2u);
  EXPECT_TRUE(source->IsEqual(in.GetObjectAt(1)));
  auto* copy = static_cast<NiPhysXKinematicSrc*>(in.GetObjectAt(1));
  EXPECT_TRUE(copy->GetInterpolate());
  // The link must lead to the loaded node, not to the original one.
  EXPECT_EQ(copy->GetSource(), in.GetObjectAt(0));
}

}  // namespace
