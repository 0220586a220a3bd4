#pragma once
// One side job a house offers, as its record carries it: 20 raw bytes.
#include <cstdint>

#include "base/text/PackedTime.h"

#pragma pack(push, 1)
struct SHomeSideJob {
  int32_t kind = 0;
  int32_t rate = 0;  // percent of the house's side-job base
  Kt::PackedTime time;
  int32_t value4 = 0;
  int32_t value5 = 0;
};
#pragma pack(pop)
static_assert(sizeof(SHomeSideJob) == 20);
