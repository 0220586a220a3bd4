/*
 * Lets a float controller drive the strength of a gravity modifier: the target check admits the
 * modifier's type, and the read and write hooks go through the modifier currently bound.
 */
#include "engine/particles/NiPSysGravityStrengthCtlr.h"

#include "engine/particles/NiPSysGravityModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysGravityStrengthCtlr, NiPSysModifierFloatCtlr);

bool NiPSysGravityStrengthCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysGravityModifier::ms_kTypeRecord);
}

NiObject* NiPSysGravityStrengthCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysGravityStrengthCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysGravityStrengthCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysGravityModifier>();
  // Without a bound gravity modifier the caller's value stays untouched and false tells it so.
  if (!pkModifier) return false;
  fValue = pkModifier->GetStrength();
  return true;
}

void NiPSysGravityStrengthCtlr::WriteModifierValue(float fValue) {
  // With nothing bound the write is dropped silently.
  if (auto* pkModifier = BoundModifierAs<NiPSysGravityModifier>()) pkModifier->SetStrength(fValue);
}

void NiPSysGravityStrengthCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
