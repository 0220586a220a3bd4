#pragma once
// One item of an in-game gacha type as its window lists it.
#include <cstdint>

struct SIGGachaEntry {
  uint32_t itemNo = 0;
  int32_t displayOrder = 0;
  uint8_t useTimeUnit = 0;
  int16_t useTimeValue = 0;
};
