/*
 * Carries one 32-bit word whose meaning follows the direction flag, so both ends must set the same
 * direction before encoding or decoding.
 */
#include "messenger/object/CZRFunc.h"

CZRFunc::CZRFunc(uint32_t code, uint8_t mode, uint32_t serialKey)
    : CZRSerializable(kClassTag, 1, mode), m_code(code), m_serialKey(serialKey) {}

// A new object starts as a reply, so without SetRequest this writes m_result.
bool CZRFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(IsRequest() ? m_serialKey : m_result);
  return true;
}

bool CZRFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  (IsRequest() ? m_serialKey : m_result) = decoder.ReadU32();
  return decoder.IsValid();
}

const char16_t* CZRFunc::GetTypeName() const { return u"CZRFunc"; }
