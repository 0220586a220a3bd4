/*
 * Supplies the float entry point, cloning and debug output around the key evaluation of the base
 * template.
 */
#include "engine/animation/NiFloatInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatInterpolator, NiKeyBasedInterpolator);

// The target is ignored, since the value depends on the time and the stored keys or pose.
bool NiFloatInterpolator::UpdateFloat(float fTime, NiObjectNET*, float& fValue) { return UpdateValue(fTime, fValue); }

NiObject* NiFloatInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFloatInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiFloatInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fFloatValue", m_kValue));
  kLines.Add(NiMakeDebugString("m_spFloatData", static_cast<const void*>(m_spData)));
}
