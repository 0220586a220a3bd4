#pragma once
// The request that registers an article in the suspended shop.
#include <cstdint>

#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

struct tagShopRegItem;

struct tagShopRegRequest {
  static constexpr uint16_t kPacketType = 16102;

  SItemPos kItemPos;
  uint8_t byMoneyType = 0;
  int64_t i64Price = 0;
  uint16_t wCount = 0;
  uint8_t bySpecialType = 0;

  tagShopRegRequest() = default;
  explicit tagShopRegRequest(const tagShopRegItem& kItem);
  // The packet type, then the fields in order.
  void WriteToPacket(Kt::Stream& kPacket) const;
};
