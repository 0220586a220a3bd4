#pragma once
// The one trade in progress; a null trade GUID is no trade.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"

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
};
