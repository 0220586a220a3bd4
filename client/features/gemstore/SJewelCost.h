#pragma once
// One jewel a def-store product costs, as it lies on the wire.
#include <cstdint>

#pragma pack(push, 1)
struct SJewelCost {
  uint32_t uiItemNo = 0;
  uint16_t usAmount = 0;
};
#pragma pack(pop)
static_assert(sizeof(SJewelCost) == 6);
