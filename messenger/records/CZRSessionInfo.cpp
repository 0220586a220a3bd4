#include "messenger/records/CZRSessionInfo.h"

CZRSessionInfo::CZRSessionInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRSessionInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_sessionType);
  encoder.WriteU32(m_firstKey);
  encoder.WriteU32(m_secondKey);
  encoder.WriteU8(static_cast<uint8_t>(m_flag4));
  encoder.WriteU32(m_value5);
  encoder.WriteU32(m_value6);
  encoder.WriteU64(m_value7);
  encoder.WriteU64(m_value8);
  encoder.WriteU32(m_value9);
  encoder.WriteU32(m_value10);
  encoder.WriteU32(m_kind);
  encoder.WriteU32(m_value12);
  return true;
}

bool CZRSessionInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_sessionType = decoder.ReadU32();
  m_firstKey = decoder.ReadU32();
  m_secondKey = decoder.ReadU32();
  m_flag4 = decoder.ReadU8();
  m_value5 = decoder.ReadU32();
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU64();
  m_value8 = decoder.ReadU64();
  m_value9 = decoder.ReadU32();
  m_value10 = decoder.ReadU32();
  m_kind = decoder.ReadU32();
  m_value12 = decoder.ReadU32();
  return decoder.IsValid();
}
