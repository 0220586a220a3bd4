#pragma once
// A def-store product: its store type, order index (-1 hides it), the
// quantity it gives and the jewels it costs in received order.
#include <cstdint>
#include <map>
#include <vector>

#include "client/features/gemstore/SDefGemStoreKey.h"
#include "client/features/gemstore/SJewelCost.h"

namespace Kt {
class Stream;
}

struct SDefGemStoreItem {
  int32_t iStoreType = 0;
  int32_t iOrderIndex = 0;
  int32_t iCount = 0;
  std::vector<SJewelCost> kCosts;

  // The product map of 17126, a repeated key keeping its first value;
  // false when the bytes do not hold it whole.
  static bool ReadMap(Kt::Stream& kPacket, std::map<SDefGemStoreKey, SDefGemStoreItem>& kOut);
};
