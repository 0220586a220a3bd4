#pragma once
// A line of the cash ranking: a character and what it spent.
#include <cstdint>
#include <string>

struct tagCashShopRank {
  std::wstring kName;
  int64_t i64Amount = 0;
};
