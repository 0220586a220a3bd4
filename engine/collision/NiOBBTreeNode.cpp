/*
 * Walks two box trees against each other, or a ray through one, and reports contacts to the
 * collide callbacks. Each step refreshes the boxes involved before testing them, drops the pair if
 * they stay apart, and otherwise descends or, at a depth limit or a node without children, settles
 * for the boxes. In FindIntersect a positive callback result ends the walk at once and is passed
 * up unchanged.
 */
#include "engine/collision/NiOBBTreeNode.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiOBBTree.h"
#include "engine/scene/NiAVObject.h"

namespace {

// The root's collision data takes precedence, and the object is asked only when the root yields
// none. Data found on the root but holding no callback gives null, without falling back to the
// object.
NiCollisionData::CollideCallback CallbackOf(NiAVObject* pkRoot, NiAVObject* pkObject) {
  NiCollisionData* pkData = pkRoot ? NiDynamicCast<NiCollisionData>(pkRoot->GetCollisionObject()) : nullptr;
  if (!pkData && pkObject) pkData = NiDynamicCast<NiCollisionData>(pkObject->GetCollisionObject());
  return pkData ? pkData->GetCollideCallback() : nullptr;
}

}  // namespace

// Both callbacks run whatever the first returns, and a missing one counts as 0. The swap lets the
// second side also see itself as side 0. If the first returns STOP_ALL and the second STOP_PAIR,
// the result is STOP_PAIR; other nonzero results without a STOP_PAIR become STOP_ALL.
int32_t NiOBBTreeCallbacks(NiCollisionIntersect& kIntersect) {
  int32_t iFirst = 0, iSecond = 0;
  if (auto pfnFirst = CallbackOf(kIntersect.pkRoot0, kIntersect.pkObject0)) iFirst = pfnFirst(&kIntersect);
  kIntersect.SwapSides();
  if (auto pfnSecond = CallbackOf(kIntersect.pkRoot0, kIntersect.pkObject0)) iSecond = pfnSecond(&kIntersect);
  kIntersect.SwapSides();
  if (iFirst == NiCollisionData::COLLIDE_STOP_PAIR) return NiCollisionData::COLLIDE_STOP_PAIR;
  if (iFirst == 0 && iSecond == 0) return NiCollisionData::COLLIDE_CONTINUE;
  return iSecond == NiCollisionData::COLLIDE_STOP_PAIR ? NiCollisionData::COLLIDE_STOP_PAIR
                                                        : NiCollisionData::COLLIDE_STOP_ALL;
}

NiOBBTreeNode::~NiOBBTreeNode() {
  if (!m_pkLeft) return;
  delete m_pkLeft;
  delete m_pkRight;
}

void NiOBBTreeNode::Refresh(NiAVObject* pkObject, int32_t iRevision) {
  // Without an object the stamp is left alone, so a later call that has one still updates the box.
  // Boxes are always recomputed from the model box, so a node last visited at revision 3 goes to
  // revision 7 in one step.
  if (m_iStamp == iRevision || !pkObject) return;
  m_kBox.UpdateWorldData(pkObject->GetWorldTransform());
  m_iStamp = iRevision;
}

namespace {

NiOBBTreeNode::Side Deeper(const NiOBBTreeNode::Side& kSide) {
  return {kSide.pkRoot, kSide.pkObject, kSide.iMaxDepth - 1, kSide.iRevision};
}

}  // namespace

bool NiOBBTreeNode::TestIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1) {
  if (!pkOther) return false;
  Refresh(kSide0.pkObject, kSide0.iRevision);
  pkOther->Refresh(kSide1.pkObject, kSide1.iRevision);
  if (!m_kBox.TestIntersect(pkOther->m_kBox)) return false;
  // A limit of 0 on either side makes the overlap of these boxes the answer, as does a node with
  // nothing below it.
  if (kSide0.iMaxDepth == 0 || kSide1.iMaxDepth == 0 || !HasChildren()) return true;
  Side kDeeper0 = Deeper(kSide0);
  if (!pkOther->IsLeaf() && pkOther->HasChildren()) {
    Side kDeeper1 = Deeper(kSide1);
    return m_pkLeft->TestIntersect(pkOther->m_pkLeft, kDeeper0, kDeeper1) ||
           m_pkLeft->TestIntersect(pkOther->m_pkRight, kDeeper0, kDeeper1) ||
           m_pkRight->TestIntersect(pkOther->m_pkLeft, kDeeper0, kDeeper1) ||
           m_pkRight->TestIntersect(pkOther->m_pkRight, kDeeper0, kDeeper1);
  }
  // The other node cannot be opened, so only this side descends and only its limit is lowered.
  return m_pkLeft->TestIntersect(pkOther, kDeeper0, kSide1) || m_pkRight->TestIntersect(pkOther, kDeeper0, kSide1);
}

int32_t NiOBBTreeNode::FindIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1, bool& bCollided) {
  if (!pkOther) return 0;
  Refresh(kSide0.pkObject, kSide0.iRevision);
  pkOther->Refresh(kSide1.pkObject, kSide1.iRevision);
  if (!m_kBox.TestIntersect(pkOther->m_kBox)) return 0;
  if (kSide0.iMaxDepth == 0 || kSide1.iMaxDepth == 0 || !HasChildren()) {
    return ReportBoxContact(*pkOther, kSide0, kSide1, bCollided);
  }
  // Unlike TestIntersect, this opens side 0 alone and keeps the other node whole; side 1 is opened
  // by the leaf's override. With limits 2 and 2, an inner node two levels down on side 0 is
  // therefore reported against side 1's starting node.
  Side kDeeper0 = Deeper(kSide0);
  int32_t iResult = m_pkLeft->FindIntersect(pkOther, kDeeper0, kSide1, bCollided);
  if (iResult > 0) return iResult;
  iResult = m_pkRight->FindIntersect(pkOther, kDeeper0, kSide1, bCollided);
  return iResult > 0 ? iResult : 0;
}

int32_t NiOBBTreeNode::ReportBoxContact(NiOBBTreeNode& kOther, const Side& kSide0, const Side& kSide1,
                                        bool& bCollided) {
  NiCollisionIntersect kIntersect;
  bool bMoving = m_kBox.m_pkOwner->GetWorldVelocity() != NiPoint3::ZERO ||
                 kOther.m_kBox.m_pkOwner->GetWorldVelocity() != NiPoint3::ZERO;
  if (bMoving) {
    // Boxes that yield no contact within the step end here, with neither the flag raised nor a
    // callback run.
    if (!m_kBox.FindIntersect(kOther.m_kBox, kIntersect.fTime, kIntersect.kPoint)) return 0;
  } else {
    // With both trees at rest the caller's box test has already settled the overlap, so the point
    // is simply midway between the centres and the record keeps its initial time.
    kIntersect.kPoint = (m_kBox.m_kWorld.m_kCenter + kOther.m_kBox.m_kWorld.m_kCenter) * 0.5f;
  }
  bCollided = true;
  m_kBox.GetNormalAt(kIntersect.kPoint, kIntersect.kNormal0);
  kOther.m_kBox.GetNormalAt(kIntersect.kPoint, kIntersect.kNormal1);
  FillSides(kIntersect, kSide0, kSide1);
  return NiOBBTreeCallbacks(kIntersect);
}

void NiOBBTreeNode::FillSides(NiCollisionIntersect& kIntersect, const Side& kSide0, const Side& kSide1) {
  kIntersect.pkRoot0 = kSide0.pkRoot;
  kIntersect.pkRoot1 = kSide1.pkRoot;
  kIntersect.pkObject0 = kSide0.pkObject;
  kIntersect.pkObject1 = kSide1.pkObject;
}

int32_t NiOBBTreeNode::PickRay(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, bool& bHit,
                               NiAVObject* pkObject, int32_t iRevision) {
  Refresh(pkObject, iRevision);
  if (!m_kBox.TestRay(kOrigin, kDir) || !HasChildren()) return 0;
  // Both children are visited, left first, whatever their distance along the ray.
  m_pkLeft->PickRay(kOrigin, kDir, kPick, bHit, pkObject, iRevision);
  m_pkRight->PickRay(kOrigin, kDir, kPick, bHit, pkObject, iRevision);
  return 0;
}
