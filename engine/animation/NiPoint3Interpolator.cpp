/*
 * Supplies the point-typed ends of the keyed interpolator template: sampling, cloning and debug
 * text, with the key evaluation left to the inherited UpdateValue.
 */
#include "engine/animation/NiPoint3Interpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPoint3Interpolator, NiKeyBasedInterpolator);

bool NiPoint3Interpolator::UpdatePoint3(float fTime, NiObjectNET*, NiPoint3& kValue) { return UpdateValue(fTime, kValue); }

NiObject* NiPoint3Interpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPoint3Interpolator;
  // The fresh clone holds only INVALID_FLOAT components until CopyMembers fills it, so this must
  // precede the return.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiPoint3Interpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kValue.GetDebugString("m_kPoint3Value"));
  kLines.Add(NiMakeDebugString("m_spPoint3Data", static_cast<const void*>(m_spData)));
}
