/*
 * Keeps a switch in bit 0 of a flag word and carries that word through cloning and streaming. Each
 * override calls the NiProperty version first, then handles the flags.
 */
#include "engine/scene/NiOnOffProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiFlagBits.h"
#include "engine/system/NiMakeDebugString.h"

// Only the pointer to the name is stored, so the string must outlive the property.
NiOnOffProperty::NiOnOffProperty(bool bOn, const char* pcDebugName)
    : m_usFlags(bOn ? ON_MASK : 0), m_pcDebugName(pcDebugName) {}

void NiOnOffProperty::SetOn(bool bOn) { NiSetFlagBit(m_usFlags, ON_MASK, bOn); }

void NiOnOffProperty::CopyMembers(NiOnOffProperty* pkDest, NiCloneContext& kContext) {
  NiProperty::CopyMembers(pkDest, kContext);
  pkDest->m_usFlags = m_usFlags;
}

void NiOnOffProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= 0x0A000102) {
    kStream.ReadValue(m_usFlags);
  } else {
    // Masks out the bits with other meanings: a legacy word of 0x0005 becomes 0x0001.
    m_usFlags = kStream.GetLegacyFlags() & ON_MASK;
  }
}

void NiOnOffProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
}

bool NiOnOffProperty::IsEqual(const NiObject* pkOther) const {
  // Ignores the higher bits, so 0x0001 equals 0x0003.
  return NiProperty::IsEqual(pkOther) && static_cast<const NiOnOffProperty*>(pkOther)->IsOn() == IsOn();
}

void NiOnOffProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  // Uses the object's actual class, as this class declares no type record.
  kLines.Add(NiMakeDebugHeaderString(GetTypeRecord()->GetName()));
  kLines.Add(NiMakeDebugString(m_pcDebugName, IsOn()));
}
