#pragma once
// The player's own shop as the market describes it: the shop's fields and
// the seconds left of its open time and of its paid grade.
#include <cstdint>

#include "client/features/trade/tagMarketShop.h"

struct tagMarketShopHeader : tagMarketShop {
  int64_t i64OpenTime = 0;
  int64_t i64GradeTime = 0;
};
