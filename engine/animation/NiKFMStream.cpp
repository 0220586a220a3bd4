/*
 * Counts down the bytes a reader may still take and turns each short or oversized read into a
 * lasting failure. The read methods pass through Take before they touch the stream, and floats,
 * strings and counts build on the integer reads. Callers may therefore read several values in a
 * row and test Failed() once. Writing has no such budget and reports nothing back.
 */
#include "engine/animation/NiKFMStream.h"

#include <cstring>

#include "engine/system/NiBinaryStream.h"

NiKFMStream::NiKFMStream(NiBinaryStream& kStream, uint32_t uiSize) : m_kStream(kStream), m_uiLeft(uiSize) {}

NiKFMStream::NiKFMStream(NiBinaryStream& kStream) : m_kStream(kStream), m_uiLeft(UINT32_MAX) {}

// A refused request leaves m_uiLeft as it is but sets the failure, which no method here clears, so
// later reads are refused too.
bool NiKFMStream::Take(uint32_t uiBytes) {
  if (m_bFailed || uiBytes > m_uiLeft) {
    m_bFailed = true;
    return false;
  }
  m_uiLeft -= uiBytes;
  return true;
}

uint8_t NiKFMStream::ReadU8() {
  uint8_t ucValue = 0;
  if (Take(1) && m_kStream.ReadArray(&ucValue, 1) != 1) m_bFailed = true;
  return m_bFailed ? 0 : ucValue;
}

uint32_t NiKFMStream::ReadU32() {
  uint32_t uiValue = 0;
  if (Take(4) && m_kStream.ReadArray(&uiValue, 1) != 4) m_bFailed = true;
  return m_bFailed ? 0 : uiValue;
}

float NiKFMStream::ReadF32() {
  uint32_t uiBits = ReadU32();
  float fValue;
  std::memcpy(&fValue, &uiBits, sizeof(fValue));
  return fValue;
}

std::string NiKFMStream::ReadString() {
  const int32_t iLength = ReadI32();
  if (iLength <= 0 || m_bFailed) return std::string();
  if (static_cast<uint32_t>(iLength) > MAX_STRING || !Take(static_cast<uint32_t>(iLength))) {
    m_bFailed = true;
    return std::string();
  }
  std::string kText(static_cast<size_t>(iLength), '\0');
  if (m_kStream.ReadArray(&kText[0], static_cast<unsigned int>(iLength)) != static_cast<unsigned int>(iLength)) {
    m_bFailed = true;
    return std::string();
  }
  return kText;
}

NiFixedString NiKFMStream::ReadFixedString() {
  const std::string kText = ReadString();
  return kText.empty() ? NiFixedString() : NiFixedString(kText.c_str());
}

uint32_t NiKFMStream::ReadCount(uint32_t uiMinSize) {
  const uint32_t uiCount = ReadU32();
  // Dividing the bytes left avoids the overflow that count times size could have: with 20 bytes
  // left and elements of 8, a count of 2 passes and 3 fails.
  if (uiMinSize > 0 && uiCount > m_uiLeft / uiMinSize) m_bFailed = true;
  return m_bFailed ? 0 : uiCount;
}

void NiKFMStream::WriteU8(uint8_t ucValue) { m_kStream.WriteArray(&ucValue, 1); }

void NiKFMStream::WriteU32(uint32_t uiValue) { m_kStream.WriteArray(&uiValue, 1); }

void NiKFMStream::WriteF32(float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, sizeof(uiBits));
  WriteU32(uiBits);
}

void NiKFMStream::WriteString(const char* pcText) {
  const uint32_t uiLength = pcText ? static_cast<uint32_t>(std::strlen(pcText)) : 0;
  WriteU32(uiLength);
  if (uiLength) m_kStream.WriteArray(pcText, uiLength);
}
