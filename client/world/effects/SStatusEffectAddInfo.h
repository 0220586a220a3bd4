#pragma once
// An effect to show on a unit, as the servers' add notice gives it.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"

struct SStatusEffectAddInfo {
  Kt::GUID kTargetGuid;
  int32_t iEffectID = 0;
  Kt::GUID kCasterGuid;
  int32_t iKey = 0;
  int32_t iActionInstanceID = 0;
  int32_t iEffectValue = 0;
  uint32_t dwStartTime = 0;  // game-clock milliseconds
  uint32_t dwEndTime = 0;
  Kt::TimeStamp kEndDate;  // all zero: none
};
