#pragma once
// One sold or returned article of the player's shop, as the sale log
// carries it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "rules/items/SEnchantInfo.h"

namespace Kt {
class Stream;
}

struct tagMarketSaleLog {
  // An empty buyer name.
  static constexpr uint64_t kMinSize = 16 + 4 + 4 + 2 + 32 + 8 + 1 + 1 + 16 + 4;

  Kt::GUID kItemGuid;
  std::wstring kBuyerName;
  uint32_t dwItemNo = 0;
  uint16_t wCount = 0;
  SEnchantInfo kEnchantInfo;
  int64_t i64Price = 0;
  uint8_t byMoneyType = 0;
  uint8_t byFlag = 0;
  Kt::TimeStamp kCreateTime;
  int32_t iFeePercent = 0;

  bool ReadFromPacket(Kt::Stream& kPacket);
};
