#pragma once
// A guild of the user's guild list.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/session/CZRUserRef.h"

class CZRGuildInfoEx : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6765;

  CZRGuildInfoEx();

  // The key of the guild's online record: the guild value (the last value)
  // and the guild key (the first).
  CZRUserRef GetOnlineKey() const { return CZRUserRef(m_value7, m_value1); }

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint64_t m_value1 = 0;
  char16_t m_firstText[64] = {};
  char16_t m_secondText[32] = {};
  uint32_t m_value4 = 0;
  char16_t m_longText[256] = {};
  uint32_t m_value6 = 0;
  uint32_t m_value7 = 0;
  uint32_t m_flag8 = 0;
  uint32_t m_flag9 = 0;
};
