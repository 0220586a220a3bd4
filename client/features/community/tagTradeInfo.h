#pragma once
// The one trade in progress; a null trade GUID is no trade.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "client/features/community/tagTradeItem.h"

struct tagTradeInfo {
  void Clear() { *this = tagTradeInfo(); }

  Kt::GUID kTradeGuid;
  Kt::GUID kMyGuid;
  Kt::GUID kOtherGuid;
  Kt::PackedTime time;
  // The ready states as the server last reported them.
  bool myReady = false;
  bool otherReady = false;
  uint8_t spare1 = 0;
  uint8_t spare2 = 0;
  // Each half as the server last reported it: the ready press confirms
  // what the server holds, not what was put up since.
  std::vector<tagTradeItem> myList;
  std::vector<tagTradeItem> otherList;
  // Never set here: a request made from the record carries no coins.
  int64_t coins = 0;
};
