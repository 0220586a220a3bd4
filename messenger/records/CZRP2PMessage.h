#pragma once
// A block of at most 4,096 bytes from one peer to another.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRKeyPair.h"

class CZRP2PMessage : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x726D;
  static constexpr uint32_t kMaxData = 4096;

  CZRP2PMessage();
  // Keeps at most kMaxData bytes of the data.
  CZRP2PMessage(const CZRKeyPair& firstKey, const CZRKeyPair& secondKey, const uint8_t* data, uint32_t length);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  // The length read is cut to kMaxData; the block keeps at most that many
  // bytes (a length of 0 takes the block up to kMaxData) and is passed over
  // whole.
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  CZRKeyPair m_firstKey;
  CZRKeyPair m_secondKey;
  uint32_t m_length = 0;
  uint8_t m_data[kMaxData] = {};
};
