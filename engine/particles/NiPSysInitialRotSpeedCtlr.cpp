/*
 * Connects a float controller to the initial rotation speed of a rotation modifier, using the
 * modifier's getter and setter as the only way to the value.
 */
#include "engine/particles/NiPSysInitialRotSpeedCtlr.h"

#include "engine/particles/NiPSysRotationModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysInitialRotSpeedCtlr, NiPSysModifierFloatCtlr);

bool NiPSysInitialRotSpeedCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysRotationModifier::ms_kTypeRecord);
}

NiObject* NiPSysInitialRotSpeedCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysInitialRotSpeedCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysInitialRotSpeedCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>();
  // The check comes before fValue is assigned, so a failed read leaves the caller's value as it
  // was.
  if (!pkModifier) return false;
  fValue = pkModifier->GetInitialRotSpeed();
  return true;
}

void NiPSysInitialRotSpeedCtlr::WriteModifierValue(float fValue) {
  // A missing modifier is no error here; the value is simply not stored.
  if (auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>()) pkModifier->SetInitialRotSpeed(fValue);
}

void NiPSysInitialRotSpeedCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
