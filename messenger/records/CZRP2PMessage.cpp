#include "messenger/records/CZRP2PMessage.h"

#include <algorithm>
#include <cstring>

CZRP2PMessage::CZRP2PMessage() : CZRSerializable(kClassTag, 1, 1) {}

CZRP2PMessage::CZRP2PMessage(const CZRKeyPair& firstKey, const CZRKeyPair& secondKey, const uint8_t* data,
                             uint32_t length)
    : CZRP2PMessage() {
  m_firstKey = firstKey;
  m_secondKey = secondKey;
  m_length = data == nullptr ? 0 : std::min(length, kMaxData);
  if (m_length > 0) std::memcpy(m_data, data, m_length);
}

bool CZRP2PMessage::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  m_firstKey.Encode(encoder);
  m_secondKey.Encode(encoder);
  const uint32_t length = std::min(m_length, kMaxData);
  encoder.WriteU32(length);
  encoder.WriteBytes(m_data, length);
  return true;
}

bool CZRP2PMessage::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_firstKey.Decode(decoder);
  m_secondKey.Decode(decoder);
  m_length = std::min(decoder.ReadU32(), kMaxData);
  decoder.ReadBytes(m_data, m_length == 0 ? kMaxData : m_length);
  return decoder.IsValid();
}
