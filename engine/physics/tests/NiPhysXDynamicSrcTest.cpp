// The dynamic source, which moves an actor only while a sequence blends its
// node with other animation, and the interpolator destination.
#include <gtest/gtest.h>

#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/physics/NiPhysXDynamicSrc.h"
#include "engine/physics/NiPhysXInterpolatorDest.h"
#include "engine/physics/tests/BlockBytes.h"
#include "engine/physics/tests/StandInSceneTest.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"

namespace {

// Two sequences on one bone, both active: the first holds blend entry 0, the
// second entry 1.
struct BlendedBone {
  BlendedBone() {
    root->SetName("Root");
    bone->SetName("Bone");
    root->AttachChild(bone);
    // The bone needs a transform controller of its own, because the tags below name their target
    // by object name and controller type. The bone is attached and the controller set before the
    // manager and its sequences are built on the tree.
    auto* own = new NiTransformController;
    own->SetTarget(bone);
    manager = new NiControllerManager(root, false);
    for (NiPointer<NiControllerSequence>* sequence : {&first, &second}) {
      *sequence = new NiControllerSequence(NiFixedString(sequence == &first ? "First" : "Second"), 0, 1);
      NiControllerSequence::TargetTag tag;
      tag.m_kObjectName = NiFixedString("Bone");
      tag.m_kControllerType = NiFixedString("NiTransformController");
      (*sequence)->AddInterpolator(new NiTransformInterpolator(NiQuatTransform::Identity()), tag);
      manager->AddSequence(*sequence);
    }
  }
  // Both sequences drive the same controller, so the blend interpolator found through the first
  // one also holds the entry of the second.
  NiBlendInterpolator* Blend() const { return first->GetItem(0).m_pkBlendInterp; }
  // The sequence must be active: its blend index names an entry only while it holds one. Activate
  // first, then set weights.
  void Weigh(const NiControllerSequence* sequence, float weight) {
    Blend()->SetWeight(weight, sequence->GetItem(0).m_ucBlendIndex);
  }

  NiPointer<NiNode> root = new NiNode;
  // A plain pointer: the root owns the bone from AttachChild on, so it is valid as long as root
  // is.
  NiNode* bone = new NiNode;
  NiPointer<NiControllerManager> manager;
  NiPointer<NiControllerSequence> first, second;
};

class DynamicSrcTest : public StandInSceneTest {
 protected:
  // The descriptions are locals linked by address, so they have to stay alive until createActor
  // returns.
  NxActor* Body(bool kinematic) {
    NxSphereShapeDesc sphere;
    NxBodyDesc body;
    body.mass = 1;
    if (kinematic) body.flags |= NX_BF_KINEMATIC;
    NxActorDesc desc;
    desc.body = &body;
    desc.shapes.push_back(&sphere);
    return scene->createActor(desc);
  }
  // Samples the node at x = 1 (time 1) then x = 2 (time 2).
  static void Sample(NiPhysXDynamicSrc& source, NiNode& node) {
    // The x value doubles as the sample time, so the node moves one unit per unit of time. Update
    // must run after SetTranslate, or the sample would read the old world position.
    NiTransform identity;
    identity.MakeIdentity();
    for (float x : {1.0f, 2.0f}) {
      node.SetTranslate(NiPoint3(x, 0, 0));
      node.Update(0.0f);
      source.SampleSceneGraph(x, identity, 1.0f, false);
    }
  }
};

// Rows one and two swap the roles: the source's own entry weighs 0 and the other one weighs 1 in
// both. Only where the other entry comes before the own one, entry 0 ahead of entry 1, does the
// actor move. So a weight somewhere else is not enough; the position of the entries counts too.
// The last row has no second entry at all.
TEST_F(DynamicSrcTest, MovesTheActorOnlyWhileAnotherEntryBlends) {
  struct Case {
    const char* name;
    bool second;  // the source's item is the second sequence's
    float firstWeight, secondWeight;
    bool active[2];
    bool moves;
  } cases[] = {
      {"own entry 0 at weight 0", false, 0.0f, 1.0f, {true, true}, false},
      {"an earlier entry with weight", true, 1.0f, 0.0f, {true, true}, true},
      {"only the own entry weighs", true, 0.0f, 1.0f, {true, true}, false},
      {"the own entry alone", false, 0.0f, 0.0f, {true, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlendedBone bone;
    for (int i = 0; i < 2; ++i)
      if (c.active[i]) (i ? bone.second : bone.first)->Activate(0, true, 1.0f, 0.0f, nullptr, false);
    bone.Weigh(bone.first, c.firstWeight);
    // A sequence that was not activated has no blend entry to weigh, so the last row skips this.
    if (c.active[1]) bone.Weigh(bone.second, c.secondWeight);
    NxActor* actor = Body(false);
    NiPointer<NiPhysXDynamicSrc> source =
        new NiPhysXDynamicSrc(bone.bone, actor, c.second ? bone.second : bone.first, 0);
    Sample(*source, *bone.bone);
    source->ApplyToActors(2.0f, 3.0f);
    // The later sample has x = 2, so an actor that is moved ends there; one that is left alone
    // stays at its starting 0.
    EXPECT_EQ(actor->getGlobalPosition().x, c.moves ? 2.0f : 0.0f);
  }
}

TEST_F(DynamicSrcTest, WithoutASequenceItMovesAndAKinematicActorGetsNoVelocity) {
  NiPointer<NiNode> node = new NiNode;
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic);
    NxActor* actor = Body(kinematic);
    // Without a sequence there is no blend to ask about, and the source moves its actor
    // unconditionally.
    NiPointer<NiPhysXDynamicSrc> source = new NiPhysXDynamicSrc(node, actor, nullptr, 0);
    Sample(*source, *node);
    source->ApplyToActors(2.0f, 3.0f);
    EXPECT_EQ(actor->getGlobalPosition().x, 2.0f);
    // From x = 1 at time 1 to x = 2 at time 2 is a velocity of 1. A kinematic actor gets the pose
    // but no velocity.
    EXPECT_EQ(actor->getLinearVelocity().x, kinematic ? 0.0f : 1.0f);
  }
}

TEST_F(DynamicSrcTest, AnItemIndexPastTheSequenceMovesNothing) {
  BlendedBone bone;
  bone.first->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  bone.second->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  NxActor* actor = Body(false);
  // The sequence has a single item, so index 5 finds none. The source must then leave the actor
  // alone without reading past the items.
  NiPointer<NiPhysXDynamicSrc> source = new NiPhysXDynamicSrc(bone.bone, actor, bone.second, 5);
  Sample(*source, *bone.bone);
  source->ApplyToActors(2.0f, 3.0f);
  EXPECT_EQ(actor->getGlobalPosition().x, 0.0f);
}

TEST(DynamicSrcStream, BlocksFollowTheLayout) {
  const vtest::Bytes dynamicSource = {
      0x01,                    // active
      0x00,                    // interpolate
      0x05, 0x00, 0x00, 0x00,  // source node: link 5
      0x07, 0x00, 0x00, 0x00,  // sequence: link 7
      0x03, 0x00, 0x00, 0x00,  // item index 3
  };
  NiPointer<NiPhysXDynamicSrc> source = new NiPhysXDynamicSrc;
  // Two flag bytes, two links and the item index make 14 bytes, and all of them must be consumed.
  EXPECT_EQ(LoadBlock(*source, dynamicSource), dynamicSource.size());
  EXPECT_TRUE(source->GetActive());
  EXPECT_FALSE(source->GetInterpolate());
  EXPECT_EQ(source->GetItemIndex(), 3u);
  // LoadBlock connects no objects to links 5 and 7, so the source still points at nothing and both
  // links are saved as 0xFFFFFFFF, the mark for none. The flags and the item index come back
  // unchanged.
  const vtest::Bytes savedSource = {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00};
  EXPECT_EQ(SaveBlock(*source), savedSource);

  const vtest::Bytes interpolatorDest = {
      0x00,                    // active
      0x01,                    // interpolate
      0x02, 0x00, 0x00, 0x00,  // interpolator: link 2
      0xFF, 0xFF, 0xFF, 0xFF,  // scene parent: none
  };
  NiPointer<NiPhysXInterpolatorDest> dest = new NiPhysXInterpolatorDest;
  EXPECT_EQ(LoadBlock(*dest, interpolatorDest), interpolatorDest.size());
  EXPECT_FALSE(dest->GetActive());
  EXPECT_TRUE(dest->GetInterpolate());
  // Link 2 is likewise left unconnected, so it too is saved as none.
  const vtest::Bytes savedDest = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(SaveBlock(*dest), savedDest);
}

TEST_F(DynamicSrcTest, TheDestinationGivesItsInterpolatorTheSampledPoseAndDropsItsKeys) {
  NiPointer<NiTransformData> data = new NiTransformData;
  auto* keys = new NiAnimationKey[1];
  // One position key is put in so that its removal can be seen below; data is shared with the
  // interpolator, which lets the test watch it from outside.
  data->ReplacePosKeys(keys, 1, NiAnimationKey::LINKEY);
  NiPointer<NiTransformInterpolator> interpolator = new NiTransformInterpolator(data);
  NxActor* actor = Body(false);
  NiPointer<NiNode> parent = new NiNode;
  NiPointer<NiPhysXInterpolatorDest> dest = new NiPhysXInterpolatorDest(interpolator, parent, actor, nullptr);
  // With interpolation on, a time between two samples gives a pose between them, which the last
  // check relies on.
  dest->SetInterpolate(true);
  EXPECT_EQ(dest->GetSceneGraphParent(), parent);
  NiTransform identity;
  identity.MakeIdentity();
  for (float x : {1.0f, 2.0f}) {
    NxMat34 pose;
    pose.t = NxVec3(x, 0, 0);
    actor->setGlobalPose(pose);
    dest->SampleActors(x, identity, 1.0f, false);
  }
  // Time 5 lies past the last sample, so the pose is held at x = 2 and not carried on to 5.
  dest->ApplyToSceneGraph(5.0f);
  EXPECT_EQ(interpolator->GetPoseValue().GetTranslate(), NiPoint3(2, 0, 0));
  // The keys have to go, as an interpolator that still had them would play them in place of the
  // pose it was given.
  EXPECT_EQ(data->GetPosKeys().GetNumKeys(), 0u);
  // Halfway between the samples at times 1 and 2, so x is 1.5. Going back in time is allowed, as
  // both samples are still held.
  dest->ApplyToSceneGraph(1.5f);
  EXPECT_FLOAT_EQ(interpolator->GetPoseValue().GetTranslate().x, 1.5f);
}

}  // namespace
