/*
 * Builds a time stamp from a SYSTEMTIME or a packed time, turns it into a DBTIMESTAMP or an ACE
 * time value, and compares and prints it. SetLocalTime goes through the packed-time constructor,
 * so its fraction is 0 too. Equality and order share one key tuple, and IsNull goes through
 * equality, so a fraction alone makes a stamp non-null.
 */
#include "base/text/TimeStamp.h"

#include <ace/Time_Value.h>

#include <tuple>

#include "base/text/PackedTime.h"
#include "base/util/FileTime.h"
#include "platform/crt/Format.h"

namespace Kt {
namespace {

// The fields in order of significance, signed as they are held; copied, as
// references to fields of a packed record may be misaligned.
std::tuple<int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, uint32_t> TimeStampKey(const TimeStamp& t) {
  return {int16_t{t.year}, int16_t{t.month}, int16_t{t.day}, int16_t{t.hour},
          int16_t{t.minute}, int16_t{t.second}, uint32_t{t.fraction}};
}

}  // namespace

TimeStamp::TimeStamp(const win32::SYSTEMTIME& time)
    : year(static_cast<int16_t>(time.wYear)),
      month(static_cast<int16_t>(time.wMonth)),
      day(static_cast<int16_t>(time.wDay)),
      hour(static_cast<int16_t>(time.wHour)),
      minute(static_cast<int16_t>(time.wMinute)),
      second(static_cast<int16_t>(time.wSecond)),
      fraction(0) {}

TimeStamp::TimeStamp(const PackedTime& time) {
  // Clearing first gives the null stamp on the early return and sets the fraction, which nothing
  // below assigns.
  Clear();
  if (time.IsNull()) return;
  // The packed year counts from 2000: 24 becomes 2024.
  year = static_cast<int16_t>(time.Year() + 2000);
  month = static_cast<int16_t>(time.Month());
  day = static_cast<int16_t>(time.Day());
  hour = static_cast<int16_t>(time.Hour());
  minute = static_cast<int16_t>(time.Minute());
  second = static_cast<int16_t>(time.Second());
}

void TimeStamp::Clear() {
  year = month = day = hour = minute = second = 0;
  fraction = 0;
}

void TimeStamp::SetLocalTime() { *this = TimeStamp(LocalPackedTime()); }

TimeStamp::operator win32::DBTIMESTAMP() const {
  return {year,
          static_cast<uint16_t>(month),
          static_cast<uint16_t>(day),
          static_cast<uint16_t>(hour),
          static_cast<uint16_t>(minute),
          static_cast<uint16_t>(second),
          fraction};
}

TimeStamp::operator ACE_Time_Value() const {
  // The third field is the day of the week, left 0. The division cuts nanoseconds to whole
  // milliseconds: 123456789 gives 123.
  const win32::SYSTEMTIME t{static_cast<uint16_t>(year),   static_cast<uint16_t>(month),
                            0,                             static_cast<uint16_t>(day),
                            static_cast<uint16_t>(hour),   static_cast<uint16_t>(minute),
                            static_cast<uint16_t>(second), static_cast<uint16_t>(fraction / 1000000)};
  // A date that fails the check returns here, before the day arithmetic sees it.
  if (!IsFileTimeDate(t)) return ACE_Time_Value::zero;
  // With a day number of 1, the time 1:02:03 gives 86400 + 3600 + 120 + 3 = 90123 seconds.
  const int64_t seconds = DaysFromEpoch(t.wYear, t.wMonth, t.wDay) * 86400 + t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
  // The second argument is in microseconds: 123 milliseconds become 123000.
  return ACE_Time_Value(static_cast<time_t>(seconds), t.wMilliseconds * 1000);
}

bool TimeStamp::IsNull() const {
  return *this == TimeStamp();
}

// Signed comparisons with upper bounds only: a negative field other than 0
// passes.
bool TimeStamp::IsCorrect() const {
  // Each field is checked on its own, not the day against its month: day 31 passes in month 2, as
  // does hour 24, while year 9999 does not.
  return year != 0 && year < 9999 && month != 0 && month <= 12 && day != 0 && day <= 31 && hour <= 24 &&
         minute <= 59 && second <= 59;
}

bool TimeStamp::operator==(const TimeStamp& other) const { return TimeStampKey(*this) == TimeStampKey(other); }

bool TimeStamp::operator<(const TimeStamp& other) const { return TimeStampKey(*this) < TimeStampKey(other); }

std::wstring TimeStamp::str() const {
  if (IsNull()) return L"NULL";
  return crt::Format(L"%d-%d-%d %d:%d:%d", int16_t{year}, int16_t{month}, int16_t{day}, int16_t{hour},
                     int16_t{minute}, int16_t{second});
}

}  // namespace Kt
