#pragma once
// One side of a trade as the item request and the item notification carry
// it: the trade, whose half it is, its items and its coins.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/community/tagTradeItem.h"

struct tagExchangeData {
  void WriteToPacket(Kt::Stream& stream) const;
  // False, with the record unchanged, when it cannot be read whole (a count
  // beyond the bytes left among them).
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID tradeGuid;
  Kt::GUID senderGuid;
  std::vector<tagTradeItem> items;
  // In copper.
  int64_t coins = 0;
};
