/*
 * Writes one object's frame: a header, a length slot and then the fields, low byte first. The
 * length is unknown until the fields are written, so the slot starts as 0 and Finish patches it.
 * The destructor calls Finish, so the encoder must end before data outside the frame is appended.
 */
#include "messenger/stream/CZRSerializableEncoder.h"

#include <string>

#include "base/text/CodePageText.h"
#include "messenger/object/CZRSerializable.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/stream/ZRCodePage.h"

CZRSerializableEncoder::CZRSerializableEncoder(CZRStreamBuffer& buffer, const CZRSerializable& object)
    : m_buffer(buffer) {
  m_lengthSlot = m_buffer.GetPosition() + 4;
  WriteU32(static_cast<uint32_t>(object.GetClassTag()) << 16 |
           static_cast<uint32_t>(object.GetVersion()) << 8 | object.GetMode());
  WriteU32(0);
}

CZRSerializableEncoder::~CZRSerializableEncoder() { Finish(); }

uint32_t CZRSerializableEncoder::Finish() {
  if (m_buffer.IsValid()) {
    // The length leaves out the eight-byte head: for a frame begun at 100 the slot is at 104, and
    // an end position of 120 gives 120 - 104 - 4 = 12.
    m_frameLength = m_buffer.GetPosition() - m_lengthSlot - 4;
    m_buffer.PatchU32(m_lengthSlot, m_frameLength);
  }
  return m_frameLength;
}

void CZRSerializableEncoder::WriteLE(uint64_t v, size_t width) {
  if (!m_buffer.Reserve(width)) return;
  uint8_t bytes[8];
  for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
  m_buffer.Append(bytes, width);
}

void CZRSerializableEncoder::WriteU8(uint8_t v) { WriteLE(v, 1); }
void CZRSerializableEncoder::WriteU16(uint16_t v) { WriteLE(v, 2); }
void CZRSerializableEncoder::WriteU32(uint32_t v) { WriteLE(v, 4); }
void CZRSerializableEncoder::WriteU64(uint64_t v) { WriteLE(v, 8); }

// The low two bits of the first byte tell the size: 0, 1 and 2 for one, two and four bytes, 3 for
// a marker byte followed by the full value. 5 becomes the byte 0x14; 100 becomes 0x0191, written
// as 91 01.
void CZRSerializableEncoder::WriteCount(uint32_t v) {
  if (!m_buffer.IsValid()) return;
  if (v < 0x40) {
    WriteU8(static_cast<uint8_t>(v << 2));
  } else if (v < 0x4000) {
    WriteU16(static_cast<uint16_t>(v << 2 | 1));
  } else if (v < 0x40000000) {
    WriteU32(v << 2 | 2);
  } else {
    WriteU8(3);
    WriteU32(v);
  }
}

// The count is in 16-bit units, not bytes, and null is written like an empty text, as count 0.
void CZRSerializableEncoder::WriteWideString(const char16_t* text) {
  const uint32_t count = text == nullptr ? 0 : static_cast<uint32_t>(std::char_traits<char16_t>::length(text));
  // Without a block the count is dropped, and the units with it.
  if (!m_buffer.IsValid()) return;
  WriteCount(count);
  if (count == 0 || !m_buffer.Reserve(2ull * count)) return;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t unit[2] = {static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i] >> 8)};
    m_buffer.Append(unit, 2);
  }
}

void CZRSerializableEncoder::WriteNarrowString(const char* text) {
  std::u16string wide;
  if (text != nullptr) CodePageToUtf16(text, ZRCodePage().c_str(), wide);
  WriteWideString(wide.c_str());
}

// Null writes nothing at all, not even a count, while a non-null pointer with length 0 writes
// count 0.
void CZRSerializableEncoder::WriteBytes(const uint8_t* bytes, uint32_t n) {
  if (bytes == nullptr || !m_buffer.IsValid()) return;
  WriteCount(n);
  if (n > 0 && m_buffer.Reserve(n)) m_buffer.Append(bytes, n);
}
