#pragma once
// The key, then one u32 value.
#include <cstdint>

#include "messenger/events/CZRKeyedEvent.h"

class CZRKeyedValueEvent : public CZRKeyedEvent {
 public:
  CZRKeyedValueEvent(uint32_t code, uint32_t serialKey, uint32_t value);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value;

 protected:
  // The key and the value, both the event's own fields.
  void EncodeKeyAndValue(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const;
  void DecodeKeyAndValue(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer);
};
