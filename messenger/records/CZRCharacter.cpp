#include "messenger/records/CZRCharacter.h"

#include "messenger/object/ZRText.h"

CZRCharacter::CZRCharacter() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRCharacter::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteWideString(m_firstText);
  encoder.WriteU32(m_firstKey);
  encoder.WriteU32(m_secondKey);
  encoder.WriteWideString(m_name);
  return true;
}

bool CZRCharacter::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  ReadZRText(decoder, m_firstText);
  m_firstKey = decoder.ReadU32();
  m_secondKey = decoder.ReadU32();
  ReadZRText(decoder, m_name);
  return decoder.IsValid();
}

CZRCharacter::CZRCharacter(uint32_t firstKey, const char16_t* name, const char16_t* firstText, uint32_t secondKey)
    : CZRCharacter(firstKey, secondKey, name, firstText) {}

CZRCharacter::CZRCharacter(uint32_t firstKey, uint32_t secondKey, const char16_t* name, const char16_t* firstText)
    : CZRCharacter() {
  CopyZRText(m_firstText, firstText);
  m_firstKey = firstKey;
  m_secondKey = secondKey;
  CopyZRText(m_name, name);
}
