#pragma once
// Every point within the radius of a segment.
#include "engine/collision/NiSegment.h"

class NiCapsule {
 public:
  bool operator==(const NiCapsule& kC) const { return m_kSegment == kC.m_kSegment && m_fRadius == kC.m_fRadius; }
  bool operator!=(const NiCapsule& kC) const { return !(*this == kC); }

  NiSegment m_kSegment;
  float m_fRadius = 0.0f;
};
