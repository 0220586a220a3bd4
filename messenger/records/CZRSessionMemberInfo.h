#pragma once
// A member of a general session.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRAvatarFullInfo.h"

class CZRSessionMemberInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x736D;

  CZRSessionMemberInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint64_t m_userCode = 0;
  char16_t m_id[32] = {};
  char16_t m_longText[64] = {};
  uint32_t m_value4 = 0;
  uint32_t m_value5 = 0;
  char16_t m_nickname[32] = {};
  uint32_t m_value7 = 0;
  CZRAvatarFullInfo m_avatar;
};
