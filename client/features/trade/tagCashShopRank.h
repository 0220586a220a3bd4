#pragma once
// A line of the cash ranking: a character and what it spent.
#include <cstdint>
#include <string>

#include "client/features/community/GuildTextLimits.h"

struct tagCashShopRank {
  static constexpr uint32_t kNameUnits = GuildTextLimits::kCharacterName;
  // The name's count and the amount.
  static constexpr uint64_t kLeastBytes = 4 + 8;

  std::wstring kName;
  int64_t i64Amount = 0;
};
