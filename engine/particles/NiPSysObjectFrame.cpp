/*
 * Places a scene object relative to a particle system and offers a normalising helper that works
 * on a copy, leaving the caller's vector unchanged.
 */
#include "engine/particles/NiPSysObjectFrame.h"

#include "engine/particles/NiParticleSystem.h"

bool NiPSysObjectFrame::Compute(const NiParticleSystem* pkSystem, const NiAVObject* pkObject) {
  if (!pkObject || !pkSystem) return false;
  NiTransform kInverseSystem;
  pkSystem->GetWorldTransform().Invert(kInverseSystem);
  m_kFrame = kInverseSystem * pkObject->GetWorldTransform();
  return true;
}

NiPoint3 NiPSysObjectFrame::UnitOrZero(NiPoint3 kVector) {
  kVector.Unitize();
  return kVector;
}
