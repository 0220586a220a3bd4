/*
 * Pins down when a trigger may fire: inside intervals that repeat with a cycle of seconds, and
 * inside time-of-day windows limited to some weekdays. The tests share no state and build their
 * windows on the spot.
 */
#include <gtest/gtest.h>

#include "client/world/STriggerTimeEvent.h"
#include "client/world/TriggerCycleWindow.h"

namespace {

// Saturday 2024-06-01 at the time.
win32::SYSTEMTIME SaturdayAt(uint16_t hour, uint16_t minute, uint16_t second = 0) {
  return win32::SYSTEMTIME{2024, 6, 6, 1, hour, minute, second, 0};
}

STriggerTimeEvent Window(uint8_t fromHour, uint8_t fromMinute, uint8_t toHour, uint8_t toMinute, uint8_t days = 255) {
  return STriggerTimeEvent{fromHour, fromMinute, toHour, toMinute, days};
}

TEST(TriggerCycleWindow, ActiveInsideItsIntervals) {
  const std::map<float, float> intervals = {{1.0f, 2.0f}};
  // The time is reduced by the 4-second cycle, then compared with start 1 and end 2, both
  // exclusive: 5.5 leaves 1.5 and is inside, while 5.0 leaves 1 and 6.0 leaves 2, both outside. So
  // the map's value is an end, not a length.
  const struct {
    float seconds;
    bool active;
  } cases[] = {{5.0f, false}, {5.5f, true}, {7.0f, false}, {9.5f, true}, {6.0f, false}, {-3.0f, false}};
  for (const auto& c : cases) EXPECT_EQ(IsInTriggerCycleWindow(intervals, 4.0f, c.seconds), c.active) << c.seconds;
  EXPECT_TRUE(HasTriggerCycleWindow(intervals, 4.0f));
}

TEST(TriggerCycleWindow, ACycleShorterThanAMillisecondIsNoWindow) {
  const std::map<float, float> intervals = {{0.0f, 1.0f}};
  EXPECT_FALSE(HasTriggerCycleWindow(intervals, 0.0005f));
  EXPECT_FALSE(IsInTriggerCycleWindow(intervals, 0.0005f, 3.7f));
  EXPECT_FALSE(HasTriggerCycleWindow(intervals, -4.0f));
  EXPECT_FALSE(IsInTriggerCycleWindow(intervals, -4.0f, 3.7f));
  EXPECT_FALSE(HasTriggerCycleWindow({}, 4.0f));
  // A time beyond what 64 bits count is held at their limit, not undefined.
  IsInTriggerCycleWindow({{0.0f, 4.0f}}, 8.0f, 1e30f);
}

TEST(TriggerTimeEvents, WindowsOfTheDay) {
  EXPECT_TRUE(IsInTriggerTimeEvents({}, SaturdayAt(3, 0)));
  // A start later than the end does not wrap past midnight: this window is closed at 23:30 and at
  // 1:30.
  const STriggerTimeEvent overnight = Window(22, 0, 2, 0);
  for (uint16_t hour : {0, 1, 2, 21, 22, 23}) EXPECT_FALSE(overnight.Contains(SaturdayAt(hour, 30))) << hour;
  // The end minute counts in full, so equal ends give 10:00:00 to 10:00:59. Four zeros are the
  // exception, open at 17:45 too.
  const STriggerTimeEvent minute = Window(10, 0, 10, 0);
  EXPECT_TRUE(minute.Contains(SaturdayAt(10, 0, 0)));
  EXPECT_TRUE(minute.Contains(SaturdayAt(10, 0, 59)));
  EXPECT_FALSE(minute.Contains(SaturdayAt(10, 1)));
  EXPECT_FALSE(minute.Contains(SaturdayAt(9, 59)));
  EXPECT_TRUE(Window(0, 0, 0, 0).Contains(SaturdayAt(17, 45)));
  const STriggerTimeEvent morning = Window(10, 30, 12, 0);
  EXPECT_TRUE(IsInTriggerTimeEvents({overnight, morning}, SaturdayAt(12, 0)));
  EXPECT_FALSE(IsInTriggerTimeEvents({overnight, morning}, SaturdayAt(12, 1)));
}

TEST(TriggerTimeEvents, DaysOfTheMask) {
  // 96 is 32 + 64. Bit 0 is Monday, so these bits are Saturday and Sunday, although wDayOfWeek
  // counts Sunday as 0.
  const STriggerTimeEvent weekend = Window(0, 0, 0, 0, 96);
  const struct {
    uint16_t dayOfWeek;
    bool open;
  } days[] = {{0, true}, {1, false}, {5, false}, {6, true}};
  for (const auto& day : days) {
    win32::SYSTEMTIME time = SaturdayAt(12, 0);
    time.wDayOfWeek = day.dayOfWeek;
    EXPECT_EQ(weekend.Contains(time), day.open) << day.dayOfWeek;
  }
  win32::SYSTEMTIME monday = SaturdayAt(12, 0);
  monday.wDayOfWeek = 1;
  EXPECT_TRUE(Window(0, 0, 0, 0, 1).Contains(monday));
}

}  // namespace
