#pragma once
// One vertex input of a packing definition.
#include <cstdint>

struct NSBPackingEntry {
  uint32_t stream = 0;
  uint32_t reg = 0;
  uint32_t input = 0xFFFFFFFF;
  uint32_t type = 0x7FFFFFFF;
  uint32_t tesselator = 0;
  uint32_t usage = 0;
  uint32_t usageIndex = 0;
};
