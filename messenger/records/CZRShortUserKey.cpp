#include "messenger/records/CZRShortUserKey.h"

#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

void CZRShortUserKey::Encode(CZRSerializableEncoder& encoder) const {
  encoder.WriteU64(m_userCode);
  for (uint32_t value : m_values) encoder.WriteU32(value);
}

void CZRShortUserKey::Decode(CZRSerializableDecoder& decoder) {
  m_userCode = decoder.ReadU64();
  for (uint32_t& value : m_values) value = decoder.ReadU32();
}
