/*
 * Ties a float controller to the initial radius stored in its bound NiPSysEmitter. The read and
 * write overrides are the only code here that touches the value; the rest serves target checks,
 * cloning and debug output.
 */
#include "engine/particles/NiPSysEmitterInitialRadiusCtlr.h"

#include "engine/particles/NiPSysEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterInitialRadiusCtlr, NiPSysModifierFloatCtlr);

bool NiPSysEmitterInitialRadiusCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysEmitter::ms_kTypeRecord);
}

NiObject* NiPSysEmitterInitialRadiusCtlr::CreateClone(NiCloneContext& kContext) {
  // The clone starts out default-constructed, so its state comes from CopyMembers.
  auto* pkClone = new NiPSysEmitterInitialRadiusCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysEmitterInitialRadiusCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysEmitter>();
  // Leaving here keeps the caller's fValue as it was.
  if (!pkModifier) return false;
  fValue = pkModifier->GetInitialRadius();
  return true;
}

void NiPSysEmitterInitialRadiusCtlr::WriteModifierValue(float fValue) {
  if (auto* pkModifier = BoundModifierAs<NiPSysEmitter>()) pkModifier->SetInitialRadius(fValue);
}

void NiPSysEmitterInitialRadiusCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
