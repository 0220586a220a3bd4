#include "engine/scene/NiShadeProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiShadeProperty, NiProperty);

NiObject* NiShadeProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiShadeProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

// Files before 10.0.1.2 keep the bit in the old property flag word.
void NiShadeProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= 0x0A000102) {
    kStream.ReadValue(m_usFlags);
  } else {
    m_usFlags = kStream.GetLegacyFlags() & SMOOTH_MASK;
  }
}

void NiShadeProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
}

bool NiShadeProperty::IsEqual(const NiObject* pkOther) const {
  return NiProperty::IsEqual(pkOther) && static_cast<const NiShadeProperty*>(pkOther)->GetSmooth() == GetSmooth();
}

void NiShadeProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bSmooth", GetSmooth()));
}
