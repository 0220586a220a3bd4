#pragma once
// The fake library's own writing of reply frames: little-endian values,
// tagged counts and UTF-16 texts.
#include <cstdint>
#include <string>
#include <vector>

class FakeWireWriter {
 public:
  FakeWireWriter& U32(uint32_t v);
  FakeWireWriter& Text(const std::u16string& text);
  // A reply frame around what was written: result first.
  std::vector<uint8_t> ReplyFrame(uint32_t result) const;

 private:
  std::vector<uint8_t> m_fields;
};
