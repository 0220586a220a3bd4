#pragma once
// An effect on a unit: the unit's GUID and the effect number (20 bytes).
#include <cstdint>

#include "base/text/GUID.h"

#pragma pack(push, 1)
struct SEffectKey {
  Kt::GUID kTargetGuid;
  int32_t iEffectNo = 0;
};
#pragma pack(pop)
static_assert(sizeof(SEffectKey) == 20);
