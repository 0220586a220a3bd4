#pragma once
// The update rule of the kinds that step their check time: true while the
// check time is below the given time, each true answer moving it 1500 on
// (from its own value, never from the argument).
#include <cstdint>

inline bool StepCheckTime(uint32_t& checkTime, uint32_t time) {
  if (checkTime >= time) return false;
  checkTime += 1500;
  return true;
}
