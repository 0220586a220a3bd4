/*
 * Clones, streams, compares and prints a depth property whose own state is one flags word. Loading
 * takes that word from the file or rebuilds it from legacy flags, depending on the version, while
 * saving writes the word alone, comparison function included.
 */
#include "engine/scene/NiZBufferProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiZBufferProperty, NiProperty);

namespace {

constexpr uint32_t VERSION_FUNCTION_FIRST = 0x04010005;  // 4.1.0.5
constexpr uint32_t VERSION_FUNCTION_LAST = 0x14010001;   // 20.1.0.1

}  // namespace

NiObject* NiZBufferProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiZBufferProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

void NiZBufferProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  // From legacy flags only bits 0 and 1 are taken, which leaves the function bits at 0 until the
  // separate value below, if the version has one, fills them.
  if (uiVersion >= VERSION_OWN_FLAGS) kStream.ReadValue(m_usFlags);
  else m_usFlags = kStream.GetLegacyFlags() & (TEST_MASK | WRITE_MASK);
  if (uiVersion >= VERSION_FUNCTION_FIRST && uiVersion <= VERSION_FUNCTION_LAST) {
    uint32_t uiFunction = 0;
    kStream.ReadValue(uiFunction);
    // The separate value replaces the function bits of the word: 3 becomes 0x000C.
    SetBits(FUNCTION_MASK, static_cast<uint16_t>(uiFunction << FUNCTION_SHIFT));
  }
}

void NiZBufferProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
}

bool NiZBufferProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  // Bits above 5 survive load and save but do not count here: 0x000F and 0x004F compare equal.
  const uint16_t usCompared = TEST_MASK | WRITE_MASK | FUNCTION_MASK;
  return (m_usFlags & usCompared) == (static_cast<const NiZBufferProperty*>(pkOther)->m_usFlags & usCompared);
}

void NiZBufferProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bZTest", GetZBufferTest()));
  kLines.Add(NiMakeDebugString("m_bZWrite", GetZBufferWrite()));
  kLines.Add(NiMakeEnumDebugString("Test Function", NiAlphaProperty::GetTestFunctionName(GetTestFunction())));
}
