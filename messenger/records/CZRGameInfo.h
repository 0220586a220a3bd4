#pragma once
// A game of the game list.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRGameInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6766;

  CZRGameInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  char16_t m_firstText[32] = {};
  char16_t m_secondText[64] = {};
  char16_t m_thirdText[32] = {};
  char16_t m_longText1[1024] = {};
  char16_t m_longText2[1024] = {};
  char16_t m_longText3[1024] = {};
  uint8_t m_flag9 = 0;
  uint32_t m_value10 = 0;
  char16_t m_longText4[1024] = {};
  char16_t m_longText5[1024] = {};
  uint32_t m_value13 = 0;
};
