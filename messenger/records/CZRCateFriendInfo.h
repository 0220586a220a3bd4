#pragma once
// A category with its friends; the category flags follow the list.
#include <cstdint>
#include <vector>

#include "messenger/records/CZRCategoryInfo.h"
#include "messenger/records/CZRFriendInfo.h"

class CZRCateFriendInfo : public CZRCategoryInfo {
 public:
  CZRCateFriendInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  std::vector<CZRFriendInfo> m_friends;
  uint8_t m_flag5 = 0;
  uint8_t m_flag6 = 0;
};
