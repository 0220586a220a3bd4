#pragma once
// The one trade in progress; a null trade GUID is no trade.
#include <array>
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "client/features/community/tagTradeItem.h"

struct tagTradeInfo {
  static constexpr size_t COIN_BLOCK_SIZE = 20;

  void Clear() { *this = tagTradeInfo(); }
  // The coin amount the coin block holds; the client never sets it.
  int64_t Coins() const;

  Kt::GUID kTradeGuid;
  Kt::GUID kMyGuid;
  Kt::GUID kOtherGuid;
  Kt::PackedTime time;
  // The ready states as the server last reported them.
  bool myReady = false;
  bool otherReady = false;
  uint8_t spare1 = 0;
  uint8_t spare2 = 0;
  // Each side's items as the server last reported them, in its order.
  std::vector<tagTradeItem> myList;
  std::vector<tagTradeItem> otherList;
  std::array<uint8_t, COIN_BLOCK_SIZE> coinBlock{};
};
