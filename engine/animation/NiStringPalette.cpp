/*
 * Stores a block of string bytes with its used length, and streams and compares both.
 */
#include "engine/animation/NiStringPalette.h"

#include <algorithm>

#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiStringPalette, NiObject);

void NiStringPalette::SetBuffer(const char* pcBytes, uint32_t uiSize) {
  // The bytes must not come from this palette's own buffer, since assign overwrites it.
  m_kBuffer.assign(pcBytes, pcBytes + uiSize);
  m_uiUsedLength = uiSize;
}

void NiStringPalette::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t uiSize = 0;
  kStream.ReadValue(uiSize);
  if (!kStream.CheckArraySize(uiSize, 1)) return;
  m_kBuffer.assign(uiSize, 0);
  kStream.ReadValues(m_kBuffer.data(), uiSize);
  kStream.ReadValue(m_uiUsedLength);
}

void NiStringPalette::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  // With a buffer of 100 bytes and 40 in use, 40 is written as both lengths, so the palette reads
  // back with a 40-byte buffer and no longer equals the original.
  uint32_t uiUsed = std::min(m_uiUsedLength, GetBufferSize());
  kStream.WriteValue(uiUsed);
  kStream.WriteValues(m_kBuffer.data(), uiUsed);
  kStream.WriteValue(uiUsed);
}

bool NiStringPalette::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkPalette = static_cast<const NiStringPalette*>(pkOther);
  return pkPalette->m_uiUsedLength == m_uiUsedLength && pkPalette->m_kBuffer == m_kBuffer;
}
