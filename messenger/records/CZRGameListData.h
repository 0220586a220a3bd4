#pragma once
// A list of games.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRGameInfo.h"

class CZRGameListData : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6764;

  CZRGameListData();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  std::vector<CZRGameInfo> m_games;
};
