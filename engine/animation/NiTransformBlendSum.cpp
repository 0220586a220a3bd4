/*
 * Sums weighted transforms part by part through Add, then has Result divide each sum by the weight
 * that really contributed to it.
 */
#include "engine/animation/NiTransformBlendSum.h"

void NiTransformBlendSum::Add(const NiQuatTransform& kValue, float fWeight) {
  if (kValue.IsTranslateValid()) {
    m_kTranslate += kValue.GetTranslate() * fWeight;
    m_bTranslate = true;
  } else {
    m_fMissingTranslate += fWeight;
  }
  if (kValue.IsRotateValid()) {
    NiQuaternion kRotate = kValue.GetRotate();
    // A quaternion and its negative are the same rotation; without the flip, two nearly equal
    // rotations of opposite sign would cancel out.
    if (m_bRotate && NiQuaternion::Dot(m_kRotate, kRotate) < 0.0f) kRotate = -kRotate;
    m_kRotate = m_kRotate + kRotate * fWeight;
    m_bRotate = true;
  }
  if (kValue.IsScaleValid()) {
    m_fScale += kValue.GetScale() * fWeight;
    m_bScale = true;
  } else {
    m_fMissingScale += fWeight;
  }
}

NiQuatTransform NiTransformBlendSum::Result(float fTotal) const {
  NiQuatTransform kResult;
  // With a total of 1 and a source of weight 0.25 lacking translation, the translation sum is
  // divided by 0.75.
  float fTranslateTotal = fTotal - m_fMissingTranslate;
  float fScaleTotal = fTotal - m_fMissingScale;
  if (m_bTranslate && fTranslateTotal > 0.0f) kResult.SetTranslate(m_kTranslate * (1.0f / fTranslateTotal));
  if (m_bRotate) {
    // Normalizing removes the weight's scale, so rotation needs no missing total.
    NiQuaternion kRotate = m_kRotate;
    kRotate.Normalize();
    kResult.SetRotate(kRotate);
  }
  if (m_bScale && fScaleTotal > 0.0f) kResult.SetScale(m_fScale / fScaleTotal);
  return kResult;
}
