#include "messenger/records/CZRKeyPair.h"

#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

void CZRKeyPair::Encode(CZRSerializableEncoder& encoder) const {
  encoder.WriteU32(m_word1);
  encoder.WriteU32(m_word0);
}

void CZRKeyPair::Decode(CZRSerializableDecoder& decoder) {
  m_word1 = decoder.ReadU32();
  m_word0 = decoder.ReadU32();
}
