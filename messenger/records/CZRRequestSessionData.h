#pragma once
// A session request as shown to the user.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRRequestSessionData : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7273;

  CZRRequestSessionData();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  char16_t m_firstText[32] = {};
  char16_t m_secondText[32] = {};
};
