#include "engine/scene/NiWireframeProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiWireframeProperty, NiProperty);

NiObject* NiWireframeProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiWireframeProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

// Files before 10.0.1.2 keep the bit in the old property flag word.
void NiWireframeProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= 0x0A000102) {
    kStream.ReadValue(m_usFlags);
  } else {
    m_usFlags = kStream.GetLegacyFlags() & WIREFRAME_MASK;
  }
}

void NiWireframeProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
}

bool NiWireframeProperty::IsEqual(const NiObject* pkOther) const {
  return NiProperty::IsEqual(pkOther) && static_cast<const NiWireframeProperty*>(pkOther)->GetWireframe() == GetWireframe();
}

void NiWireframeProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bWireframe", GetWireframe()));
}
