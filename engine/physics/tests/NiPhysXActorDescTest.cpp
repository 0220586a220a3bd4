/*
 * Checks how an actor description builds SDK descriptions, creates live actors, stores and
 * restores their states, and survives streaming. Shapes and bodies are loaded from hand-built
 * blocks through LoadBlock, so the helpers depend on the field order of those classes' load steps.
 * Tests that create an actor also remove it from the fixture's scene again.
 */
#include "engine/physics/NiPhysXActorDesc.h"

#include <gtest/gtest.h>

#include "engine/physics/tests/StandInSceneTest.h"
#include "engine/physics/tests/BlockBytes.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

class ActorDescTest : public StandInSceneTest {
 protected:
  // A shape description of the kind, loaded from its block.
  static NiPointer<NiPhysXShapeDesc> Shape(uint32_t kind) {
    // Follows NiPhysXShapeDesc::LoadFromStream field by field. Up to the groups mask this is 4 +
    // 48 + 4 + 4 + 12 + 4 + 16 = 92 bytes, and a sphere's radius makes it 96.
    vtest::Bytes b;
    vtest::PutU32(b, kind);
    for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}) PutF32(b, f);
    vtest::PutU32(b, 8);
    // Two 16-bit fields written as one 32-bit zero.
    vtest::PutU32(b, 0);  // group and material
    for (float f : {1.0f, -1.0f, -1.0f}) PutF32(b, f);
    vtest::PutU32(b, 0xFFFFFFFF);
    for (int i = 0; i < 4; ++i) vtest::PutU32(b, 0);
    // Only spheres get geometry here. A wheel needs none, but a box, capsule, plane or mesh kind
    // would need its own tail added.
    if (kind == NX_SHAPE_SPHERE) PutF32(b, 1.0f);
    NiPointer<NiPhysXShapeDesc> shape = new NiPhysXShapeDesc;
    LoadBlock(*shape, b);
    return shape;
  }
  // A body of mass 2 with no velocity states.
  static NiPointer<NiPhysXBodyDesc> Body(uint32_t flags = 0x900) {
    // The order must match the body description's load step: pose, then the mass values, with the
    // 2.0f as the mass, then the remaining settings.
    vtest::Bytes b;
    for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}) PutF32(b, f);
    for (float f : {1.0f, 1.0f, 1.0f, 2.0f}) PutF32(b, f);
    vtest::PutU32(b, 0);
    for (float f : {0.4f, 0.0f, 0.05f, -1.0f, 0.0f}) PutF32(b, f);
    vtest::PutU32(b, flags);
    PutF32(b, -1);
    PutF32(b, -1);
    vtest::PutU32(b, 4);
    NiPointer<NiPhysXBodyDesc> body = new NiPhysXBodyDesc;
    LoadBlock(*body, b);
    return body;
  }

};

TEST_F(ActorDescTest, BuildsTheSdkDescriptionOfAState) {
  NiPointer<NiPhysXActorDesc> actor = new NiPhysXActorDesc;
  // Density 5 is given on purpose along with a body that has mass, to show which of the two wins.
  actor->SetDescription("Crate", 5.0f, 0, 3, Body(), {Shape(NX_SHAPE_SPHERE), Shape(NX_SHAPE_WHEEL)});
  NxActorDesc desc;
  NxMat34 shifted;
  shifted.t = NxVec3(0, 0, 7);
  ASSERT_TRUE(actor->ToActorDesc(desc, 0, shifted, true));
  EXPECT_EQ(desc.density, 0.0f);  // the body has a mass
  EXPECT_EQ(desc.shapes.size(), 1u);  // the wheel is left out
  // The stored pose is at the origin, so the whole offset of 7 comes from the transform passed in.
  EXPECT_EQ(desc.globalPose.t, NxVec3(0, 0, 7));
  EXPECT_EQ(desc.group, 3);
  actor->ReleaseBuilt(desc);
  // SetDescription gives the actor state 0 only, so asking for state 1 must fail, and CreateActor
  // must return null for it as well.
  EXPECT_FALSE(actor->ToActorDesc(desc, 1, shifted, true));
  EXPECT_EQ(actor->CreateActor(*scene, 1, NxMat34(), true), nullptr);
  EXPECT_TRUE(actor->IsValid());
}

TEST_F(ActorDescTest, CapturesAndRestoresStatesOfLiveActors) {
  NiPointer<NiPhysXActorDesc> actor = new NiPhysXActorDesc;
  // Without a live actor there is nothing to capture: the call returns 0 and the count stays 0.
  EXPECT_EQ(actor->AddState(NxMat34()), 0u);
  EXPECT_EQ(actor->GetStateCount(), 0u);
  actor->SetDescription("Crate", 1.0f, 0, 0, Body(), {Shape(NX_SHAPE_SPHERE)});
  NxActor* live = actor->CreateActor(*scene, 0, NxMat34(), true);
  ASSERT_NE(live, nullptr);
  NxMat34 moved;
  moved.t = NxVec3(3, 0, 0);
  live->setGlobalPose(moved);
  // The return value is the new state's index: state 0 came from SetDescription, so the two
  // captures give 1 and 2 and a count of 3.
  EXPECT_EQ(actor->AddState(NxMat34()), 1u);
  EXPECT_EQ(actor->AddState(NxMat34()), 2u);
  EXPECT_EQ(actor->GetStateCount(), 3u);
  // The body began with no velocity states, so it holds only the two captured ones, one fewer than
  // the actor.
  EXPECT_EQ(actor->GetBodyDesc()->GetStateCount(), 2u);
  // State 0 still holds the pose at the origin, while states 1 and 2 were captured at (3, 0, 0).
  actor->RestoreState(0, NxMat34());
  EXPECT_EQ(live->getGlobalPosition(), NxVec3(0, 0, 0));
  actor->RemoveActor(*scene);
  EXPECT_EQ(actor->GetActor(), nullptr);
  EXPECT_EQ(scene->getNbActors(), 0u);
}

TEST_F(ActorDescTest, KinematicAndStaticActorsAreNotRestored) {
  for (bool kinematic : {true, false}) {
    NiPointer<NiPhysXActorDesc> actor = new NiPhysXActorDesc;
    // The first pass uses flags 0x980, the default 0x900 plus bit 0x80, for a kinematic body; the
    // second passes no body, which makes the actor static.
    actor->SetDescription("A", 1.0f, 0, 0, kinematic ? Body(0x980) : nullptr, {Shape(NX_SHAPE_SPHERE)});
    NxActor* live = actor->CreateActor(*scene, 0, NxMat34(), true);
    ASSERT_NE(live, nullptr);
    NxMat34 moved;
    moved.t = NxVec3(3, 0, 0);
    live->setGlobalPose(moved);
    actor->RestoreState(0, NxMat34());
    // The actor stays where it was moved, which shows that the restore skipped it. The streamed
    // flag tells which of the two passes failed.
    EXPECT_EQ(live->getGlobalPosition(), NxVec3(3, 0, 0)) << kinematic;
    actor->RemoveActor(*scene);
  }
}

TEST_F(ActorDescTest, EmptyDescriptionSurvivesAStreamRoundTrip) {
  NiPointer<NiPhysXActorDesc> actor = new NiPhysXActorDesc;
  NiPointer<NiObject> copy = actor->CloneByStreaming();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(actor->IsEqual(copy));
  // The null entry checks that an empty shape slot also survives saving and loading, and compares
  // as equal.
  actor->SetDescription("Full", 1.0f, 2, 3, Body(), {Shape(NX_SHAPE_SPHERE), nullptr});
  copy = actor->CloneByStreaming();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(actor->IsEqual(copy));
}

}  // namespace
