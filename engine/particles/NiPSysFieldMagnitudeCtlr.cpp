/*
 * Ties a float controller to the magnitude of its bound NiPSysFieldModifier. Reads and writes go
 * through the field's accessors, and the value is neither scaled nor limited on the way.
 */
#include "engine/particles/NiPSysFieldMagnitudeCtlr.h"

#include "engine/particles/NiPSysFieldModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysFieldMagnitudeCtlr, NiPSysModifierFloatCtlr);

bool NiPSysFieldMagnitudeCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  // Names the shared field class, the same one that both BoundModifierAs lookups use.
  return AcceptsTargetOfKind(pkTarget, &NiPSysFieldModifier::ms_kTypeRecord);
}

NiObject* NiPSysFieldMagnitudeCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysFieldMagnitudeCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysFieldMagnitudeCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysFieldModifier>();
  if (!pkModifier) return false;
  fValue = pkModifier->GetMagnitude();
  return true;
}

void NiPSysFieldMagnitudeCtlr::WriteModifierValue(float fValue) {
  // Zero is written like any other value; with no bound field nothing is written.
  if (auto* pkModifier = BoundModifierAs<NiPSysFieldModifier>()) pkModifier->SetMagnitude(fValue);
}

void NiPSysFieldMagnitudeCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
