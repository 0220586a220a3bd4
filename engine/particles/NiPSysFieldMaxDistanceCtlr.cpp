/*
 * Ties a float controller to the maximum distance of its bound NiPSysFieldModifier. It drives the
 * distance alone: whether the field applies the limit is a separate flag that is not touched here.
 */
#include "engine/particles/NiPSysFieldMaxDistanceCtlr.h"

#include "engine/particles/NiPSysFieldModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysFieldMaxDistanceCtlr, NiPSysModifierFloatCtlr);

bool NiPSysFieldMaxDistanceCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysFieldModifier::ms_kTypeRecord);
}

NiObject* NiPSysFieldMaxDistanceCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysFieldMaxDistanceCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysFieldMaxDistanceCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysFieldModifier>();
  if (!pkModifier) return false;
  fValue = pkModifier->GetMaxDistance();
  return true;
}

void NiPSysFieldMaxDistanceCtlr::WriteModifierValue(float fValue) {
  // Goes through the setter because that also refreshes the stored square: writing 3 leaves 9
  // there for the squared range test.
  if (auto* pkModifier = BoundModifierAs<NiPSysFieldModifier>()) pkModifier->SetMaxDistance(fValue);
}

void NiPSysFieldMaxDistanceCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
