/*
 * Checks a frame's eight-byte head, then narrows the base decoder's reads through the Limit
 * override. A refused frame leaves the position where it was.
 */
#include "messenger/stream/CZRSerializableDecoder.h"

#include <algorithm>

#include "messenger/object/CZRSerializable.h"
#include "messenger/stream/CZRStreamBuffer.h"

namespace {
const char16_t kEmptyText[1] = {0};
}

CZRSerializableDecoder::CZRSerializableDecoder(CZRStreamBuffer& buffer, const CZRSerializable& object)
    : CZRSimpleStreamDecoder(buffer) {
  const uint32_t start = m_buffer.GetPosition();
  const uint32_t header = ReadU32();
  m_frameLength = ReadU32();
  m_frameStart = m_buffer.GetPosition();
  // The header's upper 16 bits are the tag and its lowest byte the mode: 0x12340105 has tag 0x1234
  // and mode 5. m_inFrame is set only now, so the head itself was bounded by the data end alone.
  if (Fits(0) && header >> 16 == object.GetClassTag()) {
    m_valid = true;
    m_mode = static_cast<uint8_t>(header);
    m_inFrame = true;
  } else if (m_buffer.IsValid()) {
    m_buffer.SetPosition(start);
  }
}

CZRSerializableDecoder::~CZRSerializableDecoder() {
  if (m_valid && m_buffer.IsValid()) m_buffer.SetPosition(static_cast<uint32_t>(Limit()));
}

uint64_t CZRSerializableDecoder::Limit() const {
  const uint64_t dataEnd = m_buffer.GetDataEnd();
  // The sum is 64-bit, so a huge length cannot wrap round to a small limit.
  return m_inFrame ? std::min(m_frameStart + m_frameLength, dataEnd) : dataEnd;
}

const char16_t* CZRSerializableDecoder::ReadWideStringOwned() {
  const char16_t* text = CZRSimpleStreamDecoder::ReadWideStringOwned();
  return text == nullptr ? kEmptyText : text;
}
