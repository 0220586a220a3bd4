#pragma once
// One line of the achievement ranking: the character, its rank (from 1),
// its achievement points and its number of achievements per category.
#include <cstdint>
#include <map>
#include <string>

struct SBookRankInfo {
  std::wstring kName;
  int32_t iRank = 0;
  int32_t iPoints = 0;
  std::map<int32_t, int32_t> kCategoryCounts;
};
