#pragma once
// A plain list of friends.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRFriendInfo.h"

class CZRFriendList : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x466C;

  CZRFriendList();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  std::vector<CZRFriendInfo> m_friends;
};
