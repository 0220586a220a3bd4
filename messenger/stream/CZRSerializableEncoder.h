#pragma once
// Writes one object's frame: the constructor writes the header (class tag,
// layout version, mode) and a length placeholder, the destructor patches the
// length. Values are little-endian; a value that cannot be reserved is
// dropped and the buffer remembers the failure.
#include <cstddef>
#include <cstdint>

class CZRSerializable;
class CZRStreamBuffer;

class CZRSerializableEncoder {
 public:
  CZRSerializableEncoder(CZRStreamBuffer& buffer, const CZRSerializable& object);
  ~CZRSerializableEncoder();
  CZRSerializableEncoder(const CZRSerializableEncoder&) = delete;
  CZRSerializableEncoder& operator=(const CZRSerializableEncoder&) = delete;

  void WriteU8(uint8_t v);
  void WriteU16(uint16_t v);
  void WriteU32(uint32_t v);
  void WriteU64(uint64_t v);
  // Tagged count: 1, 2, 4 or 5 bytes, the width in the low two bits.
  void WriteCount(uint32_t v);
  // Count of UTF-16 units up to the terminator, then the units; null is 0.
  void WriteWideString(const char16_t* text);
  // Converted from the messenger code page, then written as wide text.
  void WriteNarrowString(const char* text);
  // Count, then the bytes; nothing at all for a null pointer.
  void WriteBytes(const uint8_t* bytes, uint32_t n);
  // Writes the frame length (the bytes after the length word) into the
  // frame and returns it; the destructor does this too. A buffer that lost
  // its block keeps the previous length.
  uint32_t Finish();

 private:
  void WriteLE(uint64_t v, size_t width);

  CZRStreamBuffer& m_buffer;
  uint32_t m_frameLength = 0;
  uint32_t m_lengthSlot = 0;
};
