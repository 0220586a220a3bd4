#pragma once
// Millisecond clocks and the once-per-interval checks built on them.
#include <cstdint>

namespace Kt {

// Milliseconds of the multimedia timer, wrapping at 2^32 (about 49.7 days),
// read through the installed ClockService.
uint32_t TimeGetTime();
// Current UTC time in milliseconds since 1 January 1970.
uint64_t GetTimeMs64();
// later - earlier.
int64_t DiffTimeMs64(uint64_t earlier, uint64_t later);

// True at most once per interval: when at least interval milliseconds have
// passed since last (unsigned difference, so right across the wrap), last
// becomes now and the result is true; otherwise nothing changes.
bool TimeCheck(uint32_t& last, uint32_t interval);
bool TimeCheck(uint32_t& last, uint32_t interval, uint32_t now);
// The same on GetTimeMs64.
bool TimeCheck64(uint64_t& last, uint64_t interval);
bool TimeCheck64(uint64_t& last, uint64_t interval, uint64_t now);

}  // namespace Kt
