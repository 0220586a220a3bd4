#pragma once
// The full record of a user. Its extension flag and text travel only while
// the object's own layout version is 2, so a chat-room member (version 3)
// leaves them out.
#include <cstdint>

#include "base/text/SYSTEMTIME.h"
#include "messenger/records/CZRAvatarFullInfo.h"
#include "messenger/records/CZRDefaultUserInfo.h"

class CZRRealUserInfo : public CZRDefaultUserInfo {
 public:
  CZRRealUserInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_text9[32] = {};
  char16_t m_nickname[32] = {};
  uint32_t m_value11 = 0;
  uint32_t m_flag12 = 0;
  uint32_t m_value13 = 0;
  uint32_t m_value14 = 0;
  char16_t m_text15[32] = {};
  uint32_t m_value16 = 0;
  char16_t m_text17[128] = {};
  CZRAvatarFullInfo m_avatar;
  uint32_t m_flag22 = 0;
  uint32_t m_flag23 = 0;
  uint32_t m_flag24 = 0;
  uint32_t m_flag25 = 0;
  uint8_t m_extensionFlag = 0;
  char16_t m_extensionText[32] = {};
  win32::SYSTEMTIME m_date = {};
};
