#include "messenger/stream/CZRSimpleStreamDecoder.h"

#include <algorithm>
#include <cstring>

#include "base/text/CodePageText.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/stream/ZRCodePage.h"

CZRSimpleStreamDecoder::CZRSimpleStreamDecoder(CZRStreamBuffer& buffer) : m_buffer(buffer) {}

CZRSimpleStreamDecoder::~CZRSimpleStreamDecoder() = default;

uint64_t CZRSimpleStreamDecoder::Limit() const { return m_buffer.GetDataEnd(); }

bool CZRSimpleStreamDecoder::Fits(uint64_t width) const {
  return m_buffer.IsValid() && m_buffer.GetPosition() + width <= Limit();
}

uint32_t CZRSimpleStreamDecoder::GetRemaining() const {
  const uint64_t limit = Limit();
  return m_buffer.IsValid() && m_buffer.GetPosition() < limit
             ? static_cast<uint32_t>(limit - m_buffer.GetPosition())
             : 0;
}

uint64_t CZRSimpleStreamDecoder::ReadLE(uint32_t width) {
  if (!Fits(width)) return 0;
  const uint8_t* at = m_buffer.GetBlock() + m_buffer.GetPosition();
  uint64_t v = 0;
  for (uint32_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(at[i]) << (8 * i);
  m_buffer.SetPosition(m_buffer.GetPosition() + width);
  return v;
}

uint8_t CZRSimpleStreamDecoder::ReadU8() { return static_cast<uint8_t>(ReadLE(1)); }
uint16_t CZRSimpleStreamDecoder::ReadU16() { return static_cast<uint16_t>(ReadLE(2)); }
uint32_t CZRSimpleStreamDecoder::ReadU32() { return static_cast<uint32_t>(ReadLE(4)); }
uint64_t CZRSimpleStreamDecoder::ReadU64() { return ReadLE(8); }

uint32_t CZRSimpleStreamDecoder::ReadCount() {
  if (!Fits(1)) return 0;
  const uint8_t first = m_buffer.GetBlock()[m_buffer.GetPosition()];
  switch (first & 3) {
    case 0:
      return ReadU8() >> 2;
    case 1:
      return ReadU16() >> 2;
    case 2:
      return ReadU32() >> 2;
    default:
      if (!Fits(5)) return 0;
      ReadU8();
      return ReadU32();
  }
}

bool CZRSimpleStreamDecoder::TakeUnits(uint32_t count, uint32_t kept, std::u16string& text) {
  text.clear();
  if (!Fits(2ull * count)) return false;
  const uint8_t* at = m_buffer.GetBlock() + m_buffer.GetPosition();
  text.resize(kept);
  for (uint32_t i = 0; i < kept; ++i) text[i] = static_cast<char16_t>(at[2 * i] | at[2 * i + 1] << 8);
  m_buffer.SetPosition(m_buffer.GetPosition() + 2 * count);
  return true;
}

char16_t* CZRSimpleStreamDecoder::ReadWideString(char16_t* destination, uint32_t max) {
  std::u16string text;
  if (!m_buffer.IsValid()) {
    if (EmptiesTextWithoutBlock()) StoreText(text, destination, max);
    return destination;
  }
  const uint32_t count = ReadCount();
  if (count == 0 || TakeUnits(count, max == 0 ? 0 : std::min(count, max - 1), text)) {
    StoreText(text, destination, max);
  }
  return destination;
}

void CZRSimpleStreamDecoder::StoreText(const std::u16string& text, char16_t* destination, uint32_t max) {
  if (destination == nullptr || max == 0) return;
  std::copy(text.begin(), text.end(), destination);
  destination[text.size()] = 0;
}

const char16_t* CZRSimpleStreamDecoder::ReadWideStringOwned() {
  const uint32_t count = ReadCount();
  return TakeUnits(count, count, m_ownedWide) ? m_ownedWide.c_str() : nullptr;
}

char* CZRSimpleStreamDecoder::ReadNarrowString(char* destination, uint32_t size) {
  if (destination == nullptr || size == 0) return nullptr;
  const char16_t* wide = ReadWideStringOwned();
  if (wide == nullptr) return nullptr;
  std::u16string text(wide);
  std::string narrow;
  Utf16ToCodePage(text, ZRCodePage().c_str(), narrow);
  while (narrow.size() >= size && !text.empty()) {
    text.pop_back();
    Utf16ToCodePage(text, ZRCodePage().c_str(), narrow);
  }
  std::memcpy(destination, narrow.data(), narrow.size());
  destination[narrow.size()] = '\0';
  return destination;
}

const char* CZRSimpleStreamDecoder::ReadNarrowStringOwned() {
  const char16_t* wide = ReadWideStringOwned();
  if (wide == nullptr) return nullptr;
  Utf16ToCodePage(wide, ZRCodePage().c_str(), m_ownedNarrow);
  return m_ownedNarrow.c_str();
}

uint32_t CZRSimpleStreamDecoder::ReadBytes(uint8_t* destination, uint32_t max) {
  const uint32_t count = ReadCount();
  if (count == 0 || !Fits(count)) return 0;
  const uint32_t kept = destination == nullptr ? 0 : std::min(count, max);
  if (kept > 0) std::memcpy(destination, m_buffer.GetBlock() + m_buffer.GetPosition(), kept);
  m_buffer.SetPosition(m_buffer.GetPosition() + count);
  return kept;
}
