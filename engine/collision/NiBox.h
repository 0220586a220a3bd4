#pragma once
// An oriented box: centre, three unit perpendicular axes and the half-length
// along each.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiBox {
 public:
  NiPoint3 GetPoint(float fA, float fB, float fC) const {
    return m_kCenter + m_akAxis[0] * fA + m_akAxis[1] * fB + m_akAxis[2] * fC;
  }
  bool operator==(const NiBox& kB) const;
  bool operator!=(const NiBox& kB) const { return !(*this == kB); }

  // The box along the principal axes of the points; a point set that is flat
  // in x, y or z gets the world axes instead, with 0.1 for a flat extent.
  void CreateFromPoints(uint16_t usCount, const NiPoint3* pkPoints);

  NiPoint3 m_kCenter;
  NiPoint3 m_akAxis[3] = {NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)};
  float m_afExtent[3] = {1.0f, 1.0f, 1.0f};
};
