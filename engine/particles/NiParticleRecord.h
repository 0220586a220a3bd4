#pragma once
// What the simulation keeps of one particle besides the arrays of its
// geometry data. A new record is all zero.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiNIFStream;

struct NiParticleRecord {
  // Units per second, in the system's particle space.
  NiPoint3 m_kVelocity;
  // Seconds since birth.
  float m_fAge = 0.0f;
  float m_fLifeSpan = 0.0f;
  // The system time up to which the position was last advanced.
  float m_fLastUpdate = 0.0f;
  // 0 for emitted particles, one more for each spawning.
  uint16_t m_usGeneration = 0;
  // Carried along, never interpreted.
  uint16_t m_usCode = 0;

  bool operator==(const NiParticleRecord& kOther) const;
  bool operator!=(const NiParticleRecord& kOther) const { return !(*this == kOther); }

  // Velocity, (files before 10.3.0.5: a rotation axis, dropped), age, life
  // span, last update, generation, code.
  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
  // The bytes one record takes in a file of the version.
  static uint32_t StreamSize(uint32_t uiVersion);
};
