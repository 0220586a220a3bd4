#include "platform/messenger/FakeWireWriter.h"

namespace {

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
