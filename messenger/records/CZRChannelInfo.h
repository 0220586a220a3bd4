#pragma once
// A channel.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/text/CZRHeapText.h"

class CZRChannelInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6869;

  CZRChannelInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  uint32_t m_value5 = 0;
  CZRHeapText<1024> m_longText;
  CZRHeapText<64> m_text7;
  uint32_t m_value8 = 0;
  uint32_t m_value9 = 0;
  uint32_t m_value10 = 0;
  uint32_t m_value11 = 0;
  uint32_t m_value12 = 0;
  CZRHeapText<64> m_text13;
};
