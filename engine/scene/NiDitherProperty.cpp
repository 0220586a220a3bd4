#include "engine/scene/NiDitherProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiDitherProperty, NiProperty);

NiObject* NiDitherProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiDitherProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

// Files before 10.0.1.2 keep the bit in the property flags word.
void NiDitherProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= 0x0A000102) {
    kStream.ReadValue(m_usFlags);
  } else {
    m_usFlags = kStream.GetLegacyFlags() & DITHER_MASK;
  }
}

void NiDitherProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
}

bool NiDitherProperty::IsEqual(const NiObject* pkOther) const {
  return NiProperty::IsEqual(pkOther) && static_cast<const NiDitherProperty*>(pkOther)->GetDither() == GetDither();
}

void NiDitherProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bDither", GetDither()));
}
