/*
 * Gives one float per update by passing the time to Evaluate, inherited from the value template,
 * which also holds the handle and the stored value that the debug lines show.
 */
#include "engine/animation/NiBSplineFloatInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineFloatInterpolator, NiBSplineInterpolator);

bool NiBSplineFloatInterpolator::UpdateFloat(float fTime, NiObjectNET*, float& kValue) {
  kValue = Evaluate(fTime);
  return true;
}

NiObject* NiBSplineFloatInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineFloatInterpolator;
  // The new object starts with INVALID_FLOAT as its value until CopyMembers fills it.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineFloatInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fFloatValue", m_kValue));
  kLines.Add(NiMakeDebugString("m_kFloatCPHandle", m_uiHandle));
}
