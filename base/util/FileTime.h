#pragma once
// Win32 file times: 100-nanosecond ticks since 1601-01-01 of the same wall
// clock as the calendar time (no time zone is applied anywhere).
#include <cstdint>

#include "base/text/SYSTEMTIME.h"

namespace Kt {

constexpr uint64_t kTicksPerMillisecond = 10000;
constexpr uint64_t kTicksPerSecond = 10000000;
constexpr uint64_t kTicksPerDay = 864000000000;
// Ticks from 1601-01-01 to 1970-01-01.
constexpr uint64_t kUnixEpochTicks = 116444736000000000;

// A date that a file time can hold: years 1601 to 30827, real calendar days,
// hours, minutes, seconds and milliseconds in range. The day of week is not
// looked at.
bool IsFileTimeDate(const win32::SYSTEMTIME& time);
// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromEpoch(int64_t year, int64_t month, int64_t day);

// False, and the output untouched, for a date IsFileTimeDate refuses.
bool SystemTimeToFileTime(const win32::SYSTEMTIME& time, uint64_t& ticks);
// Fills the day of week. False, output untouched, beyond year 30827.
bool FileTimeToSystemTime(uint64_t ticks, win32::SYSTEMTIME& time);

}  // namespace Kt
