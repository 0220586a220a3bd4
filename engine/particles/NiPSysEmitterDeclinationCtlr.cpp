/*
 * Ties a float controller to the declination of the NiPSysEmitter it is bound to. The base class
 * supplies the binding and the copying of members, while the overrides here choose the target kind
 * and get or set the one value.
 */
#include "engine/particles/NiPSysEmitterDeclinationCtlr.h"

#include "engine/particles/NiPSysEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterDeclinationCtlr, NiPSysModifierFloatCtlr);

bool NiPSysEmitterDeclinationCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysEmitter::ms_kTypeRecord);
}

NiObject* NiPSysEmitterDeclinationCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysEmitterDeclinationCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysEmitterDeclinationCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysEmitter>();
  // With no bound emitter, fValue stays untouched and the false return is the caller's only sign
  // of it.
  if (!pkModifier) return false;
  fValue = pkModifier->GetDeclination();
  return true;
}

void NiPSysEmitterDeclinationCtlr::WriteModifierValue(float fValue) {
  if (auto* pkModifier = BoundModifierAs<NiPSysEmitter>()) pkModifier->SetDeclination(fValue);
}

void NiPSysEmitterDeclinationCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
