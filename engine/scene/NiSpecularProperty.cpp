/*
 * Keeps the specular switch as one bit of a flag word: clones carry the entire word, while
 * comparison and debug text look at the switch alone.
 */
#include "engine/scene/NiSpecularProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiSpecularProperty, NiProperty);

NiObject* NiSpecularProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiSpecularProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

bool NiSpecularProperty::IsEqual(const NiObject* pkOther) const {
  // Flag words 0x0003 and 0x0001 compare equal, since bits outside the mask don't count; the cast
  // relies on the base comparison to reject other types.
  return NiProperty::IsEqual(pkOther) && static_cast<const NiSpecularProperty*>(pkOther)->GetSpecular() == GetSpecular();
}

void NiSpecularProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bSpec", GetSpecular()));
}
