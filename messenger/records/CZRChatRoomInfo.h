#pragma once
// A chat room with its five level names. Its tag is shared with the report
// record, so either reads the other's frame.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRChatRoomInfoEx;

class CZRChatRoomInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7269;

  CZRChatRoomInfo();
  // The flat form of an extended room: level names by level 1 to 5.
  explicit CZRChatRoomInfo(const CZRChatRoomInfoEx& room);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  char16_t m_firstText[64] = {};
  char16_t m_longText[1024] = {};
  uint32_t m_value6 = 0;
  uint32_t m_value7 = 0;
  uint32_t m_value8 = 0;
  char16_t m_secondText[64] = {};
  uint64_t m_value10 = 0;
  uint32_t m_value11 = 0;
  uint32_t m_value12 = 0;
  char16_t m_levelNames[5][64] = {};
  // Kept with the room but never sent.
  uint32_t m_unsentValue = 0;
};
