#pragma once
// The user's guilds.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRGuildInfoEx.h"

class CZRGuildListExInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x656C;

  CZRGuildListExInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  std::vector<CZRGuildInfoEx> m_guilds;
};
