/*
 * Watches a looping time and flags its particle system for a reset when that time runs backwards.
 */
#include "engine/particles/NiPSysResetOnLoopCtlr.h"

#include "engine/particles/NiParticleSystem.h"

NiImplementTypeRecord(NiPSysResetOnLoopCtlr, NiTimeController);

void NiPSysResetOnLoopCtlr::Update(float fTime) {
  SetCycleType(LOOP);
  auto* pkSystem = NiDynamicCast<NiParticleSystem>(m_pkTarget);
  if (!pkSystem || SkipUpdate(fTime)) return;
  const float fScaled = m_fLastScaledTime;
  // The first update compares the time with itself and so cannot reset; later, 1.9 followed by 0.1
  // counts as a wrap.
  const float fPrevious = m_fPreviousScaledTime == NONE ? fScaled : m_fPreviousScaledTime;
  if (fPrevious > fScaled) pkSystem->SetResetSystem(true);
  m_fPreviousScaledTime = fScaled;
}

bool NiPSysResetOnLoopCtlr::TargetIsRequiredType() const {
  return NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, m_pkTarget);
}

NiObject* NiPSysResetOnLoopCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysResetOnLoopCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}
