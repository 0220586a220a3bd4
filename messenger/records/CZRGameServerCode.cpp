#include "messenger/records/CZRGameServerCode.h"

CZRGameServerCode::CZRGameServerCode() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGameServerCode::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_code);
  return true;
}

bool CZRGameServerCode::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_code = decoder.ReadU32();
  return decoder.IsValid();
}

CZRGameServerCode::CZRGameServerCode(uint32_t code) : CZRGameServerCode() { m_code = code; }
