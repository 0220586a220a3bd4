#pragma once
// The fake library's own reading and writing of request and reply frames:
// little-endian values, tagged counts and UTF-16 texts. Reads past the end
// give 0 or an empty text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FakeWireReader {
 public:
  // Reads the fields of a sealed request block after its serial key.
  explicit FakeWireReader(const std::vector<uint8_t>& block);

  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  uint32_t Count();
  std::u16string Text();
  // Skips a nested frame's header and length.
  void EnterFrame();

 private:
  uint64_t Value(size_t width);

  const std::vector<uint8_t>& m_block;
  size_t m_position;
};

class FakeWireWriter {
 public:
  FakeWireWriter& U32(uint32_t v);
  FakeWireWriter& Text(const std::u16string& text);
  // A reply frame around what was written: result first.
  std::vector<uint8_t> ReplyFrame(uint32_t result) const;

 private:
  std::vector<uint8_t> m_fields;
};
