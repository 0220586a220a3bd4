#pragma once
// The row of the enchant shift table for a source item, its plus level and
// the target's item level: the key repeated, then material 1 and its count,
// the money cost, material 2 and its count, the special rate-up item and
// the weights of the result kinds 0 to 5.
#include <cstdint>

struct tagTblDefEnchantShift {
  int32_t material1 = 0;
  int32_t material1Count = 0;
  int32_t money = 0;
  int32_t material2 = 0;
  int32_t material2Count = 0;
  int32_t specialRateUp = 0;
  int32_t weights[6] = {};
};

// False (and a row of zeros) without a definition or a row.
bool GetEnchantShiftRow(int32_t iItemNo, int32_t iPlusLevel, int32_t iItemLevel, tagTblDefEnchantShift& kOut);
