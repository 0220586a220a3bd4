#pragma once
// A plain 8-byte record its users read and write as one block.
#include <cstdint>

struct SBlock8 {
  uint8_t abyData[8] = {};
};
static_assert(sizeof(SBlock8) == 8);
