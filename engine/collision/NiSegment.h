/*
 * Describes a segment by a start and a full-length direction, so that parameters 0 and 1 give its
 * two ends.
 */
#pragma once
// A segment from its origin to origin + direction.
#include "engine/system/NiPoint3.h"

class NiSegment {
 public:
  NiSegment() = default;
  NiSegment(const NiPoint3& kOrigin, const NiPoint3& kDirection) : m_kOrigin(kOrigin), m_kDirection(kDirection) {}

  NiPoint3 GetPoint(float fT) const { return m_kOrigin + m_kDirection * fT; }
  // Compares the stored form, so the same segment written from its other end counts as different.
  bool operator==(const NiSegment& kS) const { return m_kOrigin == kS.m_kOrigin && m_kDirection == kS.m_kDirection; }
  bool operator!=(const NiSegment& kS) const { return !(*this == kS); }

  NiPoint3 m_kOrigin;
  NiPoint3 m_kDirection;
};
