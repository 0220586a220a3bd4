#pragma once
// An entry of the rejected-user list.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRCharacter.h"

class CZRRejectedUser : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7275;

  CZRRejectedUser();
  CZRRejectedUser(const CZRCharacter& character, const char16_t* text);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  CZRCharacter m_character;
  char16_t m_text[32] = {};
};
