#pragma once
// A signed 32-bit value travelling with a quick-slot bar.
#include <cstdint>

#include "rules/items/QdQuickInventory.h"

struct tagQuickInventoryPair {
  // The value, then the bar's packet record.
  void WriteToPacket(Kt::Stream& stream) const;
  // The bar's read result.
  bool ReadFromPacket(Kt::Stream& stream);

  int32_t iValue = 0;
  QdQuickInventory kBar;
};
