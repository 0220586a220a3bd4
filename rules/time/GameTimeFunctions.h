#pragma once
// Conversions between the program's date-time forms and counts of time units
// (see base/util/TimeUnits.h), spans added to date-times, the next time of a
// daily, weekly or monthly cycle, and time ranges.
#include <cstddef>
#include <cstdint>

#include "base/text/SYSTEMTIME.h"
#include "base/util/TimeUnits.h"

class ACE_Time_Value;
namespace Kt {
class PackedTime;
class TimeStamp;
}  // namespace Kt

// Cycle types of GetNextCycleTime: 0 to 6 the next such weekday (0 Sunday),
// 100 daily, 101 to 130 monthly on that day (type - 100) of the next month,
// the month's last day when it is shorter.
constexpr uint32_t kCycleDaily = 100;
constexpr uint32_t kCycleMonthlyFirst = 101;
constexpr uint32_t kCycleMonthlyLast = 130;

void AceTimeToTimeUnits(const ACE_Time_Value& time, uint64_t& out, uint64_t unit);
void FileTimeToAceTime(uint64_t ticks, ACE_Time_Value& out);
// File-time ticks of a time value; false, the ticks untouched, before 1601
// or past the 63 bits of a file time.
bool AceTimeToFileTime(const ACE_Time_Value& time, uint64_t& ticks);
// The same of seconds and microseconds since 1970 as a time image holds them
// (the microseconds need not be below a second).
bool SecondsToFileTime(int64_t seconds, int64_t micro, uint64_t& ticks);

inline int64_t TimeStampDiff(const Kt::TimeStamp& a, const Kt::TimeStamp& b, uint64_t unit) {
  return Kt::DiffTimeStamp(a, b, unit);
}
// False for a null count or a sum outside 0 .. 2^64 - 1.
bool AddTimeUnits(uint64_t* count, int64_t span);
// False, date-time unchanged, when it or the sum does not convert.
bool AddToSystemTime(win32::SYSTEMTIME& time, int64_t ticks);
bool AddToPackedTime(Kt::PackedTime& time, int64_t ticks);

// False for a cycle type not accepted (the outputs stay).
bool GetNextCycleTime(uint64_t& out, const win32::SYSTEMTIME& time, uint32_t cycleType, uint64_t unit);
bool GetNextCycleTime(win32::SYSTEMTIME& time, uint32_t cycleType, uint64_t unit);
bool GetNextCycleTime(uint64_t& count, uint32_t cycleType, uint64_t unit);

// "2024-02-29 12:00:00 00"" with a closing double quote; the number of
// characters written, -1 when the buffer is too small.
int SystemTimeToText(const win32::SYSTEMTIME& time, wchar_t* buffer, size_t size);
// The buffer is untouched when the time does not convert.
void AceTimeToText(const ACE_Time_Value& time, wchar_t* buffer, size_t size);
bool GetLocalAceTime(ACE_Time_Value& out);

// start <= t <= end; a range whose start is not before its end runs across
// midnight: t >= start or t <= end.
bool IsInTimeRange(int64_t start, int64_t end, int64_t t);
