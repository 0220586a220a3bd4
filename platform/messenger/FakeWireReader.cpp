#include "platform/messenger/FakeWireReader.h"

namespace {

// Sealed-block head (8), frame header and length (8), serial key (4).
constexpr size_t kFirstField = 20;

}  // namespace

FakeWireReader::FakeWireReader(const std::vector<uint8_t>& block) : m_block(block), m_position(kFirstField) {}

uint64_t FakeWireReader::Value(size_t width) {
  if (m_position + width > m_block.size()) {
    m_position = m_block.size();
    return 0;
  }
  uint64_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(m_block[m_position + i]) << (8 * i);
  m_position += width;
  return v;
}

uint8_t FakeWireReader::U8() { return static_cast<uint8_t>(Value(1)); }
uint16_t FakeWireReader::U16() { return static_cast<uint16_t>(Value(2)); }
uint32_t FakeWireReader::U32() { return static_cast<uint32_t>(Value(4)); }

uint32_t FakeWireReader::Count() {
  if (m_position >= m_block.size()) return 0;
  switch (m_block[m_position] & 3) {
    case 0:
      return U8() >> 2;
    case 1:
      return U16() >> 2;
    case 2:
      return U32() >> 2;
    default:
      U8();
      return U32();
  }
}

std::u16string FakeWireReader::Text() {
  const uint32_t count = Count();
  std::u16string text;
  for (uint32_t i = 0; i < count && m_position < m_block.size(); ++i) text.push_back(static_cast<char16_t>(U16()));
  return text;
}

void FakeWireReader::EnterFrame() { Value(8); }

