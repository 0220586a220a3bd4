#pragma once
// The members of a channel.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRChannelMemberInfo.h"

class CZRChannelMemberInfoList : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x686C;

  CZRChannelMemberInfoList();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  std::vector<CZRChannelMemberInfo> m_members;
};
