#pragma once
// The weighted sum behind every transform blend: part by part, an unset
// translation or scale takes its weight out of that part's total, and each
// rotation after the first is brought into the running sum's hemisphere.
#include "engine/animation/NiQuatTransform.h"

class NiTransformBlendSum {
 public:
  void Add(const NiQuatTransform& kValue, float fWeight);
  // The mean of what was added, with fTotal the weight of the sources that
  // gave a value; a part no source set stays unset.
  NiQuatTransform Result(float fTotal) const;

 private:
  NiPoint3 m_kTranslate{0.0f, 0.0f, 0.0f};
  NiQuaternion m_kRotate{0.0f, 0.0f, 0.0f, 0.0f};
  float m_fScale = 0.0f;
  float m_fMissingTranslate = 0.0f;
  float m_fMissingScale = 0.0f;
  bool m_bTranslate = false;
  bool m_bRotate = false;
  bool m_bScale = false;
};
