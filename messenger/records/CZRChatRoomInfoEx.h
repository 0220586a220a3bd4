#pragma once
// A chat room in its extended form, with a list of member levels.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRGuildMemberLevelInfo.h"

class CZRChatRoomInfo;
class CZRClientChannelInfo;

class CZRChatRoomInfoEx : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7265;

  CZRChatRoomInfoEx();
  // The extended form of a flat room: five level entries, levels 1 to 5.
  explicit CZRChatRoomInfoEx(const CZRChatRoomInfo& room);
  // The room a channel describes; the other fields keep their defaults.
  explicit CZRChatRoomInfoEx(const CZRClientChannelInfo& channel);
  CZRChatRoomInfoEx& operator=(const CZRClientChannelInfo& channel);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint64_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  char16_t m_firstText[64] = {};
  char16_t m_longText[1024] = {};
  uint32_t m_value7 = 0;
  uint32_t m_value8 = 0;
  uint32_t m_value9 = 0;
  char16_t m_secondText[64] = {};
  uint64_t m_userCode = 0;
  uint32_t m_value12 = 0;
  uint32_t m_value13 = 0;
  std::vector<CZRGuildMemberLevelInfo> m_levels;
};
