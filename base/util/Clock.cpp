/*
 * Offers a 32-bit tick, read through the installed ClockService, and a 64-bit time read straight
 * from the system clock, with an interval check on each. An installed ManualClock therefore steers
 * TimeCheck but has no effect on GetTimeMs64 or TimeCheck64.
 */
#include "base/util/Clock.h"

#include <chrono>

#include "base/util/ClockService.h"

namespace Kt {

uint32_t TimeGetTime() { return ClockService::Current().Tick(); }

uint64_t GetTimeMs64() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

int64_t DiffTimeMs64(uint64_t earlier, uint64_t later) { return static_cast<int64_t>(later - earlier); }

bool TimeCheck(uint32_t& last, uint32_t interval) { return TimeCheck(last, interval, TimeGetTime()); }

bool TimeCheck(uint32_t& last, uint32_t interval, uint32_t now) {
  // With last 0xFFFFFFF0 and now 0x10 the difference is 0x20, so 32 ms have passed.
  if (static_cast<uint32_t>(now - last) < interval) return false;
  last = now;
  return true;
}

bool TimeCheck64(uint64_t& last, uint64_t interval) { return TimeCheck64(last, interval, GetTimeMs64()); }

bool TimeCheck64(uint64_t& last, uint64_t interval, uint64_t now) {
  if (now - last < interval) return false;
  last = now;
  return true;
}

}  // namespace Kt
