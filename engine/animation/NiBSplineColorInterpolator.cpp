#include "engine/animation/NiBSplineColorInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineColorInterpolator, NiBSplineInterpolator);

bool NiBSplineColorInterpolator::UpdateColor(float fTime, NiObjectNET*, NiColorA& kValue) {
  kValue = Evaluate(fTime);
  return true;
}

NiObject* NiBSplineColorInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineColorInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineColorInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_kColorACPHandle", m_uiHandle));
}
