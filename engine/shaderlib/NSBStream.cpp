/*
 * Builds the reads and writes of shader files from two word-array calls, ReadU32s and WriteU32s,
 * plus raw byte transfers for text and blobs. Variable-length data is a 32-bit length followed by
 * its bytes, and a length is checked against BytesLeft before the buffer is sized. Results are
 * booleans, so callers can chain steps and stop at the first failure.
 */
#include "engine/shaderlib/NSBStream.h"

#include <cstring>

#include "engine/system/NiBinaryStream.h"

NSBStream::NSBStream(NiBinaryStream& stream, uint32_t size, uint32_t version)
    : m_kStream(stream), m_uiSize(size), m_uiVersion(version) {}

uint32_t NSBStream::BytesLeft() const {
  uint32_t position = m_kStream.GetPosition();
  // A position at or past the end gives 0; plain unsigned subtraction would wrap to a huge
  // allowance.
  return position < m_uiSize ? m_uiSize - position : 0;
}

bool NSBStream::ReadU32(uint32_t& value) { return ReadU32s(&value, 1); }

bool NSBStream::ReadU32s(uint32_t* values, uint32_t count) {
  // Dividing avoids overflow: a count of 0x40000001 times 4 would wrap to 4 and pass.
  if (count > BytesLeft() / 4) return false;
  return m_kStream.ReadArray(values, count) == count * 4;
}

// Floats travel as 32-bit words so that swapping keeps every bit pattern.
bool NSBStream::ReadF32s(float* values, uint32_t count) {
  static_assert(sizeof(float) == sizeof(uint32_t));
  std::vector<uint32_t> words(count);
  if (!ReadU32s(words.data(), count)) return false;
  std::memcpy(values, words.data(), count * 4);
  return true;
}

bool NSBStream::ReadBool(bool& value) {
  uint32_t word = 0;
  if (!ReadU32(word)) return false;
  value = word != 0;
  return true;
}

bool NSBStream::ReadPresent(bool& present) { return ReadBool(present); }

bool NSBStream::ReadString(std::string& text) {
  uint32_t length = 0;
  if (!ReadU32(length) || length > BytesLeft()) return false;
  text.assign(length, '\0');
  // An empty text ends here without touching the stream again.
  return length == 0 || m_kStream.ReadArray(text.data(), length) == length;
}

bool NSBStream::ReadBlob(std::vector<uint8_t>& bytes) {
  uint32_t length = 0;
  if (!ReadU32(length) || length > BytesLeft()) return false;
  bytes.assign(length, 0);
  return length == 0 || m_kStream.ReadArray(bytes.data(), length) == length;
}

bool NSBStream::ReadCount(uint32_t& count, uint32_t itemBytes, uint32_t most) {
  if (!ReadU32(count) || count > most) return false;
  // With 100 bytes left and 12 per item, at most 8 items are accepted. An itemBytes of 0 skips
  // this bound, leaving only most.
  return itemBytes == 0 || count <= BytesLeft() / itemBytes;
}

bool NSBStream::WriteU32(uint32_t value) { return WriteU32s(&value, 1); }

bool NSBStream::WriteU32s(const uint32_t* values, uint32_t count) {
  return m_kStream.WriteArray(values, count) == count * 4;
}

bool NSBStream::WriteF32s(const float* values, uint32_t count) {
  std::vector<uint32_t> words(count);
  // Copies the bits unchanged, so NaN payloads and negative zero survive.
  std::memcpy(words.data(), values, count * 4);
  return WriteU32s(words.data(), count);
}

bool NSBStream::WriteString(const std::string& text) {
  uint32_t length = static_cast<uint32_t>(text.size());
  if (!WriteU32(length)) return false;
  return length == 0 || m_kStream.WriteArray(text.data(), length) == length;
}

bool NSBStream::WriteBlob(const uint8_t* bytes, uint32_t size) {
  if (!WriteU32(size)) return false;
  return size == 0 || m_kStream.WriteArray(bytes, size) == size;
}
