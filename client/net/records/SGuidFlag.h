#pragma once
// A GUID followed by a flag byte (17 bytes); party notices are a raw list
// of them.
#include <cstdint>

#include "base/text/GUID.h"

#pragma pack(push, 1)
struct SGuidFlag {
  Kt::GUID kGuid;
  uint8_t byFlag = 0;
};
#pragma pack(pop)
static_assert(sizeof(SGuidFlag) == 17);
