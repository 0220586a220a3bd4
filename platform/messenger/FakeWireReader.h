#pragma once
// The fake library's own reading of request frames: little-endian values,
// tagged counts and UTF-16 texts. Reads past the end give 0 or an empty text.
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
