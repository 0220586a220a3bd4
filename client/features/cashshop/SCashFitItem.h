#pragma once
// One item of the fitting room's worn list as the shop window shows it.
#include <cstdint>

struct SCashFitItem {
  int32_t iItemNo = 0;
  int32_t iArticleNo = 0;
  int32_t iEquipPos = 0;
  // Not equipment, a costume part.
  bool bCostume = false;
};
