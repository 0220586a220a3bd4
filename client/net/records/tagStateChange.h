#pragma once
// A state change as the handlers keep it (37 bytes): a 33-byte block and a
// counter, both zero when made.
#include <cstdint>

#pragma pack(push, 1)
struct tagStateChange {
  uint8_t abyBlock[33] = {};
  int32_t iCounter = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagStateChange) == 37);
