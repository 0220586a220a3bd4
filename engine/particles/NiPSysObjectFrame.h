#pragma once
// Where a placing scene object stands in a particle system's particle
// space: inverse(system world transform) x object world transform.
#include "engine/system/NiTransform.h"

class NiAVObject;
class NiParticleSystem;

class NiPSysObjectFrame {
 public:
  // False (the frame left as it was) without an object or a system.
  bool Compute(const NiParticleSystem* pkSystem, const NiAVObject* pkObject);

  const NiTransform& Transform() const { return m_kFrame; }
  const NiPoint3& Position() const { return m_kFrame.m_Translate; }
  const NiMatrix3& Rotation() const { return m_kFrame.m_Rotate; }
  float Scale() const { return m_kFrame.m_fScale; }

  // The vector over its length, zero when that is 1e-6 or less.
  static NiPoint3 UnitOrZero(NiPoint3 kVector);

 private:
  NiTransform m_kFrame;
};
