/*
 * Takes over a query once the first side has come down to a single triangle. The leaf stays on
 * side 0 while the other tree is descended, and when both nodes are leaves FindIntersect compares
 * the triangles or reports the boxes, depending on the depth limits. Refresh moves only the boxes;
 * the triangles are read through pointers, so the world vertices must already be up to date when a
 * query runs.
 */
#include "engine/collision/NiOBBTreeLeaf.h"

#include "engine/collision/NiCollisionIntersect.h"
#include "engine/collision/NiOBBTree.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/collision/NiRayTests.h"
#include "engine/collision/NiSweptEdge.h"

bool NiOBBTreeLeaf::TestIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1) {
  if (!pkOther) return false;
  Refresh(kSide0.pkObject, kSide0.iRevision);
  pkOther->Refresh(kSide1.pkObject, kSide1.iRevision);
  if (!m_kBox.TestIntersect(pkOther->m_kBox)) return false;
  // Two leaves count as touching when their boxes do; triangles are compared only in
  // FindIntersect. Side 0's limit plays no part, since a leaf has nothing below it.
  if (pkOther->IsLeaf() || kSide1.iMaxDepth == 0 || !pkOther->HasChildren()) return true;
  Side kDeeper1{kSide1.pkRoot, kSide1.pkObject, kSide1.iMaxDepth - 1, kSide1.iRevision};
  return TestIntersect(pkOther->m_pkLeft, kSide0, kDeeper1) || TestIntersect(pkOther->m_pkRight, kSide0, kDeeper1);
}

int32_t NiOBBTreeLeaf::FindIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1, bool& bCollided) {
  if (!pkOther) return 0;
  Refresh(kSide0.pkObject, kSide0.iRevision);
  pkOther->Refresh(kSide1.pkObject, kSide1.iRevision);
  if (!m_kBox.TestIntersect(pkOther->m_kBox)) return 0;
  if (pkOther->IsLeaf()) {
    // Triangles are compared only when both limits are negative. A limit of -1 counts down to -2,
    // -3 and so on without meeting the 0 that stops a descent, while a limit of 5 on a shallower
    // tree arrives here still positive and yields a box contact.
    if (kSide0.iMaxDepth >= 0 || kSide1.iMaxDepth >= 0) return ReportBoxContact(*pkOther, kSide0, kSide1, bCollided);
    auto& kLeaf = static_cast<NiOBBTreeLeaf&>(*pkOther);
    NiCollisionIntersect kIntersect;
    if (!FindTriangleContact(kLeaf, kIntersect.fTime, kIntersect.kPoint)) return 0;
    // The flag is only ever raised here, not cleared, so the caller has to set it to false
    // beforehand.
    bCollided = true;
    m_kBox.GetNormalAt(kIntersect.kPoint, kIntersect.kNormal0);
    kLeaf.m_kBox.GetNormalAt(kIntersect.kPoint, kIntersect.kNormal1);
    FillSides(kIntersect, kSide0, kSide1);
    kIntersect.ppkTriangle0 = m_apkVertex;
    kIntersect.ppkTriangle1 = kLeaf.m_apkVertex;
    return NiOBBTreeCallbacks(kIntersect);
  }
  if (kSide1.iMaxDepth == 0 || !pkOther->HasChildren()) return ReportBoxContact(*pkOther, kSide0, kSide1, bCollided);
  Side kDeeper1{kSide1.pkRoot, kSide1.pkObject, kSide1.iMaxDepth - 1, kSide1.iRevision};
  int32_t iResult = FindIntersect(pkOther->m_pkLeft, kSide0, kDeeper1, bCollided);
  if (iResult > 0) return iResult;
  iResult = FindIntersect(pkOther->m_pkRight, kSide0, kDeeper1, bCollided);
  return iResult > 0 ? iResult : 0;
}

bool NiOBBTreeLeaf::FindTriangleContact(const NiOBBTreeLeaf& kOther, float& fTime, NiPoint3& kPoint) const {
  const NiPoint3& kVA = m_kBox.m_pkOwner->GetWorldVelocity();
  const NiPoint3& kVB = kOther.m_kBox.m_pkOwner->GetWorldVelocity();
  float fStep = m_kBox.m_pkOwner->GetTimeStep();
  float fBest1 = 3.4028235e38f, fBest2 = 3.4028235e38f;
  NiPoint3 kPoint1, kPoint2;
  // Each pass works with one triangle at rest and the other moving at the relative velocity; the
  // second pass swaps the roles. Both use the time step of this leaf's tree.
  bool bFirst = NiSweptEdgeTriangle(m_apkVertex, kOther.m_apkVertex, kVA - kVB, fStep, fBest1, kPoint1);
  bool bSecond = NiSweptEdgeTriangle(kOther.m_apkVertex, m_apkVertex, kVB - kVA, fStep, fBest2, kPoint2);
  if (!bFirst && !bSecond) return false;
  if (fBest1 <= fBest2) {
    fTime = fBest1;
    // The point was found with the other triangle at rest, so that triangle's own motion is added
    // back: with kVB at 2 along x and contact at 0.5, the point moves by 1. Equal times favour the
    // first pass.
    kPoint = kPoint1 + kVB * fBest1;
  } else {
    fTime = fBest2;
    kPoint = kPoint2 + kVA * fBest2;
  }
  return true;
}

int32_t NiOBBTreeLeaf::PickRay(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, bool& bHit,
                               NiAVObject* pkObject, int32_t iRevision) {
  Refresh(pkObject, iRevision);
  NiPoint3 kPoint;
  float fT, fU, fV;
  if (!NiRayTriangleIntersect(kOrigin, kDir, *m_apkVertex[0], *m_apkVertex[1], *m_apkVertex[2], kPick.m_bFrontOnly,
                              kPoint, fT, fU, fV)) {
    return 0;
  }
  // One hit anywhere in the tree makes the pick a hit.
  bHit = true;
  NiPickRecord* pkRecord = kPick.GetResults().AddResult(pkObject);
  // Without a record there is nothing to fill in, yet bHit stays set.
  if (!pkRecord) return 0;
  pkRecord->m_kIntersect = kPoint;
  pkRecord->m_fDistance = fT;
  if (kPick.m_bWantNormal) {
    pkRecord->m_kNormal = (*m_apkVertex[1] - *m_apkVertex[0]).Cross(*m_apkVertex[2] - *m_apkVertex[0]);
    pkRecord->m_kNormal.Unitize();
  }
  return 0;
}
