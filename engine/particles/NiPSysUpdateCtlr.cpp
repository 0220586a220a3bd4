/*
 * Drives a particle system from the controller chain, passing it the scaled time that SkipUpdate
 * leaves behind.
 */
#include "engine/particles/NiPSysUpdateCtlr.h"

#include "engine/particles/NiParticleSystem.h"

NiImplementTypeRecord(NiPSysUpdateCtlr, NiTimeController);

NiPSysUpdateCtlr::NiPSysUpdateCtlr() { m_fLoKeyTime = m_fHiKeyTime = 0.0f; }

void NiPSysUpdateCtlr::Update(float fTime) {
  SetCycleType(CLAMP);
  // The widest float range keeps clamping from cutting the time; the keys return to 0 once
  // SkipUpdate has used them.
  m_fLoKeyTime = -3.4028235e38f;
  m_fHiKeyTime = 3.4028235e38f;
  const bool bSkip = SkipUpdate(fTime);
  m_fLoKeyTime = m_fHiKeyTime = 0.0f;
  auto* pkSystem = NiDynamicCast<NiParticleSystem>(m_pkTarget);
  if (!bSkip && pkSystem) pkSystem->UpdateSystem(m_fLastScaledTime);
}

void NiPSysUpdateCtlr::SetTarget(NiObjectNET* pkTarget) {
  NiTimeController::SetTarget(pkTarget);
  if (!m_pkTarget || !GetNext()) return;
  // Removal could drop the last reference to this controller. GetNext was not null, so the chain
  // still has a member to append to.
  NiPointer<NiTimeController> spKeepAlive(this);
  m_pkTarget->RemoveController(this);
  NiTimeController* pkLast = m_pkTarget->GetControllers();
  while (pkLast->GetNext()) pkLast = pkLast->GetNext();
  pkLast->SetNext(this);
}

bool NiPSysUpdateCtlr::TargetIsRequiredType() const {
  return NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, m_pkTarget);
}

NiObject* NiPSysUpdateCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysUpdateCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}
