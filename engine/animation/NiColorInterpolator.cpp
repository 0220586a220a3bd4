/*
 * Passes colour requests to the key template's UpdateValue and adds cloning and debug output. The
 * target object is not used, so the result depends on the time and the interpolator's own state.
 */
#include "engine/animation/NiColorInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiColorInterpolator, NiKeyBasedInterpolator);

bool NiColorInterpolator::UpdateColor(float fTime, NiObjectNET*, NiColorA& kValue) {
  return UpdateValue(fTime, kValue);
}

NiObject* NiColorInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiColorInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiColorInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kValue.GetDebugString("m_kColorValue"));
  // Prints the address of the key data, not the keys.
  kLines.Add(NiMakeDebugString("m_spColorData", static_cast<const void*>(m_spData)));
}
