/*
 * Ties a float controller to the attenuation of its bound NiPSysFieldModifier. The target is the
 * shared field class, so the controller needs to know nothing about the kind of force.
 */
#include "engine/particles/NiPSysFieldAttenuationCtlr.h"

#include "engine/particles/NiPSysFieldModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysFieldAttenuationCtlr, NiPSysModifierFloatCtlr);

bool NiPSysFieldAttenuationCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysFieldModifier::ms_kTypeRecord);
}

NiObject* NiPSysFieldAttenuationCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysFieldAttenuationCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysFieldAttenuationCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysFieldModifier>();
  // With no bound field the caller keeps its own fValue and gets false.
  if (!pkModifier) return false;
  fValue = pkModifier->GetAttenuation();
  return true;
}

void NiPSysFieldAttenuationCtlr::WriteModifierValue(float fValue) {
  // A later force update sees the new value, since the setter stores it in the field itself.
  if (auto* pkModifier = BoundModifierAs<NiPSysFieldModifier>()) pkModifier->SetAttenuation(fValue);
}

void NiPSysFieldAttenuationCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
