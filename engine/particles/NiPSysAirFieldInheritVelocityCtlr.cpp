/*
 * Connects a float controller to the share of its object's velocity that an air field modifier
 * passes on. Reading and writing both look up the bound modifier anew and need it to be an air
 * field.
 */
#include "engine/particles/NiPSysAirFieldInheritVelocityCtlr.h"

#include <algorithm>

#include "engine/particles/NiPSysAirFieldModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysAirFieldInheritVelocityCtlr, NiPSysModifierFloatCtlr);

bool NiPSysAirFieldInheritVelocityCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysAirFieldModifier::ms_kTypeRecord);
}

NiObject* NiPSysAirFieldInheritVelocityCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysAirFieldInheritVelocityCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysAirFieldInheritVelocityCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysAirFieldModifier>();
  // False tells the caller that no value was read; fValue then keeps what it held.
  if (!pkModifier) return false;
  fValue = pkModifier->GetInheritVelocity();
  return true;
}

void NiPSysAirFieldInheritVelocityCtlr::WriteModifierValue(float fValue) {
  // An animated 1.5 arrives as 1, the full object velocity, and a negative value as 0, which turns
  // inheritance off.
  if (auto* pkModifier = BoundModifierAs<NiPSysAirFieldModifier>())
    pkModifier->SetInheritVelocity(std::min(1.0f, std::max(0.0f, fValue)));
}

void NiPSysAirFieldInheritVelocityCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
