/*
 * Connects a float controller to the initial rotation angle of a rotation modifier; the value is
 * fetched and stored through the bound modifier, and no copy of it is kept here.
 */
#include "engine/particles/NiPSysInitialRotAngleCtlr.h"

#include "engine/particles/NiPSysRotationModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysInitialRotAngleCtlr, NiPSysModifierFloatCtlr);

bool NiPSysInitialRotAngleCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysRotationModifier::ms_kTypeRecord);
}

NiObject* NiPSysInitialRotAngleCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysInitialRotAngleCtlr;
  // CopyMembers carries everything over, since this class adds no data of its own.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysInitialRotAngleCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>();
  // False means no rotation modifier is bound, and fValue then keeps what the caller put in.
  if (!pkModifier) return false;
  fValue = pkModifier->GetInitialRotAngle();
  return true;
}

void NiPSysInitialRotAngleCtlr::WriteModifierValue(float fValue) {
  if (auto* pkModifier = BoundModifierAs<NiPSysRotationModifier>()) pkModifier->SetInitialRotAngle(fValue);
}

void NiPSysInitialRotAngleCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
