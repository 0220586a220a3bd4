#include "messenger/records/CZRFriendKey.h"

#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

void CZRFriendKey::Encode(CZRSerializableEncoder& encoder) const {
  encoder.WriteU64(m_userCode);
  for (uint32_t value : m_values) encoder.WriteU32(value);
}

void CZRFriendKey::Decode(CZRSerializableDecoder& decoder) {
  m_userCode = decoder.ReadU64();
  for (uint32_t& value : m_values) value = decoder.ReadU32();
}
