/*
 * Builds, compares, composes, inverts and blends transforms that rotate and scale a point, then
 * move it. Equality is exact, with no tolerance.
 */
#include "engine/system/NiTransform.h"

#include "engine/system/NiQuaternion.h"

void NiTransform::MakeIdentity() {
  m_Rotate.MakeIdentity();
  m_Translate = NiPoint3::ZERO;
  m_fScale = 1.0f;
}

bool NiTransform::operator==(const NiTransform& kT) const {
  return m_Rotate == kT.m_Rotate && m_Translate == kT.m_Translate && m_fScale == kT.m_fScale;
}

NiTransform NiTransform::operator*(const NiTransform& kT) const {
  NiTransform kResult;
  kResult.m_fScale = m_fScale * kT.m_fScale;
  kResult.m_Rotate = m_Rotate * kT.m_Rotate;
  // The child's origin goes through the whole parent: with no rotation, scale 2 and translation 1,
  // a child offset of 3 lands at 3 * 2 + 1 = 7.
  kResult.m_Translate = *this * kT.m_Translate;
  return kResult;
}


void NiTransform::Invert(NiTransform& kInverse) const {
  kInverse.m_Rotate = m_Rotate.Transpose();
  kInverse.m_fScale = 1.0f / m_fScale;
  // Undoes p' = R p s + T, so T is negated, rotated back and divided by the scale, which must not
  // be zero.
  kInverse.m_Translate = kInverse.m_Rotate * -m_Translate * kInverse.m_fScale;
}

void NiTransform::Interpolate(float fT, const NiTransform& kA, const NiTransform& kB, NiTransform& kOut) {
  if (fT <= 0.0f) {
    kOut = kA;
    return;
  }
  if (fT >= 1.0f) {
    kOut = kB;
    return;
  }
  kOut.m_fScale = kA.m_fScale + fT * (kB.m_fScale - kA.m_fScale);
  kOut.m_Translate = kA.m_Translate + (kB.m_Translate - kA.m_Translate) * fT;
  NiQuaternion kQA, kQB;
  kQA.FromRotation(kA.m_Rotate);
  kQB.FromRotation(kB.m_Rotate);
  NiQuaternion::FastSlerp(fT, kQA, kQB).ToRotation(kOut.m_Rotate);
}
