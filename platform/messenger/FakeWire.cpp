#include "platform/messenger/FakeWire.h"

namespace {

// Sealed-block head (8), frame header and length (8), serial key (4).
constexpr size_t kFirstField = 20;

void Put(std::vector<uint8_t>& out, uint64_t v, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutCount(std::vector<uint8_t>& out, uint32_t v) {
  if (v < 0x40) return Put(out, v << 2, 1);
  if (v < 0x4000) return Put(out, v << 2 | 1, 2);
  if (v < 0x40000000) return Put(out, v << 2 | 2, 4);
  Put(out, 3, 1);
  Put(out, v, 4);
}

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

FakeWireWriter& FakeWireWriter::U32(uint32_t v) {
  Put(m_fields, v, 4);
  return *this;
}

FakeWireWriter& FakeWireWriter::Text(const std::u16string& text) {
  PutCount(m_fields, static_cast<uint32_t>(text.size()));
  for (char16_t unit : text) Put(m_fields, unit, 2);
  return *this;
}

std::vector<uint8_t> FakeWireWriter::ReplyFrame(uint32_t result) const {
  std::vector<uint8_t> frame = {0x01, 0x01, 0x6F, 0x66};
  Put(frame, m_fields.size() + 4, 4);
  Put(frame, result, 4);
  frame.insert(frame.end(), m_fields.begin(), m_fields.end());
  return frame;
}
