/*
 * Connects a float controller to the spread of the initial rotation angle, not to the angle
 * itself; both hooks look up the bound rotation modifier on each call and do without it when there
 * is none.
 */
#include "engine/particles/NiPSysInitialRotAngleVarCtlr.h"

#include "engine/particles/NiPSysRotationModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysInitialRotAngleVarCtlr, NiPSysModifierFloatCtlr);

bool NiPSysInitialRotAngleVarCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  // The same target type is accepted by the controllers for angle and speed, so only the value
  // hooks tell them apart.
  return AcceptsTargetOfKind(pkTarget, &NiPSysRotationModifier::ms_kTypeRecord);
}

NiObject* NiPSysInitialRotAngleVarCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysInitialRotAngleVarCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysInitialRotAngleVarCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>();
  if (!pkModifier) return false;
  fValue = pkModifier->GetInitialRotAngleVar();
  return true;
}

void NiPSysInitialRotAngleVarCtlr::WriteModifierValue(float fValue) {
  if (auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>()) pkModifier->SetInitialRotAngleVar(fValue);
}

void NiPSysInitialRotAngleVarCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
