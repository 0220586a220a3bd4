/*
 * Wraps an object's own fields in a frame through a scoped encoder or decoder, and copies objects
 * by a round trip through a buffer.
 */
#include "messenger/object/CZRSerializable.h"

#include "messenger/stream/CZRStreamBuffer.h"

CZRSerializable::CZRSerializable(uint16_t classTag, uint8_t version, uint8_t mode)
    : m_classTag(classTag), m_version(version), m_mode(mode) {}

CZRSerializable::~CZRSerializable() = default;

bool CZRSerializable::Encode(CZRStreamBuffer& buffer) const {
  bool written = false;
  {
    // The inner block destroys the encoder before the buffer is checked, so a failure raised
    // during its destruction still counts.
    CZRSerializableEncoder encoder(buffer, *this);
    written = EncodeFields(encoder, buffer);
  }
  return written && buffer.IsValid() && !buffer.HasFailed();
}

bool CZRSerializable::Decode(CZRStreamBuffer& buffer) {
  CZRSerializableDecoder decoder(buffer, *this);
  return decoder.IsValid() && DecodeFields(decoder, buffer);
}

CZRSerializable& CZRSerializable::CopyFrom(const CZRSerializable& other) {
  CZRStreamBuffer buffer;
  if (other.Encode(buffer)) {
    // Encoding leaves the position at the end, so decoding needs the rewind.
    buffer.Rewind();
    Decode(buffer);
  }
  return *this;
}
