#pragma once
// Base of every request. The one field it writes is the serial key in the
// request direction and the result in the reply direction; the class's own
// request or reply fields follow.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRFunc : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x666F;

  CZRFunc(uint32_t code, uint8_t mode, uint32_t serialKey);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  virtual const char16_t* GetTypeName() const;

  uint32_t GetCode() const { return m_code; }
  bool IsRequest() const { return m_direction != 0; }
  bool IsReply() const { return m_direction == 0; }
  void SetRequest() { m_direction = 1; }
  void SetReply() { m_direction = 0; }
  uint32_t GetSerialKey() const { return m_serialKey; }
  uint32_t GetResult() const { return m_result; }

 private:
  uint32_t m_code;
  uint32_t m_direction = 0;
  uint32_t m_serialKey;
  uint32_t m_result = 0;
};
