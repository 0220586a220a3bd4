#include "engine/scene/NiShadeProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiShadeProperty, NiProperty);

NiObject* NiShadeProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiShadeProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

bool NiShadeProperty::IsEqual(const NiObject* pkOther) const {
  return NiProperty::IsEqual(pkOther) && static_cast<const NiShadeProperty*>(pkOther)->GetSmooth() == GetSmooth();
}

void NiShadeProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bSmooth", GetSmooth()));
}
