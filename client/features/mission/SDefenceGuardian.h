#pragma once
// An installed defence guardian: its definition number and its unit.
#include <cstdint>

#include "base/text/GUID.h"

struct SDefenceGuardian {
  int32_t iGuardianNo = 0;
  Kt::GUID kGuid;
};
