#include "engine/animation/NiBSplineCompColorInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineCompColorInterpolator, NiBSplineColorInterpolator);

NiObject* NiBSplineCompColorInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineCompColorInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineCompColorInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineColorInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
