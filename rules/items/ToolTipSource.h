#pragma once
// Where an item in a tooltip is offered: the shop or trade kind, the
// offering window's or unit's GUID, the item number and its prices.
#include <cstdint>

#include "base/text/GUID.h"

struct ToolTipSource {
  int32_t kind = 0;
  Kt::GUID guid;
  int32_t itemNo = 0;
  int64_t moneyPrice = 0;
  int64_t stockPrice = 0;
  int64_t secondPrice = 0;

  // No kind, no item and a null GUID: the item is offered nowhere.
  bool IsEmpty() const { return kind == 0 && itemNo == 0 && guid.IsNull(); }
};

// The one empty source, for items shown without a shop or trade.
const ToolTipSource& EmptyToolTipSource();
