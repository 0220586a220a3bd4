#include "messenger/tests/WireBuilder.h"

WireBuilder& WireBuilder::U8(uint8_t v) {
  m_bytes.push_back(v);
  return *this;
}

WireBuilder& WireBuilder::U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }

WireBuilder& WireBuilder::U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }

WireBuilder& WireBuilder::U64(uint64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(v >> 32)); }

WireBuilder& WireBuilder::Count(uint32_t v) {
  if (v < 64) return U8(static_cast<uint8_t>(v * 4));
  if (v < 16384) return U16(static_cast<uint16_t>(v * 4 + 1));
  if (v < 0x40000000) return U32(v * 4 + 2);
  return U8(3).U32(v);
}

WireBuilder& WireBuilder::Str(const std::u16string& text) {
  Count(static_cast<uint32_t>(text.size()));
  for (char16_t c : text) U16(c);
  return *this;
}

WireBuilder& WireBuilder::Block(const Bytes& bytes) {
  Count(static_cast<uint32_t>(bytes.size()));
  return Raw(bytes);
}

WireBuilder& WireBuilder::Raw(const Bytes& bytes) {
  m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
  return *this;
}

WireBuilder& WireBuilder::Frame(uint16_t tag, uint8_t version, const WireBuilder& body) {
  U8(1).U8(version).U16(tag);
  U32(static_cast<uint32_t>(body.Get().size()));
  return Raw(body.Get());
}

WireBuilder::Bytes WireBuilder::Sealed() const {
  WireBuilder block;
  block.U32(0x001FCA34).U32(static_cast<uint32_t>(m_bytes.size())).Raw(m_bytes).U32(0x008A119E);
  return block.m_bytes;
}

WireBuilder Then(WireBuilder first, const WireBuilder& second) { return first.Raw(second.Get()); }
