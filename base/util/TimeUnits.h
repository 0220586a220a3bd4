#pragma once
// Date-times as counts of time units: file-time ticks (100 ns since
// 1601-01-01, local wall clock) divided by a unit; 1 gives ticks, 10000
// milliseconds, 10000000 seconds. Where a count is divided by the unit, a
// unit of 0 counts as 1.
#include <cstdint>

#include "base/text/SYSTEMTIME.h"

namespace Kt {
class TimeStamp;
}

// False, output untouched, when the date-time does not convert.
bool SystemTimeToTimeUnits(const win32::SYSTEMTIME& time, uint64_t& out, uint64_t unit);
// Count x unit ticks; false, output untouched, also when the product does
// not fit in 64 bits.
bool FileTimeUnitsToSystemTime(uint64_t count, win32::SYSTEMTIME& out, uint64_t unit);
// The fraction of the time stamp is dropped.
bool DBTimeToTimeUnits(const Kt::TimeStamp& time, uint64_t& out, uint64_t unit);
// Fraction 0; the output is left unchanged when the count does not convert.
Kt::TimeStamp& TimeUnitsToDBTime(uint64_t count, Kt::TimeStamp& out, uint64_t unit);
// The count modulo one day in units.
uint64_t TimeOfDay(uint64_t count, uint64_t unit);

namespace Kt {

// Units of a minus units of b; a stamp that does not convert counts as 0.
int64_t DiffTimeStamp(const TimeStamp& a, const TimeStamp& b, uint64_t unit);

}  // namespace Kt
