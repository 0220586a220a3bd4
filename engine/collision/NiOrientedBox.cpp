/*
 * Places a model-space box in the world and answers overlap, contact, ray and normal queries on
 * it. The queries read only the world box, so UpdateWorldData must have run for the current
 * transform. Velocities come from the owning trees and the time step from this box's owner, so
 * m_pkOwner must be set before the pair queries.
 */
#include "engine/collision/NiOrientedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/collision/NiBoxAxes.h"
#include "engine/collision/NiOBBTree.h"
#include "engine/system/NiTransform.h"

namespace {

float SignOf(float f) { return f > 0.0f ? 1.0f : (f < 0.0f ? -1.0f : 0.0f); }

}  // namespace

void NiOrientedBox::UpdateWorldData(const NiTransform& kTransform) {
  m_kWorld.m_kCenter = kTransform * m_kModel.m_kCenter;
  for (int i = 0; i < 3; ++i) {
    m_kWorld.m_akAxis[i] = kTransform.m_Rotate * m_kModel.m_akAxis[i];
    // Scale goes into the extents alone and the axes are only rotated. A negative scale gives
    // negative extents, hence the absolute values taken in FindIntersect and TestRay.
    m_kWorld.m_afExtent[i] = m_kModel.m_afExtent[i] * kTransform.m_fScale;
  }
}

bool NiOrientedBox::TestIntersect(const NiOrientedBox& kOther) const {
  // This box is treated as at rest and the other takes all the relative motion: velocities 2 and 5
  // over a step of 0.1 give a move of 0.3.
  NiPoint3 kMove = (kOther.m_pkOwner->GetWorldVelocity() - m_pkOwner->GetWorldVelocity()) * m_pkOwner->GetTimeStep();
  return !NiBoxAxes::ApartOverStep(m_kWorld, kOther.m_kWorld, kMove);
}

bool NiOrientedBox::FindIntersect(const NiOrientedBox& kOther, float& fTime, NiPoint3& kPoint) const {
  const NiPoint3& kVA = m_pkOwner->GetWorldVelocity();
  const NiPoint3& kVB = kOther.m_pkOwner->GetWorldVelocity();
  float fStep = m_pkOwner->GetTimeStep();
  const NiBox& kA = m_kWorld;
  const NiBox& kB = kOther.m_kWorld;
  NiBoxAxes::Entry kEntry;
  if (!NiBoxAxes::LatestEntry(kA, kB, (kVB - kVA) * fStep, fStep, 0.0f, kEntry)) return false;
  float fT = kEntry.fTime, fSide = kEntry.fSide;
  fTime = fT;
  int iAxis = kEntry.iAxis;
  auto C = [&](int i, int j) { return kA.m_akAxis[i].Dot(kB.m_akAxis[j]); };
  if (iAxis < 0) {
    kPoint = (kA.m_kCenter + kB.m_kCenter) * 0.5f;
  } else if (iAxis < 3) {
    kPoint = kB.m_kCenter + kVB * fT;
    // Picks the corner of B reaching furthest towards A. An axis of B perpendicular to the contact
    // axis has sign 0 and adds nothing, so aligned boxes give the centre of B's face.
    for (int j = 0; j < 3; ++j) kPoint += kB.m_akAxis[j] * (-fSide * SignOf(C(iAxis, j)) * std::fabs(kB.m_afExtent[j]));
  } else if (iAxis < 6) {
    int j = iAxis - 3;
    kPoint = kA.m_kCenter + kVA * fT;
    for (int i = 0; i < 3; ++i) kPoint += kA.m_akAxis[i] * (fSide * SignOf(C(i, j)) * std::fabs(kA.m_afExtent[i]));
  } else {
    // Axes from 6 up are cross products of an edge direction of each box: 10 gives i = 1 and j =
    // 1.
    int i = (iAxis - 6) / 3, j = (iAxis - 6) % 3;
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
    // The signs select the edge of each box nearest the other. They come from expanding the cross
    // product, which holds only for right-handed axes.
    float fK1 = -fSide * SignOf(C(i2, j)) * std::fabs(kA.m_afExtent[i1]);
    float fK2 = fSide * SignOf(C(i1, j)) * std::fabs(kA.m_afExtent[i2]);
    float fM1 = -fSide * SignOf(C(i, j2)) * std::fabs(kB.m_afExtent[j1]);
    float fM2 = fSide * SignOf(C(i, j1)) * std::fabs(kB.m_afExtent[j2]);
    NiPoint3 kD = kB.m_kCenter - kA.m_kCenter + (kVB - kVA) * fT;
    float fC = C(i, j), fDenom = 1.0f - fC * fC;
    float fU = 0.0f;
    if (std::fabs(fDenom) > 1e-6f) {
      // Solves for the closest points of the two edge lines, fU being the position along A's edge.
      // For nearly parallel edges it stays 0, the middle of that edge.
      fU = (kA.m_akAxis[i].Dot(kD) + fM1 * C(i, j1) + fM2 * C(i, j2) +
            fC * (fK1 * C(i1, j) + fK2 * C(i2, j) - kB.m_akAxis[j].Dot(kD))) /
           fDenom;
    }
    kPoint = kA.m_kCenter + kVA * fT + kA.m_akAxis[i] * fU + kA.m_akAxis[i1] * fK1 + kA.m_akAxis[i2] * fK2;
  }
  return true;
}

bool NiOrientedBox::TestRay(const NiPoint3& kOrigin, const NiPoint3& kDir) const {
  float fNear = -3.4028235e38f, fFar = 3.4028235e38f;
  NiPoint3 kToCenter = m_kWorld.m_kCenter - kOrigin;
  for (int i = 0; i < 3; ++i) {
    float fE = std::fabs(m_kWorld.m_afExtent[i]);
    float fD = m_kWorld.m_akAxis[i].Dot(kDir), fC = m_kWorld.m_akAxis[i].Dot(kToCenter);
    if (std::fabs(fD) > 1e-7f) {
      // Entry and exit for one pair of faces: centre 10 ahead, extent 2 and fD 1 give 12 and 8,
      // swapped to 8 and 12. A negative fFar means the box lies behind the origin.
      float fT1 = (fC + fE) / fD, fT2 = (fC - fE) / fD;
      if (fT1 > fT2) std::swap(fT1, fT2);
      fNear = std::max(fNear, fT1);
      fFar = std::min(fFar, fT2);
      if (fNear > fFar || fFar < 0.0f) return false;
    } else if (fE < std::fabs(fC)) {
      return false;
    }
  }
  return true;
}

void NiOrientedBox::GetNormalAt(const NiPoint3& kPoint, NiPoint3& kNormal) const {
  const NiBox& kBox = m_kWorld;
  float fLength = NiPoint3(kBox.m_afExtent[0], kBox.m_afExtent[1], kBox.m_afExtent[2]).Length();
  if (fLength <= 1e-6f) {
    kNormal = kBox.m_akAxis[0];
    return;
  }
  for (int i = 0; i < 3; ++i) {
    // A box this thin relative to its diagonal counts as flat, which also keeps near-zero extents
    // out of the division below.
    if (kBox.m_afExtent[i] / fLength <= 1e-4f) {
      kNormal = kBox.m_akAxis[i];
      return;
    }
  }
  kNormal = NiPoint3::ZERO;
  NiPoint3 kD = kPoint - kBox.m_kCenter;
  for (int i = 0; i < 3; ++i) {
    // This is the normal direction of an ellipsoid with the box's extents: with extents 4 and 1,
    // offsets 2 and 1 weigh 0.125 and 1, so the short axis dominates.
    kNormal += kBox.m_akAxis[i] * (kBox.m_akAxis[i].Dot(kD) / (kBox.m_afExtent[i] * kBox.m_afExtent[i]));
  }
  kNormal.Unitize();
}
