/*
 * Converts between time values, file-time ticks, counts of a chosen unit and calendar dates, and
 * does the arithmetic on them. Time values pass through SecondsToFileTime, which holds the
 * overflow checks, and spans through AddTimeUnits. The GetNextCycleTime overloads share the one
 * that takes a date and gives a count; the other two convert around it. A unit is a number of
 * ticks, with 0 treated as 1 in the divisions here.
 */
#include "rules/time/GameTimeFunctions.h"

#include <ace/Time_Value.h>

#include <algorithm>

#include "base/text/PackedTime.h"
#include "base/util/ClockService.h"
#include "base/util/FileTime.h"
#include "platform/crt/Format.h"
#include "rules/time/CGameTime.h"

namespace {

// With a unit of one second this is 86400.
uint64_t DayInUnits(uint64_t unit) { return Kt::kTicksPerDay / (unit == 0 ? 1 : unit); }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month must be 1 to 12, since it indexes the table; NextMonth checks that first. 2000 and
  // 2024 are leap years, 1900 is not.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The same wall-clock time on the given day of the next month.
bool NextMonth(const win32::SYSTEMTIME& time, int day, win32::SYSTEMTIME& out) {
  if (time.wMonth < 1 || time.wMonth > 12) return false;
  out = time;
  // December gives 12 % 12 + 1 = 1, and the year then moves on. The year must be settled before
  // the day is cut to the month's length: day 30 asked for in January 2024 becomes 29 February.
  out.wMonth = static_cast<uint16_t>(time.wMonth % 12 + 1);
  if (out.wMonth == 1) ++out.wYear;
  out.wDay = static_cast<uint16_t>(std::min(day, DaysInMonth(out.wYear, out.wMonth)));
  return true;
}

}  // namespace

bool SecondsToFileTime(int64_t seconds, int64_t micro, uint64_t& ticks) {
  // A received time value may hold any seconds: each step is checked, so
  // that one past the file times is refused rather than wrapped.
  int64_t value = 0;
  // The bounds on micro come before micro * 10, which is a plain multiplication and could overflow
  // by itself. Seconds before 1970 are fine as long as the sum is not below zero, the start of
  // 1601.
  if (__builtin_mul_overflow(seconds, static_cast<int64_t>(Kt::kTicksPerSecond), &value) ||
      __builtin_add_overflow(value, static_cast<int64_t>(Kt::kUnixEpochTicks), &value) ||
      micro > INT64_MAX / 10 || micro < INT64_MIN / 10 || __builtin_add_overflow(value, micro * 10, &value) ||
      value < 0) {
    return false;
  }
  ticks = static_cast<uint64_t>(value);
  return true;
}

bool AceTimeToFileTime(const ACE_Time_Value& time, uint64_t& ticks) {
  return SecondsToFileTime(static_cast<int64_t>(time.sec()), static_cast<int64_t>(time.usec()), ticks);
}

void AceTimeToTimeUnits(const ACE_Time_Value& time, uint64_t& out, uint64_t unit) {
  // The failed conversion leaves this 0, so a time without a file-time form counts as 0 units.
  uint64_t ticks = 0;
  AceTimeToFileTime(time, ticks);
  out = ticks / (unit == 0 ? 1 : unit);
}

void FileTimeToAceTime(uint64_t ticks, ACE_Time_Value& out) {
  // The unsigned difference read as signed gives negative values before 1970. Division cuts toward
  // zero, so 15,000,000 ticks before the epoch become -1 s and -500000 us, both parts with the
  // same sign.
  const int64_t since = static_cast<int64_t>(ticks - Kt::kUnixEpochTicks);
  const int64_t perSecond = static_cast<int64_t>(Kt::kTicksPerSecond);
  out.set(static_cast<time_t>(since / perSecond), static_cast<suseconds_t>(since % perSecond / 10));
}

bool AddTimeUnits(uint64_t* count, int64_t span) {
  if (count == nullptr) return false;
  uint64_t sum = 0;
  // Adding 1 before negating keeps INT64_MIN in range: -(span + 1) is INT64_MAX, and the unsigned
  // + 1 makes it 2^63.
  const bool overflow = span >= 0 ? __builtin_add_overflow(*count, static_cast<uint64_t>(span), &sum)
                                  : __builtin_sub_overflow(*count, static_cast<uint64_t>(-(span + 1)) + 1, &sum);
  if (overflow) return false;
  *count = sum;
  return true;
}

bool AddToSystemTime(win32::SYSTEMTIME& time, int64_t ticks) {
  uint64_t value = 0;
  if (!Kt::SystemTimeToFileTime(time, value) || !AddTimeUnits(&value, ticks)) return false;
  return Kt::FileTimeToSystemTime(value, time);
}

bool AddToPackedTime(Kt::PackedTime& time, int64_t ticks) {
  // Works on a copy, so a failed addition leaves the packed time as it was.
  win32::SYSTEMTIME t = time.ToSystemTime();
  if (!AddToSystemTime(t, ticks)) return false;
  time = Kt::PackedTime(t);
  return true;
}

bool GetNextCycleTime(uint64_t& out, const win32::SYSTEMTIME& time, uint32_t cycleType, uint64_t unit) {
  if (cycleType < 7) {
    SystemTimeToTimeUnits(time, out, unit);
    // The cycle's own day count, shared with the servers: day of week less
    // the type, and 7 less that when negative (not the days to the weekday).
    int64_t days = int64_t{time.wDayOfWeek} - cycleType;
    // On a Wednesday (3), type 1 gives 2 days, type 3 gives 0 and so the given time itself, and
    // type 5 gives -2 and then 7 + 2 = 9.
    if (days < 0) days = 7 - days;
    out += static_cast<uint64_t>(days) * DayInUnits(unit);
    return true;
  }
  if (cycleType == kCycleDaily) {
    SystemTimeToTimeUnits(time, out, unit);
    out += DayInUnits(unit);
    return true;
  }
  if (cycleType >= kCycleMonthlyFirst && cycleType <= kCycleMonthlyLast) {
    win32::SYSTEMTIME next{};
    // The type less 100 is the day of the month, so 115 asks for the 15th.
    return NextMonth(time, static_cast<int>(cycleType - kCycleDaily), next) && SystemTimeToTimeUnits(next, out, unit);
  }
  return false;
}

bool GetNextCycleTime(win32::SYSTEMTIME& time, uint32_t cycleType, uint64_t unit) {
  uint64_t count = 0;
  if (!GetNextCycleTime(count, time, cycleType, unit)) return false;
  return FileTimeUnitsToSystemTime(count, time, unit);
}

bool GetNextCycleTime(uint64_t& count, uint32_t cycleType, uint64_t unit) {
  win32::SYSTEMTIME time{};
  // The count is both input and output, so it is turned into a date before the shared overload
  // writes to it.
  if (!FileTimeUnitsToSystemTime(count, time, unit)) return false;
  return GetNextCycleTime(count, time, cycleType, unit);
}

int SystemTimeToText(const win32::SYSTEMTIME& t, wchar_t* buffer, size_t size) {
  // The last field is the milliseconds with at least two digits: 5 prints as 05 and 123 as 123.
  return crt::swprintf_s(buffer, size, L"%04hd-%02hd-%02hd %02hd:%02hd:%02hd %02hd\"", t.wYear, t.wMonth, t.wDay,
                         t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

void AceTimeToText(const ACE_Time_Value& time, wchar_t* buffer, size_t size) {
  win32::SYSTEMTIME t{};
  if (CGameTime::AceTime2SystemTime(&time, &t)) SystemTimeToText(t, buffer, size);
}

bool GetLocalAceTime(ACE_Time_Value& out) {
  const win32::SYSTEMTIME now = Kt::ClockService::Current().LocalTime();
  return CGameTime::SystemTime2AceTime(&now, &out);
}

bool IsInTimeRange(int64_t start, int64_t end, int64_t t) {
  if (start < end) return start <= t && t <= end;
  // For 22 to 6, 23 and 3 are inside and 12 is not. Equal bounds also come here and accept any
  // time.
  return t >= start || t <= end;
}
