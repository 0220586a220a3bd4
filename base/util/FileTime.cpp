/*
 * Converts between calendar fields and 100-nanosecond ticks by way of a day count relative to
 * 1970-01-01, which kEpochDays moves to the 1601 origin. Both directions count years from March
 * within 400-year eras of 146097 days, which puts the leap day at the end of the year.
 */
#include "base/util/FileTime.h"

namespace Kt {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, since it indexes the table.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1601-01-01 (a Monday) to 1970-01-01.
constexpr int64_t kEpochDays = 134774;
// Ticks of 30827-12-31 23:59:59.999, the last moment Win32 converts.
constexpr uint64_t kLastTicks = 0x7FFF35F4F06C7FFFull;

}  // namespace

bool IsFileTimeDate(const win32::SYSTEMTIME& t) {
  // The order matters: the month is checked before DaysInMonth uses it as an index.
  return t.wYear >= 1601 && t.wYear <= 30827 && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
         t.wDay <= DaysInMonth(t.wYear, t.wMonth) && t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 &&
         t.wMilliseconds < 1000;
}

int64_t DaysFromEpoch(int64_t year, int64_t month, int64_t day) {
  // January and February count as the last months of the year before.
  year -= month <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Days before the month, with March as month 0: April gives (153 + 2) / 5 = 31. For 1970-01-01
  // the year is 1969 and the month 10, so this is 306; the era's days and the rest then add up to
  // 719468, and the result is 0.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool SystemTimeToFileTime(const win32::SYSTEMTIME& t, uint64_t& ticks) {
  if (!IsFileTimeDate(t)) return false;
  // Not negative, because the check above admits no year before 1601; 1601-01-01 gives -134774 +
  // 134774 = 0.
  const uint64_t days = static_cast<uint64_t>(DaysFromEpoch(t.wYear, t.wMonth, t.wDay) + kEpochDays);
  const uint64_t ms = ((uint64_t{t.wHour} * 60 + t.wMinute) * 60 + t.wSecond) * 1000 + t.wMilliseconds;
  ticks = days * kTicksPerDay + ms * kTicksPerMillisecond;
  return true;
}

bool FileTimeToSystemTime(uint64_t ticks, win32::SYSTEMTIME& t) {
  if (ticks > kLastTicks) return false;
  const int64_t days = static_cast<int64_t>(ticks / kTicksPerDay) - kEpochDays;
  // Ticks below a whole millisecond are dropped.
  uint64_t ms = ticks % kTicksPerDay / kTicksPerMillisecond;
  // Civil date from days since 1970-01-01.
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999 gives year 399, where a plain division would give 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  // mp counts from March = 0, so 9 is December and 10 is January.
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2);
  t.wYear = static_cast<uint16_t>(year);
  t.wMonth = static_cast<uint16_t>(month);
  t.wDay = static_cast<uint16_t>(day);
  // 1970-01-01 was a Thursday.
  t.wDayOfWeek = static_cast<uint16_t>(((days % 7) + 7 + 4) % 7);
  t.wMilliseconds = static_cast<uint16_t>(ms % 1000);
  ms /= 1000;
  t.wSecond = static_cast<uint16_t>(ms % 60);
  ms /= 60;
  t.wMinute = static_cast<uint16_t>(ms % 60);
  t.wHour = static_cast<uint16_t>(ms / 60);
  return true;
}

}  // namespace Kt
