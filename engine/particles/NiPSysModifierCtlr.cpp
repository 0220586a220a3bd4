/*
 * Ties a controller to one modifier of its target particle system by looking up a stored name.
 * SetTarget and PostLink both bind through BindModifier, while cloning maps the existing pointer
 * instead of searching again. Derived controllers then work on the bound pointer, which may be
 * null.
 */
#include "engine/particles/NiPSysModifierCtlr.h"

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysModifierCtlr, NiSingleInterpController);

NiPSysModifier* NiPSysModifierCtlr::FindNamedModifier(NiObjectNET* pkCandidate) const {
  auto* pkSystem = NiDynamicCast<NiParticleSystem>(pkCandidate);
  return pkSystem ? pkSystem->FindModifierByName(m_kModifierName) : nullptr;
}

// A target of another type, or one without a match, leaves the pointer null. SetModifierName does
// not come through here, so a new name takes effect at the next SetTarget or PostLink.
void NiPSysModifierCtlr::BindModifier() { m_pkModifier = FindNamedModifier(m_pkTarget); }

void NiPSysModifierCtlr::SetTarget(NiObjectNET* pkTarget) {
  // Cleared first so that a null target cannot leave a pointer into the former system.
  m_pkModifier = nullptr;
  NiSingleInterpController::SetTarget(pkTarget);
  if (pkTarget) BindModifier();
}

bool NiPSysModifierCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return pkTarget && m_kModifierName.Exists() && m_pkTarget && FindNamedModifier(pkTarget);
}

void NiPSysModifierCtlr::CopyMembers(NiPSysModifierCtlr* pkDest, NiCloneContext& kContext) {
  NiSingleInterpController::CopyMembers(pkDest, kContext);
  pkDest->m_kModifierName = m_kModifierName;
}

void NiPSysModifierCtlr::ProcessClone(NiCloneContext& kContext) {
  NiSingleInterpController::ProcessClone(kContext);
  auto* pkClone = static_cast<NiPSysModifierCtlr*>(kContext.GetClone(this));
  // The base call comes first because the clone's own target is tested here. If either side has no
  // target, the clone stays unbound.
  if (pkClone && m_pkTarget && pkClone->m_pkTarget) pkClone->m_pkModifier = NiPSysCloneOrSame(kContext, m_pkModifier);
}

void NiPSysModifierCtlr::LoadFromStream(NiNIFStream& kStream) {
  NiSingleInterpController::LoadFromStream(kStream);
  kStream.LoadFixedString(m_kModifierName);
}

bool NiPSysModifierCtlr::RegisterForSave(NiNIFStream& kStream) {
  if (!NiSingleInterpController::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kModifierName);
  return true;
}

void NiPSysModifierCtlr::SaveToStream(NiNIFStream& kStream) {
  NiSingleInterpController::SaveToStream(kStream);
  kStream.SaveFixedString(m_kModifierName);
}

void NiPSysModifierCtlr::PostLink(NiNIFStream& kStream) {
  NiSingleInterpController::PostLink(kStream);
  // The name search needs the target and its modifiers, so it waits for this stage instead of
  // running during the load.
  if (m_pkTarget) BindModifier();
}

bool NiPSysModifierCtlr::IsEqual(const NiObject* pkOther) const {
  if (!NiSingleInterpController::IsEqual(pkOther)) return false;
  const auto* pkCtlr = static_cast<const NiPSysModifierCtlr*>(pkOther);
  const NiPSysModifier* pkMine = m_pkModifier;
  const NiPSysModifier* pkTheirs = pkCtlr->m_pkModifier;
  // If either pointer is null, both must be. Otherwise the modifiers are compared by content, so
  // controllers on two separate systems can be equal.
  if (!pkMine || !pkTheirs ? pkMine != pkTheirs : !pkMine->IsEqual(pkTheirs)) return false;
  return m_kModifierName == pkCtlr->m_kModifierName;
}

void NiPSysModifierCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSingleInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Modifier Name", static_cast<const char*>(m_kModifierName)));
}
