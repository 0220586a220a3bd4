#pragma once
// One row of the amplify table: what the next amplify level of an item
// costs.
#include <cstdint>

struct SAmplifyRow {
  int32_t iMoney = 0;
  int32_t iStoneCount = 0;
  int32_t iMaterialNo = 0;
  int32_t iMaterialCount = 0;
  int32_t iInsureNo = 0;
};
