/*
 * Carries a bool between the controller's interpolator and the bound modifier's active flag. The
 * inherited Update passes each sampled value to WriteModifierValue, and ReadModifierValue supplies
 * the current flag when a pose is taken.
 */
#include "engine/particles/NiPSysModifierActiveCtlr.h"

#include "engine/particles/NiPSysModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysModifierActiveCtlr, NiPSysModifierBoolCtlr);

NiObject* NiPSysModifierActiveCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysModifierActiveCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysModifierActiveCtlr::ReadModifierValue(bool& bValue) const {
  if (!GetModifier()) return false;
  bValue = GetModifier()->GetActive();
  return true;
}

void NiPSysModifierActiveCtlr::WriteModifierValue(bool bValue) {
  // SetActive is virtual and a derived modifier may do more than store the flag, so an unchanged
  // value is not sent.
  if (GetModifier() && GetModifier()->GetActive() != bValue) GetModifier()->SetActive(bValue);
}

void NiPSysModifierActiveCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierBoolCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
