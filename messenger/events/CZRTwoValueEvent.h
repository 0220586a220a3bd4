#pragma once
// Events holding two u32 values.
#include <cstdint>

#include "messenger/object/CZREvent.h"

class CZRTwoValueEvent : public CZREvent {
 public:
  CZRTwoValueEvent(uint32_t code, uint32_t first, uint32_t second);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_first;
  uint32_t m_second;
};
