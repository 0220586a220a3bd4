#pragma once
// The four item-definition values the seal window reads of a scroll: its use
// type (5019) and the custom values 1 to 3 (5020, 5023, 5024).
#include <cstdint>

struct SSealItemAbils {
  int32_t iUseType = 0;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  int32_t iValue3 = 0;
};

// False, the record untouched, for an item without a definition.
bool GetSealItemAbils(int32_t itemNo, SSealItemAbils& out);
