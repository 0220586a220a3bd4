/*
 * Builds small scene trees and checks what passes between a node and its children: transforms,
 * tints and property states go down the tree, bounds are merged on the way back up. A node owns
 * its children through counted references, while a child's link to its parent is cleared when
 * either side lets go. Children sit in numbered slots that may be empty, and several tests depend
 * on which slots remain. World values are stale until an update runs, so the tests set local
 * values first, then update, then compare.
 */
#include "engine/scene/NiNode.h"

#include <gtest/gtest.h>

#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/system/NiMath.h"
#include "engine/system/tests/MathTestSupport.h"

namespace {

using scenetest::AlphaProperty;
using scenetest::Collider;
using scenetest::Leaf;
using scenetest::MaterialProperty;
using scenetest::Slider;
using scenetest::Ticker;

NiPointer<NiNode> Node(const char* pcName = nullptr) {
  NiPointer<NiNode> spNode(new NiNode);
  if (pcName) spNode->SetName(pcName);
  return spNode;
}

NiPointer<Leaf> MakeLeaf(const char* pcName = nullptr, float fRadius = 0.0f) {
  NiPointer<Leaf> spLeaf(new Leaf);
  if (pcName) spLeaf->SetName(pcName);
  spLeaf->m_kModelBound.m_fRadius = fRadius;
  return spLeaf;
}

// Empty slots are kept as null pointers, so a comparison checks positions and array length as well
// as the children.
std::vector<NiAVObject*> Slots(const NiNode& kNode) {
  std::vector<NiAVObject*> kSlots;
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) kSlots.push_back(kNode.GetAt(i));
  return kSlots;
}

TEST(NiNode, RootWorldTransformIsItsLocalOne) {
  NiPointer<NiNode> spRoot = Node();
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutY(0.3f);
  spRoot->SetRotate(kTurn);
  spRoot->SetTranslate(NiPoint3(1, 2, 3));
  // The setter stores the magnitude, so -2 becomes 2.
  spRoot->SetScale(-2.0f);
  EXPECT_EQ(spRoot->GetScale(), 2.0f);
  spRoot->Update(0.0f);
  EXPECT_EQ(spRoot->GetWorldTransform(), spRoot->GetLocalTransform());
}

TEST(NiNode, AWholeLocalTransformKeepsItsScalePositive) {
  NiPointer<NiNode> spRoot = Node();
  NiTransform kLocal;
  kLocal.MakeIdentity();
  kLocal.m_Translate = NiPoint3(4, 5, 6);
  kLocal.m_fScale = -3.0f;
  // The sign of the scale is dropped on this path as well, not just in SetScale.
  spRoot->SetLocalTransform(kLocal);
  EXPECT_EQ(spRoot->GetTranslate(), NiPoint3(4, 5, 6));
  EXPECT_EQ(spRoot->GetScale(), 3.0f);
  spRoot->Update(0.0f);
  EXPECT_EQ(spRoot->GetWorldTranslate(), NiPoint3(4, 5, 6));
  EXPECT_EQ(spRoot->GetWorldScale(), 3.0f);
}

TEST(NiNode, WorldTransformsComposeDownTheTree) {
  NiPointer<NiNode> spRoot = Node();
  spRoot->SetScale(2.0f);
  spRoot->SetTranslate(NiPoint3(10, 0, 0));
  NiPointer<NiNode> spChild = Node();
  spChild->SetTranslate(NiPoint3(1, 0, 0));
  spChild->SetScale(3.0f);
  spRoot->AttachChild(spChild);
  spRoot->Update(0.0f);
  // The child's offset is scaled by the root and then shifted: 10 + 2 x 1 = 12. The scales
  // multiply to 2 x 3 = 6.
  EXPECT_EQ(spChild->GetWorldTranslate(), NiPoint3(12, 0, 0));
  EXPECT_EQ(spChild->GetWorldScale(), 6.0f);

  // A quarter turn of the middle node turns the grandchild's offset.
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(NI_HALF_PI);
  spChild->SetRotate(kTurn);
  NiPointer<Leaf> spLeaf = MakeLeaf();
  spLeaf->SetTranslate(NiPoint3(1, 0, 0));
  spChild->AttachChild(spLeaf);
  spRoot->Update(0.0f);
  // SetRotationAboutZ with a positive quarter turn takes +x to -y, so the offset (1,0,0) becomes
  // (0,-6,0) at scale 6 and is added to (12,0,0).
  EXPECT_TRUE(PointNear(spLeaf->GetWorldTranslate(), {12, -6, 0}, 1e-5f));
  EXPECT_EQ(spLeaf->GetWorldScale(), 6.0f);
  // A tolerance of zero is possible because the root is not rotated and the scale is kept apart
  // from the matrix.
  EXPECT_TRUE(MatrixNear(spLeaf->GetWorldRotate(), kTurn, 0.0f));

  // Bounds go the same way: the leaf's centre (1,0,0) lands at
  // (12,-6,0) + 6 R (1,0,0), its radius scaled by 6; a second leaf at
  // (10,0,0) + 2 (1,-2,0) with radius 2 x 0.5. The root's sphere reaches
  // from y = -15 to y = -3.
  spLeaf->m_kModelBound = NiBound{{1, 0, 0}, 0.5f};
  NiPointer<Leaf> spFoot = MakeLeaf("foot", 0.5f);
  spFoot->SetTranslate(NiPoint3(1, -2, 0));
  spRoot->AttachChild(spFoot);
  spRoot->Update(0.0f);
  EXPECT_TRUE(PointNear(spLeaf->GetWorldBound().m_kCenter, {12, -12, 0}, 1e-5f));
  EXPECT_FLOAT_EQ(spLeaf->GetWorldBound().m_fRadius, 3.0f);
  EXPECT_TRUE(PointNear(spChild->GetWorldBound().m_kCenter, {12, -12, 0}, 1e-5f));
  EXPECT_EQ(spFoot->GetWorldBound(), (NiBound{{12, -4, 0}, 1.0f}));
  EXPECT_TRUE(PointNear(spRoot->GetWorldBound().m_kCenter, {12, -9, 0}, 1e-5f));
  EXPECT_FLOAT_EQ(spRoot->GetWorldBound().m_fRadius, 6.0f);
}

TEST(NiNode, BoundsMergeUpToTheRoot) {
  NiPointer<NiNode> spRoot = Node();
  NiPointer<NiNode> spMiddle = Node();
  NiPointer<Leaf> spLeft = MakeLeaf("left", 1.0f), spRight = MakeLeaf("right", 1.0f), spEmpty = MakeLeaf();
  spLeft->SetTranslate(NiPoint3(-3, 0, 0));
  spRight->SetTranslate(NiPoint3(3, 0, 0));
  spRoot->AttachChild(spMiddle);
  spMiddle->AttachChild(spLeft);
  spMiddle->AttachChild(spEmpty);
  spMiddle->AttachChild(spRight);
  spRoot->Update(0.0f);
  // The spheres cover x from -4 to -2 and from 2 to 4, so together they span -4 to 4: centre 0,
  // radius 4.
  EXPECT_EQ(spMiddle->GetWorldBound(), (NiBound{{0, 0, 0}, 4.0f}));
  EXPECT_EQ(spRoot->GetWorldBound(), spMiddle->GetWorldBound());

  // Updating one leaf refreshes its ancestors' bounds.
  spRight->SetTranslate(NiPoint3(9, 0, 0));
  spRight->Update(0.0f);
  // The right leaf now spans 8 to 10, which makes the whole range -4 to 10: centre 3, radius 7.
  EXPECT_EQ(spRoot->GetWorldBound(), (NiBound{{3, 0, 0}, 7.0f}));

  NiPointer<NiNode> spHollow = Node();
  spHollow->AttachChild(MakeLeaf());
  spHollow->Update(0.0f);
  EXPECT_EQ(spHollow->GetWorldBound().m_fRadius, 0.0f);
  EXPECT_EQ(scenetest::DebugLines(*spHollow).back(), "m_bVisual = false");
}

TEST(NiNode, WorldTintMultipliesDown) {
  NiPointer<NiNode> spRoot = Node();
  spRoot->SetTintColor(NiColorA(0.5f, 1, 1, 1));
  NiPointer<Leaf> spLeaf = MakeLeaf();
  spLeaf->SetTintColor(NiColorA(0.5f, 0.25f, 1, 0));
  spRoot->AttachChild(spLeaf);
  spRoot->Update(0.0f);
  // Channels multiply one by one: 0.5 x 0.5, 1 x 0.25, 1 x 1 and 1 x 0.
  EXPECT_EQ(spLeaf->GetWorldTint(), NiColorA(0.25f, 0.25f, 1, 0));
  EXPECT_EQ(Node()->GetLocalTint(), NiColorA(1, 1, 1, 1));
  // A leaf starts with a tint of zeros, unlike a node, so its world tint is zero as well until a
  // local one is set.
  EXPECT_EQ(MakeLeaf()->GetLocalTint(), NiColorA(0, 0, 0, 0));
}

TEST(NiNode, FindByNameSearchesDepthFirst) {
  NiPointer<NiNode> spRoot = Node("Scene Root");
  NiPointer<NiNode> spArm = Node("Arm");
  NiPointer<Leaf> spHand = MakeLeaf("Hand");
  NiPointer<Leaf> spOtherHand = MakeLeaf("hand");
  spRoot->AttachChild(spArm);
  spRoot->AttachChild(spOtherHand);
  spArm->AttachChild(spHand);
  EXPECT_EQ(spRoot->FindByName(NiFixedString("Hand")), spHand);
  EXPECT_EQ(spRoot->FindByName(NiFixedString("HAND")), spHand);  // pre-order: under Arm first
  // The search starts with the node it is called on, and case is ignored.
  EXPECT_EQ(spRoot->FindByName(NiFixedString("scene root")), spRoot);
  EXPECT_EQ(spRoot->FindByName(NiFixedString("Leg")), nullptr);
  EXPECT_EQ(spRoot->FindByName(NiFixedString()), nullptr);
}

TEST(NiNode, AttachingMovesChildrenBetweenNodes) {
  NiPointer<NiNode> spFirst = Node(), spSecond = Node();
  NiPointer<Leaf> spA = MakeLeaf(), spB = MakeLeaf(), spC = MakeLeaf();
  spFirst->AttachChild(spA);
  spFirst->AttachChild(spB);
  spFirst->AttachChild(spC);
  spSecond->AttachChild(spB);
  // Leaving a middle slot makes a hole, so the later children keep their indices.
  EXPECT_EQ(Slots(*spFirst), (std::vector<NiAVObject*>{spA, nullptr, spC}));
  EXPECT_EQ(spB->GetParent(), spSecond);
  spSecond->AttachChild(spC);
  // Leaving the last slot shortens the array by one; the older hole before it stays, although it
  // is now at the end.
  EXPECT_EQ(Slots(*spFirst), (std::vector<NiAVObject*>{spA, nullptr}));
  EXPECT_EQ(spB->GetRefCount(), 2u);
}

// An attached child is first taken out of its old slot, even when the parent stays the same, and
// the new slot is chosen afterwards. Without the second argument the child goes behind the last
// slot; with true it takes the lowest hole.
TEST(NiNode, ReattachingToTheSameNode) {
  NiPointer<NiNode> spNode = Node();
  NiPointer<Leaf> spA = MakeLeaf(), spB = MakeLeaf(), spC = MakeLeaf();
  spNode->AttachChild(spA);
  spNode->AttachChild(spB);
  spNode->AttachChild(spC);
  spNode->AttachChild(spB);  // from the middle: behind the last slot
  EXPECT_EQ(Slots(*spNode), (std::vector<NiAVObject*>{spA, nullptr, spC, spB}));
  spNode->AttachChild(spB);  // from the last slot: back to the same index
  EXPECT_EQ(Slots(*spNode), (std::vector<NiAVObject*>{spA, nullptr, spC, spB}));
  spNode->AttachChild(spA, true);  // leaves slot 0 and takes the lowest hole: slot 0
  EXPECT_EQ(Slots(*spNode), (std::vector<NiAVObject*>{spA, nullptr, spC, spB}));
  NiPointer<Leaf> spD = MakeLeaf();
  spNode->AttachChild(spD, true);
  EXPECT_EQ(Slots(*spNode), (std::vector<NiAVObject*>{spA, spD, spC, spB}));
  NiPointer<Leaf> spE = MakeLeaf();
  spNode->AttachChild(spE, true);  // no hole: appended
  EXPECT_EQ(spNode->GetAt(4), spE);
}

TEST(NiNode, DetachingAndSetting) {
  NiPointer<NiNode> spNode = Node();
  NiPointer<Leaf> spA = MakeLeaf(), spB = MakeLeaf(), spC = MakeLeaf();
  spNode->AttachChild(spA);
  spNode->AttachChild(spB);
  spNode->AttachChild(spC);
  EXPECT_EQ(spNode->DetachChild(spB), spB);
  // Detaching from the middle empties the slot but keeps the length; detaching the last slot below
  // takes the length from 3 to 2.
  EXPECT_EQ(spNode->GetArrayCount(), 3u);
  EXPECT_EQ(spB->GetParent(), nullptr);
  EXPECT_EQ(spNode->DetachChild(spB), nullptr);
  EXPECT_EQ(spNode->DetachAt(2), spC);
  EXPECT_EQ(spNode->GetArrayCount(), 2u);
  EXPECT_EQ(spNode->DetachAt(1), nullptr);
  EXPECT_EQ(spNode->DetachAt(7), nullptr);

  // Setting past the end grows the array to six slots, with nulls in between, and returns null
  // because nothing was replaced.
  EXPECT_EQ(spNode->SetAt(5, spB), nullptr);
  EXPECT_EQ(Slots(*spNode), (std::vector<NiAVObject*>{spA, nullptr, nullptr, nullptr, nullptr, spB}));
  EXPECT_EQ(spB->GetParent(), spNode);
  // The occupant pushed out is returned with its parent link cleared.
  EXPECT_EQ(spNode->SetAt(0, spC), spA);
  EXPECT_EQ(spA->GetParent(), nullptr);
  EXPECT_EQ(spC->GetParent(), spNode);
  EXPECT_EQ(spNode->GetAt(0), spC);
  EXPECT_EQ(spNode->GetAt(6), nullptr);
}

TEST(NiNode, CompactingKeepsTheChildrenInOrder) {
  NiPointer<NiNode> spNode = Node();
  NiPointer<Leaf> spA = MakeLeaf(), spB = MakeLeaf();
  spNode->SetAt(1, spA);
  spNode->SetAt(4, spB);
  spNode->CompactChildArray();
  EXPECT_EQ(Slots(*spNode), (std::vector<NiAVObject*>{spA, spB}));
  EXPECT_EQ(spA->GetParent(), spNode);
  // Moving between slots must neither add nor lose a reference: one is the local pointer, one the
  // node's.
  EXPECT_EQ(spA->GetRefCount(), 2u);
  spNode->AttachChild(MakeLeaf());
  // The next free slot was moved down with the children, so the new leaf lands at index 2.
  EXPECT_EQ(spNode->GetArrayCount(), 3u);
}

TEST(NiNode, DestroyingANodeLeavesSurvivingChildrenUnparented) {
  NiPointer<Leaf> spLeaf = MakeLeaf();
  uint32_t uiLive = NiRefObject::GetLiveObjectCount();
  {
    NiPointer<NiNode> spNode = Node();
    spNode->AttachChild(spLeaf);
    spNode->AttachChild(MakeLeaf());
    // The two new objects are the node and the leaf that has no owner but the node.
    EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLive + 2);
  }
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLive);
  // The parent link is not a counted reference, so it would dangle if the dying node did not clear
  // it.
  EXPECT_EQ(spLeaf->GetParent(), nullptr);
  EXPECT_EQ(spLeaf->GetRefCount(), 1u);
}

TEST(NiNode, LeavingTheOnlyOwnerIsSafe) {
  NiPointer<NiNode> spNode = Node();
  uint32_t uiLive = NiRefObject::GetLiveObjectCount();
  spNode->AttachChild(new Leaf);
  // The node held the only reference; the child outlives its own detach.
  spNode->GetAt(0)->SetParentNode(nullptr);
  EXPECT_EQ(spNode->GetArrayCount(), 0u);
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLive);
}

TEST(NiNode, ControllersRunOnlyWhenAsked) {
  NiPointer<NiNode> spRoot = Node();
  NiPointer<Leaf> spLeaf = MakeLeaf();
  spRoot->AttachChild(spLeaf);
  NiPointer<Ticker> spOwn(new Ticker), spChild(new Ticker), spOnProperty(new Ticker);
  spOwn->SetTarget(spRoot);
  spChild->SetTarget(spLeaf);
  NiPointer<AlphaProperty> spAlpha(new AlphaProperty);
  spOnProperty->SetTarget(spAlpha);
  spLeaf->AttachProperty(spAlpha);

  // The false argument keeps controllers from running during the update, wherever they sit: on the
  // node, on a child or on a child's property.
  spRoot->Update(1.0f, false);
  EXPECT_EQ(spOwn->m_iUpdates + spChild->m_iUpdates + spOnProperty->m_iUpdates, 0);
  spRoot->Update(1.0f);
  EXPECT_EQ(spOwn->m_iUpdates, 1);
  EXPECT_EQ(spChild->m_iUpdates, 1);
  EXPECT_EQ(spOnProperty->m_iUpdates, 1);
  spRoot->RunControllers(2.0f);
  EXPECT_EQ(spOnProperty->m_iUpdates, 2);

  for (Ticker* pkTicker : {static_cast<Ticker*>(spOwn), static_cast<Ticker*>(spChild), static_cast<Ticker*>(spOnProperty)}) {
    pkTicker->SetAnimType(NiTimeController::APP_INIT);
  }
  NiTimeController::StopAnimations(spRoot);
  EXPECT_FALSE(spOnProperty->GetActive());
  NiTimeController::StartAnimations(spRoot, 4.0f);
  EXPECT_TRUE(spChild->GetActive());
  EXPECT_EQ(spOnProperty->GetStartTime(), 4.0f);
  EXPECT_EQ(spOwn->GetStartTime(), 4.0f);
}

TEST(NiNode, SelectiveFlagsAndSelectedUpdate) {
  NiPointer<NiNode> spRoot = Node();
  NiPointer<NiNode> spStill = Node();
  NiPointer<NiNode> spMoving = Node();
  NiPointer<Leaf> spRider = MakeLeaf(nullptr, 1.0f);
  spRoot->AttachChild(spStill);
  spRoot->AttachChild(spMoving);
  spMoving->AttachChild(spRider);
  spStill->AttachChild(MakeLeaf(nullptr, 1.0f));
  NiPointer<Slider> spSlider(new Slider);
  spSlider->SetLoKeyTime(0.0f);
  spSlider->SetHiKeyTime(100.0f);
  spSlider->SetTarget(spMoving);

  // Both results start with the opposite of what is expected, so the call has to write them.
  bool bSelective = false, bRigid = true;
  spRoot->ComputeSelectiveFlags(bSelective, false, bRigid);
  EXPECT_TRUE(bSelective);
  EXPECT_FALSE(bRigid);
  // The moving node reports itself not rigid but keeps the rigid bit of its
  // subtree, so its parent updates it as a rigid body.
  EXPECT_EQ(spMoving->GetFlags() & 0x001E, 0x0016);
  // 0x0016 combines 0x0002, 0x0004 and 0x0010. The rider has no controller of its own, yet carries
  // the same bits as the node that moves it.
  EXPECT_EQ(spRider->GetFlags() & 0x001E, 0x0016);
  // No controller sits in this branch, so its bit 0x0002 stays clear; the root above both branches
  // has that bit alone.
  EXPECT_EQ(spStill->GetFlags() & 0x0002, 0);
  EXPECT_EQ(spRoot->GetFlags() & 0x001E, 0x0002);

  spRoot->Update(0.0f, false);
  // The full update comes first so that world transforms and bounds are set before the selected
  // update moves one branch.
  spRoot->RefreshModelBound();
  spRoot->UpdateSelected(5.0f);
  EXPECT_EQ(spMoving->GetWorldTranslate(), NiPoint3(5, 0, 0));
  EXPECT_EQ(spRider->GetWorldTranslate(), NiPoint3(5, 0, 0));
  // The still leaf spans -1 to 1 and the rider 4 to 6, so the union runs from -1 to 6: centre 2.5,
  // radius 3.5.
  EXPECT_EQ(spRoot->GetWorldBound(), (NiBound{{2.5f, 0, 0}, 3.5f}));
}

TEST(NiNode, RigidUpdateCarriesTheModelBound) {
  NiPointer<NiNode> spRoot = Node();
  NiPointer<NiNode> spBody = Node();
  NiPointer<Leaf> spLeaf = MakeLeaf(nullptr, 2.0f);
  spLeaf->SetTranslate(NiPoint3(0, 1, 0));
  spRoot->AttachChild(spBody);
  spBody->AttachChild(spLeaf);
  spRoot->Update(0.0f);
  // The rigid update below moves the stored model bound instead of merging the children's bounds
  // again, so that bound has to be taken after the leaf has its world position.
  spRoot->RefreshModelBound();

  spBody->SetTranslate(NiPoint3(10, 0, 0));
  spBody->SetFlags(spBody->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK | NiAVObject::SELECTIVE_TRANSFORMS_MASK |
                   NiAVObject::SELECTIVE_RIGID_MASK);
  spRoot->SetFlags(spRoot->GetFlags() & ~NiAVObject::SELECTIVE_TRANSFORMS_MASK);
  spRoot->UpdateSelected(0.0f);
  // The stored sphere (0,1,0) with radius 2 is shifted by 10 along x.
  EXPECT_EQ(spBody->GetWorldBound(), (NiBound{{10, 1, 0}, 2.0f}));
  EXPECT_EQ(spRoot->GetWorldBound(), spBody->GetWorldBound());
  EXPECT_EQ(spLeaf->GetWorldTranslate(), NiPoint3(0, 1, 0));  // rigid: children not moved
}

TEST(NiNode, TransformChangesReachTheChildren) {
  NiPointer<NiNode> spNode = Node();
  NiPointer<Leaf> spLeaf = MakeLeaf();
  spNode->AttachChild(spLeaf);
  spNode->SetTranslate(NiPoint3(1, 0, 0));
  spNode->SetScale(2.0f);
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(NI_HALF_PI);

  spNode->ApplyTransformChange(kTurn, NiPoint3(0, 0, 4), false);
  // With false the rotation and translation arrive as they were given, and the leaf sees its local
  // flag set.
  EXPECT_EQ(spLeaf->m_kChangeRotate, kTurn);
  EXPECT_EQ(spLeaf->m_kChangeTranslate, NiPoint3(0, 0, 4));
  EXPECT_TRUE(spLeaf->m_bChangeLocal);

  // Into the node's frame: (R t + T - t) / s with t = (1, 0, 0).
  spNode->ApplyTransformChange(kTurn, NiPoint3(0, 0, 4), true);
  EXPECT_TRUE(MatrixNear(spLeaf->m_kChangeRotate, kTurn, 1e-6f));
  // The turn takes t to (0,-1,0); adding (0,0,4) and subtracting t gives (-1,-1,4), and the scale
  // of 2 halves it.
  EXPECT_TRUE(PointNear(spLeaf->m_kChangeTranslate, {-0.5f, -0.5f, 2}, 1e-6f));
}

TEST(NiNode, PropertyStatesAreHandedDown) {
  NiPointer<NiNode> spRoot = Node();
  NiPointer<NiNode> spArm = Node();
  NiPointer<Leaf> spHand = MakeLeaf(), spHead = MakeLeaf();
  spRoot->AttachChild(spArm);
  spRoot->AttachChild(spHead);
  spArm->AttachChild(spHand);
  NiPointer<AlphaProperty> spAlpha(new AlphaProperty);
  NiPointer<MaterialProperty> spSkin(new MaterialProperty), spGlove(new MaterialProperty);
  spRoot->AttachProperty(spAlpha);
  spRoot->AttachProperty(spSkin);
  spArm->AttachProperty(spGlove);

  spRoot->UpdateProperties();
  // The root's alpha property passes through the arm untouched, while the arm's own material
  // replaces the root's for the hand alone; the head still gets the root's.
  EXPECT_EQ(spHand->m_spState->GetProperty(NiProperty::ALPHA), spAlpha);
  EXPECT_EQ(spHand->m_spState->GetProperty(NiProperty::MATERIAL), spGlove);
  EXPECT_EQ(spHead->m_spState->GetProperty(NiProperty::MATERIAL), spSkin);
  EXPECT_NE(spHand->m_spState, spHead->m_spState);

  // A subtree update starts from the state of the path above it.
  NiPointer<AlphaProperty> spHandAlpha(new AlphaProperty);
  spHand->AttachProperty(spHandAlpha);
  spHand->UpdateProperties();
  EXPECT_EQ(spHand->m_spState->GetProperty(NiProperty::ALPHA), spHandAlpha);
  EXPECT_EQ(spHand->m_spState->GetProperty(NiProperty::MATERIAL), spGlove);
  NiPointer<NiPropertyState> spPath = spArm->GetPropertyState();
  EXPECT_EQ(spPath->GetProperty(NiProperty::ALPHA), spAlpha);
  EXPECT_EQ(spPath->GetProperty(NiProperty::MATERIAL), spGlove);

  // Without local properties no copy is made and the given state itself comes back; with one, a
  // new state is returned.
  EXPECT_EQ(spHead->PushLocalProperties(spPath, true), spPath);
  NiPointer<NiPropertyState> spCopy = spHand->PushLocalProperties(spPath, true);
  EXPECT_NE(spCopy, spPath);
  EXPECT_EQ(spPath->GetProperty(NiProperty::ALPHA), spAlpha);  // the given state is untouched
}

TEST(NiNode, PropertyListOperations) {
  NiPointer<Leaf> spLeaf = MakeLeaf();
  NiPointer<AlphaProperty> spFirst(new AlphaProperty), spSecond(new AlphaProperty);
  NiPointer<MaterialProperty> spMaterial(new MaterialProperty);
  spLeaf->AttachProperty(spFirst);
  spLeaf->AttachProperty(spMaterial);
  spLeaf->AttachProperty(spSecond);
  EXPECT_EQ(spLeaf->FindProperty(NiProperty::ALPHA), spSecond);  // the most recent is at the head
  EXPECT_EQ(spLeaf->FindProperty(NiProperty::TEXTURING), nullptr);
  EXPECT_EQ(spLeaf->DetachPropertyByType(NiProperty::ALPHA), spSecond);
  // Two properties of one type can be attached at once; removing the newer one brings the older
  // one back into view.
  EXPECT_EQ(spLeaf->FindProperty(NiProperty::ALPHA), spFirst);
  EXPECT_EQ(spSecond->GetRefCount(), 1u);
  EXPECT_EQ(spLeaf->DetachPropertyByType(NiProperty::TEXTURING), nullptr);
  spLeaf->DetachProperty(spMaterial);
  spLeaf->DetachProperty(spMaterial);
  EXPECT_EQ(spLeaf->FindProperty(NiProperty::MATERIAL), nullptr);
  EXPECT_EQ(spMaterial->GetRefCount(), 1u);
}

TEST(NiNode, CloneSharesPropertiesOnceAndKeepsSlots) {
  NiPointer<NiNode> spRoot = Node("Root");
  NiPointer<Leaf> spLeft = MakeLeaf("Left", 1.0f), spRight = MakeLeaf("Right", 1.0f);
  NiPointer<MaterialProperty> spShared(new MaterialProperty);
  spShared->m_iSetting = 7;
  spLeft->AttachProperty(spShared);
  spRight->AttachProperty(spShared);
  spRoot->AttachChild(spLeft);
  spRoot->SetAt(3, spRight);
  NiPointer<Collider> spCollider(new Collider);
  spCollider->SetSceneObject(spLeft);
  NiPointer<Slider> spSlider(new Slider);
  spSlider->SetTarget(spRight);

  NiCloneContext kContext(NiCloneContext::COPY_UNIQUE, '$');
  NiPointer<NiNode> spCopy(static_cast<NiNode*>(spRoot->Clone(kContext)));
  // Left sits in slot 0 and Right in slot 3, so the copy has four slots with the two holes in
  // between.
  ASSERT_EQ(spCopy->GetArrayCount(), 4u);
  EXPECT_EQ(spCopy->GetAt(1), nullptr);
  auto* pkLeftCopy = static_cast<Leaf*>(spCopy->GetAt(0));
  auto* pkRightCopy = static_cast<Leaf*>(spCopy->GetAt(3));
  EXPECT_STREQ(spCopy->GetName(), "Root$");
  EXPECT_STREQ(pkLeftCopy->GetName(), "Left$");
  EXPECT_EQ(pkLeftCopy->GetParent(), spCopy);
  NiProperty* pkCopiedMaterial = pkLeftCopy->FindProperty(NiProperty::MATERIAL);
  EXPECT_NE(pkCopiedMaterial, spShared);
  // The shared property is copied once and both leaf copies point to that one object.
  EXPECT_EQ(pkCopiedMaterial, pkRightCopy->FindProperty(NiProperty::MATERIAL));
  EXPECT_EQ(static_cast<MaterialProperty*>(pkCopiedMaterial)->m_iSetting, 7);
  ASSERT_NE(pkLeftCopy->GetCollisionObject(), nullptr);
  EXPECT_NE(pkLeftCopy->GetCollisionObject(), spCollider);
  // Back links are redirected to the copy: the collision object and, below, the controller refer
  // to the new leaf and not to the source.
  EXPECT_EQ(pkLeftCopy->GetCollisionObject()->GetSceneObject(), pkLeftCopy);
  ASSERT_NE(pkRightCopy->GetControllers(), nullptr);
  EXPECT_EQ(pkRightCopy->GetControllers()->GetTarget(), pkRightCopy);

  NiCloneContext kExact(NiCloneContext::COPY_EXACT, '$');
  NiPointer<NiNode> spExact(static_cast<NiNode*>(spRoot->Clone(kExact)));
  EXPECT_TRUE(spExact->IsEqual(spRoot));
  // Equality goes down into the children, so moving one child is enough to end it; it also shows
  // that the source did not move along.
  spExact->GetAt(3)->SetTranslate(NiPoint3(0, 0, 1));
  EXPECT_FALSE(spExact->IsEqual(spRoot));
}

TEST(NiNode, CloneByStreamingCopiesWhatTheFileHolds) {
  NiPointer<NiNode> spRoot = Node("Root");
  NiPointer<NiNode> spChild = Node("Child");
  spChild->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  spRoot->AttachChild(spChild);
  // Slot 1 is left empty to check that holes are kept when the tree is written and read back.
  spRoot->SetAt(2, Node("Third"));
  NiPointer<NiObject> spCopy = spRoot->CloneByStreaming();
  ASSERT_NE(spCopy, nullptr);
  ASSERT_NE(spCopy, spRoot);
  EXPECT_TRUE(spCopy->IsEqual(spRoot));
  auto* pkCopy = NiDynamicCast<NiNode>(static_cast<NiObject*>(spCopy));
  ASSERT_NE(pkCopy, nullptr);
  ASSERT_EQ(pkCopy->GetArrayCount(), 3u);
  EXPECT_NE(pkCopy->GetAt(0), spChild);
  EXPECT_EQ(pkCopy->GetAt(0)->GetParent(), pkCopy);
  EXPECT_EQ(pkCopy->GetAt(1), nullptr);
  // Nothing of the copy is shared with the source, names included.
  EXPECT_STREQ(pkCopy->GetName(), "Root");
  EXPECT_EQ(spRoot->GetRefCount(), 1u);
}

TEST(NiAVObject, CollisionObjectFollowsTheWorldTransform) {
  NiPointer<Leaf> spLeaf = MakeLeaf();
  NiPointer<Collider> spFirst(new Collider), spSecond(new Collider);
  spFirst->SetSceneObject(spLeaf);
  // SetSceneObject also enters the collider into the leaf, which then holds a reference.
  EXPECT_EQ(spLeaf->GetCollisionObject(), spFirst);
  spLeaf->Update(0.0f);
  EXPECT_EQ(spFirst->m_iWorldUpdates, 1);
  spSecond->SetSceneObject(spLeaf);
  EXPECT_EQ(spLeaf->GetCollisionObject(), spSecond);
  EXPECT_EQ(spFirst->GetRefCount(), 1u);
}

TEST(NiAVObject, RotationFromAQuaternion) {
  NiPointer<Leaf> spLeaf = MakeLeaf();
  // The real part comes first, so this is a quarter turn about z. It takes x to +y, the opposite
  // sense to SetRotationAboutZ with the same angle.
  spLeaf->SetRotate(NiQuaternion(0.7071068f, 0, 0, 0.7071068f));
  EXPECT_TRUE(PointNear(spLeaf->GetRotate().GetCol(0), {0, 1, 0}, 1e-6f));
}

TEST(NiAVObject, DebugLines) {
  NiPointer<Leaf> spLeaf = MakeLeaf("Hand");
  spLeaf->SetAppCulled(true);
  NiPointer<AlphaProperty> spAlpha(new AlphaProperty);
  spLeaf->AttachProperty(spAlpha);
  std::vector<std::string> kTexts = scenetest::DebugLines(*spLeaf);
  // The indices below depend on base class lines coming first and on one property being attached,
  // which adds the last line.
  ASSERT_EQ(kTexts.size(), 19u);
  EXPECT_EQ(kTexts[4], "m_kName = Hand");
  EXPECT_EQ(kTexts[5], "--- NiAVObject ---");
  EXPECT_EQ(kTexts[6], "m_bAppCulled = true");
  EXPECT_EQ(kTexts[7], "m_localTranslate = (0,0,0)");
  EXPECT_EQ(kTexts[8], "m_localRotate = ((1,0,0),(0,1,0),(0,0,1))");
  EXPECT_EQ(kTexts[9], "m_fLocalScale = 1");
  EXPECT_EQ(kTexts[13], "m_kWorldBound = (0, 0, 0) , 0");
  EXPECT_EQ(kTexts[14], "SelUpdate = false");
  EXPECT_EQ(kTexts[16], "SelUpdateRigid = true");
  EXPECT_EQ(kTexts[17], "SelUpdatePropControllers = false");
  EXPECT_EQ(kTexts[18].rfind("TestProperty = ", 0), 0u);
}

}  // namespace
