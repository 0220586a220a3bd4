#pragma once
// A friend as a user record. Its date and last value travel only while the
// object's own version is 2; a friend record carries them elsewhere.
#include <cstdint>

#include "base/text/SYSTEMTIME.h"
#include "messenger/records/CZRAvatarItemInfo.h"
#include "messenger/records/CZRDefaultUserInfo.h"

class CZRRealFriendInfo : public CZRDefaultUserInfo {
 public:
  CZRRealFriendInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  CZRAvatarItemInfo m_avatar;
  uint8_t m_value14 = 0;
  win32::SYSTEMTIME m_date = {};
};
