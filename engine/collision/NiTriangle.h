#pragma once
// A triangle as vertex 0 and the two edges from it; its points are
// origin + s edge0 + t edge1 with s, t >= 0 and s + t <= 1.
#include "engine/system/NiPoint3.h"

class NiNIFStream;

class NiTriangle {
 public:
  NiTriangle() = default;
  NiTriangle(const NiPoint3& kV0, const NiPoint3& kV1, const NiPoint3& kV2)
      : m_kOrigin(kV0), m_kEdge0(kV1 - kV0), m_kEdge1(kV2 - kV0) {}

  bool operator==(const NiTriangle& kT) const {
    return m_kOrigin == kT.m_kOrigin && m_kEdge0 == kT.m_kEdge0 && m_kEdge1 == kT.m_kEdge1;
  }
  bool operator!=(const NiTriangle& kT) const { return !(*this == kT); }

  // Unit edge0 x edge1; zero for a degenerate triangle.
  NiPoint3 GetNormal() const { return NiPoint3::UnitCross(m_kEdge0, m_kEdge1); }
  NiPoint3 GetPoint(float fS, float fT) const { return m_kOrigin + m_kEdge0 * fS + m_kEdge1 * fT; }

  void LoadFromStream(NiNIFStream& kStream);
  void SaveToStream(NiNIFStream& kStream) const;

  NiPoint3 m_kOrigin;
  NiPoint3 m_kEdge0;
  NiPoint3 m_kEdge1;
};
