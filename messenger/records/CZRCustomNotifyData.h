#pragma once
// A custom notification.
#include <cstdint>

#include "base/text/SYSTEMTIME.h"
#include "messenger/object/CZRSerializable.h"

class CZRCustomNotifyData : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x636E;

  CZRCustomNotifyData();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint64_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  uint64_t m_value5 = 0;
  uint32_t m_value6 = 0;
  uint32_t m_value7 = 0;
  char16_t m_firstText[32] = {};
  char16_t m_secondText[32] = {};
  char16_t m_notifyText[256] = {};
  uint32_t m_value14 = 0;
  win32::SYSTEMTIME m_date = {};
};
