/*
 * Connects a float controller to the spread of the initial rotation speed; reading reports whether
 * a rotation modifier was there to ask, while writing gives no such answer.
 */
#include "engine/particles/NiPSysInitialRotSpeedVarCtlr.h"

#include "engine/particles/NiPSysRotationModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysInitialRotSpeedVarCtlr, NiPSysModifierFloatCtlr);

bool NiPSysInitialRotSpeedVarCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysRotationModifier::ms_kTypeRecord);
}

NiObject* NiPSysInitialRotSpeedVarCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysInitialRotSpeedVarCtlr;
  // The new controller gets its state from the base class copy alone; a field added to this class
  // would have to be copied here as well.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysInitialRotSpeedVarCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>();
  if (!pkModifier) return false;
  fValue = pkModifier->GetInitialRotSpeedVar();
  return true;
}

void NiPSysInitialRotSpeedVarCtlr::WriteModifierValue(float fValue) {
  if (auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>()) pkModifier->SetInitialRotSpeedVar(fValue);
}

void NiPSysInitialRotSpeedVarCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
