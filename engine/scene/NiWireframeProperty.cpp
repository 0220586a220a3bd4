#include "engine/scene/NiWireframeProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiWireframeProperty, NiProperty);

NiObject* NiWireframeProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiWireframeProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

bool NiWireframeProperty::IsEqual(const NiObject* pkOther) const {
  return NiProperty::IsEqual(pkOther) && static_cast<const NiWireframeProperty*>(pkOther)->GetWireframe() == GetWireframe();
}

void NiWireframeProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bWireframe", GetWireframe()));
}
