#pragma once
// A member of a guild.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRAvatarItemInfo.h"

class CZRChannelMemberInfo;

class CZRGuildMemberInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x676D;

  CZRGuildMemberInfo();
  explicit CZRGuildMemberInfo(const CZRChannelMemberInfo& member);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint64_t m_userCode = 0;
  char16_t m_text2[32] = {};
  char16_t m_nickname[32] = {};
  CZRAvatarItemInfo m_avatar;
  uint32_t m_flag5 = 0;
  uint8_t m_flag6 = 0;
  uint32_t m_value7 = 0;
  uint32_t m_value8 = 1;
};
