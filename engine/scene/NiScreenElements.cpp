#include "engine/scene/NiScreenElements.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiScreenElements, NiTriShape);

NiObject* NiScreenElements::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiScreenElements;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiScreenElements::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriShape::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
