#pragma once
// A user that a search found.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/session/CZRUserRef.h"
#include "messenger/records/CZRAvatarItemInfo.h"

class CZRFindUserInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6675;

  CZRFindUserInfo();

  // The user found, with its last value.
  CZRUserRef GetUserRef() const { return CZRUserRef(m_value10, m_userCode); }

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint64_t m_userCode = 0;
  char16_t m_id[32] = {};
  char16_t m_text3[32] = {};
  char16_t m_text4[32] = {};
  uint32_t m_value5 = 0;
  uint32_t m_value6 = 0;
  uint32_t m_value7 = 0;
  uint32_t m_value8 = 0;
  CZRAvatarItemInfo m_avatar;
  uint32_t m_value10 = 0;
};
