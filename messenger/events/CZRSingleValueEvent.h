#pragma once
// Events holding one u32 and nothing else.
#include <cstdint>

#include "messenger/object/CZREvent.h"

class CZRSingleValueEvent : public CZREvent {
 public:
  CZRSingleValueEvent(uint32_t code, uint32_t value);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value;
};
