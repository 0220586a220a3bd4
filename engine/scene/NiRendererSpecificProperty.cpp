#include "engine/scene/NiRendererSpecificProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiRendererSpecificProperty, NiProperty);

NiObject* NiRendererSpecificProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiRendererSpecificProperty;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiRendererSpecificProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
