#include "messenger/records/CZRGameCode.h"

CZRGameCode::CZRGameCode() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGameCode::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_code);
  return true;
}

bool CZRGameCode::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_code = decoder.ReadU32();
  return decoder.IsValid();
}

CZRGameCode::CZRGameCode(uint32_t code) : CZRGameCode() { m_code = code; }
