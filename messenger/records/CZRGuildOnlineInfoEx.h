#pragma once
// The online members of a guild, named by its 64-bit guild key; the client
// keeps one per guild.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRGuildMemberInfo.h"
#include "messenger/session/CZRUserRef.h"

class CZRChannelInfo;
class CZRChannelMemberInfoList;
class CZRGuildOnlineInfo;

class CZRGuildOnlineInfoEx : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6F65;

  CZRGuildOnlineInfoEx();
  explicit CZRGuildOnlineInfoEx(const CZRGuildOnlineInfo& guild);
  // A guild seen through a channel: key from its fifth (high) and tenth (low)
  // values, one member per channel member.
  CZRGuildOnlineInfoEx(const CZRChannelInfo& channel, const CZRChannelMemberInfoList& members);

  // The guild online key: the last value and the guild key.
  CZRUserRef GetOnlineKey() const { return CZRUserRef(m_value7, m_guildKey); }

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint64_t m_guildKey = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  char16_t m_text4[32] = {};
  uint16_t m_value5 = 0;
  std::vector<CZRGuildMemberInfo> m_members;
  uint32_t m_value7 = 0;
};

// A ref names an online record when it equals the record's online key.
inline bool operator==(const CZRUserRef& ref, const CZRGuildOnlineInfoEx& record) {
  return ref == record.GetOnlineKey();
}
