/*
 * Converts between calendar date-times and counts of a caller-chosen unit, with file-time ticks as
 * the common middle step. The stamp functions rebuild or receive a SYSTEMTIME and reuse the two
 * SYSTEMTIME conversions, so failures on bad dates and overflow are detected there and passed up.
 */
#include "base/util/TimeUnits.h"

#include "base/text/TimeStamp.h"
#include "base/util/FileTime.h"

namespace {

// A divisor: a unit of 0 would divide by zero.
uint64_t Unit(uint64_t unit) { return unit == 0 ? 1 : unit; }

}  // namespace

bool SystemTimeToTimeUnits(const win32::SYSTEMTIME& time, uint64_t& out, uint64_t unit) {
  uint64_t ticks = 0;
  if (!Kt::SystemTimeToFileTime(time, ticks)) return false;
  // Integer division drops whatever lies below one unit: 19999999 ticks at unit 10000000 give 1.
  out = ticks / Unit(unit);
  return true;
}

bool FileTimeUnitsToSystemTime(uint64_t count, win32::SYSTEMTIME& out, uint64_t unit) {
  // A product past 64 bits would wrap to another, wrong date.
  uint64_t ticks = 0;
  if (__builtin_mul_overflow(count, unit, &ticks)) return false;
  return Kt::FileTimeToSystemTime(ticks, out);
}

bool DBTimeToTimeUnits(const Kt::TimeStamp& time, uint64_t& out, uint64_t unit) {
  // The two zeros are the weekday and the milliseconds.
  const win32::SYSTEMTIME t{static_cast<uint16_t>(time.year),   static_cast<uint16_t>(time.month),
                            0,                                  static_cast<uint16_t>(time.day),
                            static_cast<uint16_t>(time.hour),   static_cast<uint16_t>(time.minute),
                            static_cast<uint16_t>(time.second), 0};
  return SystemTimeToTimeUnits(t, out, unit);
}

Kt::TimeStamp& TimeUnitsToDBTime(uint64_t count, Kt::TimeStamp& out, uint64_t unit) {
  win32::SYSTEMTIME t{};
  if (FileTimeUnitsToSystemTime(count, t, unit)) out = Kt::TimeStamp(t);
  return out;
}

uint64_t TimeOfDay(uint64_t count, uint64_t unit) {
  // A unit longer than a day leaves nothing below the day.
  const uint64_t day = Kt::kTicksPerDay / Unit(unit);
  return day == 0 ? 0 : count % day;
}

namespace Kt {

int64_t DiffTimeStamp(const TimeStamp& a, const TimeStamp& b, uint64_t unit) {
  uint64_t ua = 0;
  uint64_t ub = 0;
  // The return value can be ignored because a failed conversion leaves the 0 set above.
  DBTimeToTimeUnits(a, ua, unit);
  DBTimeToTimeUnits(b, ub, unit);
  // The unsigned difference wraps and the cast restores its sign: 5 - 8 becomes 2^64 - 3, which
  // reads as -3.
  return static_cast<int64_t>(ua - ub);
}

}  // namespace Kt
