// Quest periods: today, this week, the days of a month, and whether a
// time lies outside a period.
#include "base/text/PackedTime.h"
#include "base/memory/TSingleton.h"
#include "base/util/FileTime.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/time/GameTimeFunctions.h"
#include "rules/time/QdGameClock.h"

namespace QdQuestInfoUtil {
namespace {

bool IsLeapYear(int32_t fullYear) {
  return (fullYear % 4 == 0 && fullYear % 100 != 0) || fullYear % 400 == 0;
}

int32_t DayOfYear(int32_t fullYear, int32_t month, int32_t day) {
  int32_t days = day;
  for (int32_t m = 1; m < month; ++m) days += GetDaysInMonth(fullYear - 2000, m);
  return days;
}

// Monday 0 to Sunday 6.
int32_t WeekdayFromMonday(int32_t fullYear, int32_t month, int32_t day) {
  const int32_t y = fullYear - 1;
  const int32_t n = DayOfYear(fullYear, month, day) + 365 * y + y / 4 - y / 100 + y / 400;
  return n % 7 == 0 ? 6 : n % 7 - 1;
}

// The date advanced by whole days, at midnight; a span the calendar cannot
// take leaves the date where it was.
Kt::PackedTime MidnightAfter(const win32::SYSTEMTIME& time, uint64_t days) {
  Kt::PackedTime packed(time);
  AddToPackedTime(packed, static_cast<int64_t>(days * Kt::kTicksPerDay));
  packed.SetHour(0);
  packed.SetMinute(0);
  packed.SetSecond(0);
  return packed;
}

// Periods follow the server-aligned clock, not the machine's: a client whose
// wall clock is off would otherwise count another day or week. False when
// the clock's time has no calendar date.
bool SyncedLocalNow(win32::SYSTEMTIME& now) { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now); }

}  // namespace

bool IsQuestCause(int32_t cause) { return cause == 3 || cause == 8; }

void GetDailyPeriod(Kt::PackedTime& begin, Kt::PackedTime& end) {
  win32::SYSTEMTIME now{};
  if (!SyncedLocalNow(now)) return;
  begin = MidnightAfter(now, 0);
  end = MidnightAfter(now, 1);
}

void GetWeeklyPeriod(Kt::PackedTime& begin, Kt::PackedTime& end) {
  win32::SYSTEMTIME start{};
  if (!SyncedLocalNow(start)) return;
  const int32_t weekday = WeekdayFromMonday(start.wYear, start.wMonth, start.wDay);
  int32_t day = start.wDay - weekday;
  if (day < 1) {
    if (start.wMonth == 1) {
      start.wMonth = 12;
      --start.wYear;
    } else {
      --start.wMonth;
    }
    day += GetDaysInMonth(start.wYear - 2000, start.wMonth);
  }
  start.wDay = static_cast<uint16_t>(day);
  begin = MidnightAfter(start, 0);
  end = MidnightAfter(start, 7);
}

int32_t GetDaysInMonth(int32_t year, int32_t month) {
  switch (month) {
    case 2: return IsLeapYear(year + 2000) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    default: return 0;
  }
}

bool IsOutsidePeriod(const Kt::PackedTime& time, const Kt::PackedTime& begin, const Kt::PackedTime& end) {
  return !(begin < time && time < end);
}

}  // namespace QdQuestInfoUtil
