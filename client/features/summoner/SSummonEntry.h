#pragma once

#include <cstdint>

#include "base/text/GUID.h"

// One summon of the list: its unit's ability 2, which orders the list, and
// its GUID. A key of 0 stands for "every summon selected".
struct SSummonEntry {
  int32_t iKey = 0;
  Kt::GUID kGuid;
};
