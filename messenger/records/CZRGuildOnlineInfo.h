#pragma once
// The online members of a guild.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRGuildMemberInfo.h"

class CZRGuildOnlineInfoEx;

class CZRGuildOnlineInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x676F;

  CZRGuildOnlineInfo();
  // The plain form of an extended record: the low half of its guild key.
  explicit CZRGuildOnlineInfo(const CZRGuildOnlineInfoEx& guild);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  char16_t m_text4[32] = {};
  uint16_t m_value5 = 0;
  std::vector<CZRGuildMemberInfo> m_members;
};
