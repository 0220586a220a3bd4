/*
 * Checks the calendar conversions at three levels: dates to ticks and back, the manual clock
 * behind the global time functions, and counts of larger units built on the ticks. The Date helper
 * supplies the input throughout. Failure cases start from a recognisable output value, so a
 * conversion that writes before it fails is caught.
 */
#include "base/util/FileTime.h"

#include <gtest/gtest.h>

#include "base/util/Clock.h"
#include "base/util/ClockService.h"

namespace {

// The weekday is left at 0 whatever the date, so the conversion to ticks has to work from year,
// month and day alone, and a weekday seen after a round trip was computed.
win32::SYSTEMTIME Date(uint16_t y, uint16_t mo, uint16_t d, uint16_t h = 0, uint16_t mi = 0, uint16_t s = 0,
                       uint16_t ms = 0) {
  return {y, mo, 0, d, h, mi, s, ms};
}

TEST(FileTime, KnownInstants) {
  uint64_t ticks = 0;
  ASSERT_TRUE(Kt::SystemTimeToFileTime(Date(1601, 1, 1), ticks));
  EXPECT_EQ(ticks, 0u);
  ASSERT_TRUE(Kt::SystemTimeToFileTime(Date(1970, 1, 1), ticks));
  EXPECT_EQ(ticks, Kt::kUnixEpochTicks);
  // A leap day with every time field set: a slip in the leap rule or in one field's scale shows up
  // in the fields read back.
  ASSERT_TRUE(Kt::SystemTimeToFileTime(Date(2024, 2, 29, 12, 30, 15, 250), ticks));
  win32::SYSTEMTIME back{};
  ASSERT_TRUE(Kt::FileTimeToSystemTime(ticks, back));
  EXPECT_EQ(back.wYear, 2024);
  EXPECT_EQ(back.wMonth, 2);
  EXPECT_EQ(back.wDay, 29);
  EXPECT_EQ(back.wHour, 12);
  EXPECT_EQ(back.wMinute, 30);
  EXPECT_EQ(back.wSecond, 15);
  EXPECT_EQ(back.wMilliseconds, 250);
  EXPECT_EQ(back.wDayOfWeek, 4);  // a Thursday
}

TEST(FileTime, WeekdaysOfAWeek) {
  // 2024-03-03 was a Sunday.
  for (uint16_t day = 3; day < 10; ++day) {
    uint64_t ticks = 0;
    win32::SYSTEMTIME t{};
    ASSERT_TRUE(Kt::SystemTimeToFileTime(Date(2024, 3, day), ticks));
    ASSERT_TRUE(Kt::FileTimeToSystemTime(ticks, t));
    // The 3rd is the Sunday and must give 0, so day - 3 runs from 0 to 6 on Saturday the 9th.
    EXPECT_EQ(t.wDayOfWeek, day - 3);
  }
}

TEST(FileTime, InvalidDatesFailAndLeaveTheOutput) {
  // Each entry breaks one rule: 29 February in a common year, a year before 1601, month 13, 31
  // April, hour 24, minute 60, day 0 and millisecond 1000.
  const win32::SYSTEMTIME bad[] = {Date(2023, 2, 29), Date(1600, 12, 31), Date(2024, 13, 1), Date(2024, 4, 31),
                                   Date(2024, 1, 1, 24), Date(2024, 1, 1, 0, 60), Date(2024, 1, 0),
                                   Date(2024, 1, 1, 0, 0, 0, 1000)};
  for (const auto& t : bad) {
    uint64_t ticks = 42;
    EXPECT_FALSE(Kt::SystemTimeToFileTime(t, ticks));
    EXPECT_EQ(ticks, 42u);
  }
  win32::SYSTEMTIME t = Date(2000, 1, 1);
  // Only the top bit is set, one past the largest signed 64-bit value; such a tick count is
  // refused.
  EXPECT_FALSE(Kt::FileTimeToSystemTime(0x8000000000000000ull, t));
  EXPECT_EQ(t.wYear, 2000);
}

TEST(ClockService, ManualClockFeedsTickAndWallClock) {
  Kt::ManualClock clock;
  clock.SetTick(0xFFFFFFF0u);
  // The 32-bit tick wraps: 0xFFFFFFF0 + 0x20 is 0x100000010, of which 0x10 remains.
  clock.Advance(0x20);
  EXPECT_EQ(Kt::TimeGetTime(), 0x10u);
  clock.SetLocalTime(2024, 2, 28, 12);
  const win32::SYSTEMTIME now = Kt::ClockService::Current().LocalTime();
  EXPECT_EQ(now.wDay, 28);
  EXPECT_EQ(now.wDayOfWeek, 3);  // a Wednesday
  {
    // Manual clocks nest: the newest one answers while it lives, and its destructor has to put the
    // previous one back, so they must end in reverse order of creation.
    Kt::ManualClock inner;
    inner.SetTick(5);
    EXPECT_EQ(Kt::TimeGetTime(), 5u);
  }
  EXPECT_EQ(Kt::TimeGetTime(), 0x10u);  // the outer clock is back
}

}  // namespace

#include "base/text/TimeStamp.h"
#include "base/util/TimeUnits.h"

namespace {

TEST(TimeUnits, CountsAndBack) {
  uint64_t seconds = 0;
  ASSERT_TRUE(SystemTimeToTimeUnits(Date(1970, 1, 2), seconds, Kt::kTicksPerSecond));
  // 2 January 1970 lies one day of 86400 seconds after the Unix epoch.
  EXPECT_EQ(seconds, Kt::kUnixEpochTicks / Kt::kTicksPerSecond + 86400);
  // 3661 seconds are 1:01:01; the whole days before them fall away in the modulo.
  EXPECT_EQ(TimeOfDay(seconds + 3661, Kt::kTicksPerSecond), 3661u);
  EXPECT_EQ(TimeOfDay(Kt::kTicksPerDay * 3 + 5, 0), 5u);  // unit 0 counts as ticks
  // A unit of two days makes the day length 1/2, which integer division turns into 0; the function
  // must return 0 instead of taking a remainder by it.
  EXPECT_EQ(TimeOfDay(123, Kt::kTicksPerDay * 2), 0u);

  Kt::TimeStamp stamp;
  TimeUnitsToDBTime(seconds + 3661, stamp, Kt::kTicksPerSecond);
  EXPECT_EQ(stamp.str(), L"1970-1-2 1:1:1");
  // Beyond the file-time range: the stamp stays.
  TimeUnitsToDBTime(0xFFFFFFFFFFFFFFFFull, stamp, Kt::kTicksPerSecond);
  EXPECT_EQ(stamp.str(), L"1970-1-2 1:1:1");
}

// Count x unit ticks as they are: a unit of 0 is tick 0, the first instant;
// a product past 64 bits converts to nothing.
TEST(TimeUnits, CountsOfUnitsBecomeCalendarFields) {
  struct Case {
    const char* name;
    uint64_t count;
    uint64_t unit;
    bool converts;
    win32::SYSTEMTIME expected;
  };
  // The first overflow case multiplies 2^62 by 8, giving 2^65. Its low 64 bits are 0, so an
  // unchecked product would pass as 1601-01-01 instead of failing.
  const Case cases[] = {
      {"seconds", Kt::kUnixEpochTicks / Kt::kTicksPerSecond + 86400 + 3661, Kt::kTicksPerSecond, true,
       {1970, 1, 5, 2, 1, 1, 1, 0}},
      {"milliseconds", Kt::kUnixEpochTicks / 10000 + 1, 10000, true, {1970, 1, 4, 1, 0, 0, 0, 1}},
      {"a unit of 0 is tick 0", 12345, 0, true, {1601, 1, 1, 1, 0, 0, 0, 0}},
      {"a count of 0", 0, Kt::kTicksPerSecond, true, {1601, 1, 1, 1, 0, 0, 0, 0}},
      {"a product past 64 bits", uint64_t{1} << 62, 8, false, {}},
      {"the largest count of seconds", UINT64_MAX, Kt::kTicksPerSecond, false, {}},
  };
  for (const Case& c : cases) {
    win32::SYSTEMTIME out = Date(2000, 6, 7);
    EXPECT_EQ(FileTimeUnitsToSystemTime(c.count, out, c.unit), c.converts) << c.name;
    // When no conversion is expected, the date stored before the call must still be there.
    const win32::SYSTEMTIME expected = c.converts ? c.expected : Date(2000, 6, 7);
    EXPECT_EQ(out.wYear, expected.wYear) << c.name;
    EXPECT_EQ(out.wMonth, expected.wMonth) << c.name;
    EXPECT_EQ(out.wDay, expected.wDay) << c.name;
    EXPECT_EQ(out.wHour, expected.wHour) << c.name;
    EXPECT_EQ(out.wMinute, expected.wMinute) << c.name;
    EXPECT_EQ(out.wSecond, expected.wSecond) << c.name;
    EXPECT_EQ(out.wMilliseconds, expected.wMilliseconds) << c.name;
    // Compared only after a conversion, since only then has a weekday been computed.
    if (c.converts) EXPECT_EQ(out.wDayOfWeek, expected.wDayOfWeek) << c.name;
  }
}

TEST(TimeUnits, DiffTimeStamp) {
  Kt::TimeStamp a(Date(2024, 3, 1, 0, 0, 10));
  Kt::TimeStamp b(Date(2024, 2, 28, 0, 0, 0));
  // 2024 is a leap year, so 29 February lies between the dates and the gap is two days, not one.
  EXPECT_EQ(Kt::DiffTimeStamp(a, b, Kt::kTicksPerSecond), 2 * 86400 + 10);
  EXPECT_EQ(Kt::DiffTimeStamp(b, a, Kt::kTicksPerSecond), -(2 * 86400 + 10));
  // A null stamp does not convert and counts as 0.
  uint64_t bUnits = 0;
  ASSERT_TRUE(DBTimeToTimeUnits(b, bUnits, Kt::kTicksPerSecond));
  EXPECT_EQ(Kt::DiffTimeStamp(Kt::TimeStamp(), b, Kt::kTicksPerSecond), -static_cast<int64_t>(bUnits));
}

}  // namespace
