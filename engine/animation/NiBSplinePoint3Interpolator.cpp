/*
 * Gives one point per update by passing the time to Evaluate, which the value template supplies
 * for three floats per control point.
 */
#include "engine/animation/NiBSplinePoint3Interpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplinePoint3Interpolator, NiBSplineInterpolator);

bool NiBSplinePoint3Interpolator::UpdatePoint3(float fTime, NiObjectNET*, NiPoint3& kValue) {
  kValue = Evaluate(fTime);
  return true;
}

NiObject* NiBSplinePoint3Interpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplinePoint3Interpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

// Lists the curve's handle below the base class's lines, but not the stored point.
void NiBSplinePoint3Interpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_kPoint3CPHandle", m_uiHandle));
}
