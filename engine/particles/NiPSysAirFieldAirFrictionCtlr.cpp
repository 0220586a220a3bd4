/*
 * Connects a float controller to the friction of an air field modifier. The target test admits one
 * modifier kind, and the read and write overrides go through the modifier currently bound.
 */
#include "engine/particles/NiPSysAirFieldAirFrictionCtlr.h"

#include <algorithm>

#include "engine/particles/NiPSysAirFieldModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysAirFieldAirFrictionCtlr, NiPSysModifierFloatCtlr);

bool NiPSysAirFieldAirFrictionCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysAirFieldModifier::ms_kTypeRecord);
}

NiObject* NiPSysAirFieldAirFrictionCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysAirFieldAirFrictionCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysAirFieldAirFrictionCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysAirFieldModifier>();
  // Without a bound air field the call reports failure and leaves fValue untouched.
  if (!pkModifier) return false;
  fValue = pkModifier->GetAirFriction();
  return true;
}

void NiPSysAirFieldAirFrictionCtlr::WriteModifierValue(float fValue) {
  // Keys outside the range are cut off, so 1.3 is written as 1 and -0.2 as 0. With nothing bound
  // the value is dropped.
  if (auto* pkModifier = BoundModifierAs<NiPSysAirFieldModifier>())
    pkModifier->SetAirFriction(std::min(1.0f, std::max(0.0f, fValue)));
}

void NiPSysAirFieldAirFrictionCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
