#include "messenger/records/CZRRejectedUser.h"

#include "messenger/object/ZRText.h"

CZRRejectedUser::CZRRejectedUser() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRRejectedUser::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  m_character.Encode(buffer);
  encoder.WriteWideString(m_text);
  return true;
}

bool CZRRejectedUser::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_character.Decode(buffer);
  ReadZRText(decoder, m_text);
  return decoder.IsValid();
}

CZRRejectedUser::CZRRejectedUser(const CZRCharacter& character, const char16_t* text) : CZRRejectedUser() {
  m_character = character;
  CopyZRText(m_text, text);
}
