#pragma once
// Base of every event. The base writes nothing: the code travels beside the
// block and the handled flag stays here.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZREvent : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x656F;

  CZREvent(uint32_t code, uint8_t mode);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  virtual const char16_t* GetTypeName() const;
  // The key of the session, room or channel the event belongs to.
  virtual uint32_t GetSerialKey() const;
  virtual uint32_t GetEventValue() const;
  virtual void SetEventValue(uint32_t value);

  uint32_t GetCode() const { return m_code; }
  bool IsHandled() const { return m_handled != 0; }
  CZREvent& SetHandled(uint32_t value) {
    m_handled = value;
    return *this;
  }

 private:
  uint32_t m_code;
  uint32_t m_handled = 0;
};
