/*
 * Checks the time helpers by value: stepping a date to its next cycle, adding spans, converting
 * between time forms, printing them and looking up ranges and slots. Many cases sit on a limit,
 * such as a leap day, the turn of a year or the last tick that converts. A second theme is
 * failure: a refused call returns false or an error and leaves its output argument as it was,
 * which the tests see by filling that argument beforehand.
 */
#include "rules/time/GameTimeFunctions.h"

#include <gtest/gtest.h>

#include <ace/Time_Value.h>

#include <string>

#include "base/text/PackedTime.h"
#include "base/util/FileTime.h"
#include "rules/time/FindTimeSlot.h"

namespace {

// The weekday is taken as given and not worked out from the date, so a caller has to pass the one
// that fits.
win32::SYSTEMTIME DayAt(uint16_t y, uint16_t mo, uint16_t d, uint16_t dow, uint16_t h = 0) {
  return {y, mo, dow, d, h, 0, 0, 0};
}

// Passed as the unit length, it makes one time unit a second, so a day is 86400 units.
constexpr uint64_t kSecond = Kt::kTicksPerSecond;

TEST(GameTimeFunctions, WeekdayCyclesCountTheirOwnDays) {
  // k = day of week - type, 7 - k when negative: not the days to the next
  // such weekday. 2024-03-04 is a Monday (1), 2024-03-08 a Friday (5).
  struct Case {
    uint16_t day;
    uint16_t dayOfWeek;
    uint32_t type;
    uint16_t next;
  };
  // Worked for the first case: Monday 1 minus type 3 is -2, so k = 7 + 2 = 9 and the 4th becomes
  // the 13th. A type equal to the weekday gives k = 0 and leaves the date alone.
  const Case cases[] = {{4, 1, 3, 13}, {4, 1, 1, 4}, {4, 1, 0, 5}, {4, 1, 6, 16}, {4, 1, 2, 12}, {8, 5, 3, 10}};
  for (const Case& c : cases) {
    win32::SYSTEMTIME t = DayAt(2024, 3, c.day, c.dayOfWeek, 12);
    ASSERT_TRUE(GetNextCycleTime(t, c.type, kSecond)) << c.type;
    EXPECT_EQ(t.wDay, c.next) << c.day << " type " << c.type;
    EXPECT_EQ(t.wHour, 12);
  }
}

TEST(GameTimeFunctions, DailyAndMonthlyCycles) {
  win32::SYSTEMTIME t = DayAt(2024, 2, 28, 3, 12);
  ASSERT_TRUE(GetNextCycleTime(t, kCycleDaily, kSecond));
  EXPECT_EQ(t.wMonth, 2);
  EXPECT_EQ(t.wDay, 29);
  EXPECT_EQ(t.wHour, 12);

  t = DayAt(2024, 1, 15, 1, 8);
  // Types above 100 name a day of the following month: from 15 January, 130 goes to February
  // although 30 January is still ahead, and 105 from December lands in the next year.
  ASSERT_TRUE(GetNextCycleTime(t, 130, kSecond));  // day 30 of February: its last day
  EXPECT_EQ(t.wMonth, 2);
  EXPECT_EQ(t.wDay, 29);
  t = DayAt(2024, 12, 15, 0, 8);
  ASSERT_TRUE(GetNextCycleTime(t, 105, kSecond));
  EXPECT_EQ(t.wYear, 2025);
  EXPECT_EQ(t.wMonth, 1);
  EXPECT_EQ(t.wDay, 5);

  // 7 is one past the weekday types 0 to 6, and 131 is one past 130, the type for day 30.
  for (uint32_t type : {7u, 99u, 131u}) {
    win32::SYSTEMTIME same = DayAt(2024, 2, 28, 3);
    EXPECT_FALSE(GetNextCycleTime(same, type, kSecond)) << type;
    EXPECT_EQ(same.wDay, 28);
  }
}

TEST(GameTimeFunctions, CountCycleAndSpans) {
  uint64_t count = 0;
  ASSERT_TRUE(SystemTimeToTimeUnits(DayAt(2024, 2, 28, 3), count, kSecond));
  const uint64_t start = count;
  ASSERT_TRUE(GetNextCycleTime(count, kCycleDaily, kSecond));
  EXPECT_EQ(count - start, 86400u);

  EXPECT_FALSE(AddTimeUnits(nullptr, 5));
  uint64_t units = 10;
  EXPECT_TRUE(AddTimeUnits(&units, -4));
  EXPECT_EQ(units, 6u);
  // 6 - 7 would fall below zero in an unsigned count, so the call is refused and the 6 stays.
  EXPECT_FALSE(AddTimeUnits(&units, -7));
  EXPECT_EQ(units, 6u);

  Kt::PackedTime packed(DayAt(2024, 3, 1, 5));
  ASSERT_TRUE(AddToPackedTime(packed, -static_cast<int64_t>(Kt::kTicksPerDay)));
  EXPECT_EQ(packed.Month(), 2u);
  EXPECT_EQ(packed.Day(), 29u);
  // 30 February does not exist, so there is no time to add to and the fields stay untouched.
  win32::SYSTEMTIME bad = DayAt(2023, 2, 30, 0);
  EXPECT_FALSE(AddToSystemTime(bad, 1));
  EXPECT_EQ(bad.wDay, 30);
}

TEST(GameTimeFunctions, TextForms) {
  wchar_t text[100] = L"";
  win32::SYSTEMTIME t{2024, 2, 4, 29, 7, 8, 9, 10};
  EXPECT_EQ(SystemTimeToText(t, text, 100), 23);
  EXPECT_EQ(std::wstring(text), L"2024-02-29 07:08:09 10\"");
  // This many seconds before 1970 lies before 1601, where file times begin, so nothing is written
  // and the buffer keeps its text.
  ACE_Time_Value beforeFileTimes(-20000000000LL);
  std::wstring before = L"kept";
  wchar_t kept[100] = L"kept";
  AceTimeToText(beforeFileTimes, kept, 100);
  EXPECT_EQ(std::wstring(kept), before);
  AceTimeToText(ACE_Time_Value(86400), text, 100);
  EXPECT_EQ(std::wstring(text), L"1970-01-02 00:00:00 00\"");
}

TEST(GameTimeFunctions, SecondsPastTheFileTimesDoNotConvert) {
  struct Case {
    int64_t seconds;
    int64_t micro;
    bool converts;
    uint64_t ticks;
  };
  // The 1970 row is 11644473600 seconds * 10^7 ticks. In the 63-bit row the seconds since 1601 are
  // 922337203685, and 477580 microseconds add 4775800 ticks, giving 9223372036854775800; one
  // microsecond more passes the limit of ...807.
  const Case cases[] = {
      {0, 0, true, 116444736000000000ull},
      {-11644473600LL, 0, true, 0},  // 1601-01-01
      {-11644473600LL, -1, false, 0},
      {910692730085LL, 477580, true, 0x7FFFFFFFFFFFFFF8ull},  // the last microsecond of 63 bits
      {910692730085LL, 477581, false, 0},
      {int64_t{1} << 48, 0, false, 0},
      {INT64_MAX, 0, false, 0},
      {INT64_MIN, 0, false, 0},
      {0, INT64_MAX, false, 0},
  };
  for (const Case& c : cases) {
    // 7 is a marker: it must survive each refused conversion.
    uint64_t ticks = 7;
    EXPECT_EQ(SecondsToFileTime(c.seconds, c.micro, ticks), c.converts) << c.seconds << " " << c.micro;
    EXPECT_EQ(ticks, c.converts ? c.ticks : 7u) << c.seconds;
  }
  uint64_t ticks = 7;
  EXPECT_FALSE(AceTimeToFileTime(ACE_Time_Value(INT64_MAX, 0), ticks));
  EXPECT_EQ(ticks, 7u);
}

TEST(GameTimeFunctions, TimeRanges) {
  // Both ends belong to the range. When the begin is larger than the end, the range runs over
  // midnight, so 22 to 2 holds 23 and 1 but not 12.
  EXPECT_TRUE(IsInTimeRange(10, 20, 10));
  EXPECT_TRUE(IsInTimeRange(10, 20, 20));
  EXPECT_FALSE(IsInTimeRange(10, 20, 21));
  // Across midnight.
  EXPECT_TRUE(IsInTimeRange(22, 2, 23));
  EXPECT_TRUE(IsInTimeRange(22, 2, 1));
  EXPECT_FALSE(IsInTimeRange(22, 2, 12));
}

struct Slot : STimeSlot {
  // Tells which slot of the schedule was copied out, derived fields included.
  int id = 0;
};

TEST(GameTimeFunctions, FindTimeSlot) {
  std::vector<Slot> schedule;
  for (int i = 0; i < 3; ++i) {
    Slot slot;
    slot.i64Begin = 100 * (i + 1);
    slot.i64End = 100 * (i + 1) + 50;
    slot.id = i;
    schedule.push_back(slot);
  }
  Slot out;
  out.id = -1;
  EXPECT_EQ(FindTimeSlot(std::vector<Slot>{}, 5, out), Kt::E_FAIL);
  EXPECT_EQ(out.id, -1);
  struct Case {
    int64_t t;
    Kt::HRESULT result;
    int id;
  };
  // The slots are 100-150, 200-250 and 300-350, ends included. Result 0 means the time is inside
  // the slot returned; 1 means it is in none and the next one is returned: 175 gives slot 1, and
  // 999, past the last, wraps round to slot 0.
  const Case cases[] = {{250, 0, 1}, {350, 0, 2}, {100, 0, 0}, {50, 1, 0}, {999, 1, 0}, {175, 1, 1}, {260, 1, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(FindTimeSlot(schedule, c.t, out), c.result) << c.t;
    EXPECT_EQ(out.id, c.id) << c.t;
  }
}

}  // namespace
