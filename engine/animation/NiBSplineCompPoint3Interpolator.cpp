#include "engine/animation/NiBSplineCompPoint3Interpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineCompPoint3Interpolator, NiBSplinePoint3Interpolator);

NiObject* NiBSplineCompPoint3Interpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineCompPoint3Interpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineCompPoint3Interpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplinePoint3Interpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
