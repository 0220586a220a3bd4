#pragma once
// One row of the base item table: the default equipment offered at
// character creation, by item number.
#include <cstdint>
#include <map>
#include <string>

struct SBaseItemRow {
  int32_t iDefaultCategory = 0;  // when the item has no definition
  int32_t iSequence = 0;         // 0: a sub-set of its own; else the sub-set it joins
  int32_t iSetNumber = 0;
  std::wstring kIconPath;
};

using CONT_BASE_ITEM_ROW = std::map<int32_t, SBaseItemRow>;
