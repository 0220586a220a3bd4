#include "messenger/records/CZRMyGameInfo.h"

CZRMyGameInfo::CZRMyGameInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRMyGameInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  for (uint32_t value : m_values) encoder.WriteU32(value);
  return true;
}

bool CZRMyGameInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  for (uint32_t& value : m_values) value = decoder.ReadU32();
  return decoder.IsValid();
}
