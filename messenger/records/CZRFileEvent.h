#pragma once
// An event of a file transfer.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRFileEvent : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6665;

  CZRFileEvent();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  char16_t m_fileName[256] = {};
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  uint32_t m_value5 = 0;
  uint32_t m_flag6 = 0;
};
