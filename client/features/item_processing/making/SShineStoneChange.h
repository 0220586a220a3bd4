#pragma once
// One line of the shine-stone list: the making definition and what it
// takes and gives.
#include <cstdint>

struct SShineStoneChange {
  int32_t iMakingNo = 0;
  int32_t iSrcItemNo = 0;
  int32_t iSrcCount = 0;
  int32_t iDestItemNo = 0;
  int32_t iDestCount = 0;
};
