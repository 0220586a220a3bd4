#pragma once
// One ranking entry, in the order the service lists it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"

struct SRankingItem {
  // Longest texts kept, in UTF-16 units.
  static constexpr size_t kMaxName = 10;
  static constexpr size_t kMaxGuildName = 21;

  uint16_t usOrderNo = 0;
  Kt::GUID kCharacterID;
  std::wstring kName;
  std::wstring kGuildName;
  uint16_t usLevel = 0;
  int64_t i64Value = 0;
  uint16_t usClass = 0;
};

using CONT_RANKING_ITEM = std::vector<SRankingItem>;
