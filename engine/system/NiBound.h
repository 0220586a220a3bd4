#pragma once
// Bounding sphere: centre and radius.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiTransform;

class NiBound {
 public:
  bool operator==(const NiBound& kB) const { return m_kCenter == kB.m_kCenter && m_fRadius == kB.m_fRadius; }
  bool operator!=(const NiBound& kB) const { return !(*this == kB); }

  // Centred in the points' box, through the farthest point; the zero sphere
  // for no points.
  void ComputeFromData(uint32_t uiCount, const NiPoint3* pkPoints);
  // Grows this sphere to enclose the other.
  void Merge(const NiBound& kOther);
  // The source sphere carried through the transform.
  void Update(const NiBound& kSource, const NiTransform& kTransform);

  // "name = (x, y, z) , radius"
  char* GetDebugString(const char* pcName) const;

  NiPoint3 m_kCenter;
  float m_fRadius = 0.0f;
};
