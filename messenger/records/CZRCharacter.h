#pragma once
// A character of a user: a text, the two values that name it, and its name
// (the name note receiver lists hold).
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRCharacter : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6372;

  CZRCharacter();
  CZRCharacter(uint32_t firstKey, const char16_t* name, const char16_t* firstText, uint32_t secondKey);
  CZRCharacter(uint32_t firstKey, uint32_t secondKey, const char16_t* name, const char16_t* firstText);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_firstText[32] = {};
  uint32_t m_firstKey = 0;
  uint32_t m_secondKey = 0;
  char16_t m_name[32] = {};
};
