#pragma once
// A sphere by centre and radius; its block is the centre then the radius.
#include "engine/system/NiPoint3.h"

class NiNIFStream;

class NiSphere {
 public:
  bool operator==(const NiSphere& kS) const { return m_kCenter == kS.m_kCenter && m_fRadius == kS.m_fRadius; }
  bool operator!=(const NiSphere& kS) const { return !(*this == kS); }

  void LoadFromStream(NiNIFStream& kStream);
  void SaveToStream(NiNIFStream& kStream) const;

  NiPoint3 m_kCenter;
  float m_fRadius = 0.0f;
};
