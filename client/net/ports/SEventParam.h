#pragma once
// An input-lock event: the lock type and a value (0 key lock, 1 movement lock).
#include <cstdint>

struct SEventParam {
  SEventParam(int32_t type, int32_t value) : iType(type), iValue(value) {}

  int32_t iType;
  int32_t iValue;
};
