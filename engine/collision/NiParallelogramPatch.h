#pragma once
// The points origin + s edge0 + t edge1 with s and t each in [0, 1]: the
// area a segment sweeps when it moves by a displacement.
#include "engine/system/NiPoint3.h"

class NiParallelogramPatch {
 public:
  NiParallelogramPatch() = default;
  NiParallelogramPatch(const NiPoint3& kOrigin, const NiPoint3& kEdge0, const NiPoint3& kEdge1)
      : m_kOrigin(kOrigin), m_kEdge0(kEdge0), m_kEdge1(kEdge1) {}

  NiPoint3 GetPoint(float fS, float fT) const { return m_kOrigin + m_kEdge0 * fS + m_kEdge1 * fT; }

  NiPoint3 m_kOrigin;
  NiPoint3 m_kEdge0;
  NiPoint3 m_kEdge1;
};
