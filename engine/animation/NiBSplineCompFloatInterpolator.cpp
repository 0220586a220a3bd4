#include "engine/animation/NiBSplineCompFloatInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineCompFloatInterpolator, NiBSplineFloatInterpolator);

NiObject* NiBSplineCompFloatInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineCompFloatInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineCompFloatInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineFloatInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
