/*
 * Connects a float controller to the cone width of an air field modifier. It changes the width
 * alone: the modifier's separate spread switch decides whether the cone is applied at all.
 */
#include "engine/particles/NiPSysAirFieldSpreadCtlr.h"

#include <algorithm>

#include "engine/particles/NiPSysAirFieldModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysAirFieldSpreadCtlr, NiPSysModifierFloatCtlr);

bool NiPSysAirFieldSpreadCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysAirFieldModifier::ms_kTypeRecord);
}

NiObject* NiPSysAirFieldSpreadCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysAirFieldSpreadCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysAirFieldSpreadCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysAirFieldModifier>();
  // No air field bound means no value: the caller gets false and an unchanged fValue.
  if (!pkModifier) return false;
  fValue = pkModifier->GetSpread();
  return true;
}

void NiPSysAirFieldSpreadCtlr::WriteModifierValue(float fValue) {
  // The limits match the modifier's own range, where 1 opens the cone to a half angle of 90
  // degrees.
  if (auto* pkModifier = BoundModifierAs<NiPSysAirFieldModifier>())
    pkModifier->SetSpread(std::min(1.0f, std::max(0.0f, fValue)));
}

void NiPSysAirFieldSpreadCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
