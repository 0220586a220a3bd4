// A timer group on its own thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "net/core/CTimer.h"
#include "net/tests/LogSink.h"

namespace Tesk {
namespace {

using namespace std::chrono_literals;

// TimerTick is a free function, so its results travel through globals. They are atomic because the
// timer's thread writes them while the test thread polls.
std::atomic<uint32_t> g_timerTicks{0};
std::atomic<uint32_t> g_lastValue{0};

void TimerTick(uint32_t value) {
  // The value is stored before the count rises, so a test that has seen a tick counted finds its
  // value in place.
  g_lastValue = value;
  ++g_timerTicks;
}

bool WaitForTicks(uint32_t count) {
  // Polls for at least five seconds (1000 sleeps of 5 ms) before giving up, which leaves room for
  // a slow machine without slowing a fast one.
  for (int i = 0; i < 1000 && g_timerTicks < count; ++i) std::this_thread::sleep_for(5ms);
  return g_timerTicks >= count;
}

std::vector<std::wstring> Display(CTimer& timer) {
  nettest::LogSink sink;
  timer.VDisplayState(sink, 77);
  std::vector<std::wstring> texts;
  // The level is put before the text so that one string comparison checks both.
  for (const nettest::LogLine& line : sink.Lines()) texts.push_back(std::to_wstring(line.Level) + L" " + line.Text);
  return texts;
}

TEST(TimerTest, IdsCountUpAndZeroIntervalsAreRefused) {
  CTimer timer(1);
  EXPECT_EQ(timer.VRegistTimer(&TimerTick, 1, 1000, 0), 1);
  EXPECT_EQ(timer.VRegistTimer(&TimerTick, 2, 1000, 0), 2);
  // Ids start at 1, which leaves 0 free to mean a refusal. The refused timer is not counted
  // either: the display below still shows two.
  EXPECT_EQ(timer.VRegistTimer(&TimerTick, 3, 0, 0), 0);
  EXPECT_EQ(Display(timer), (std::vector<std::wstring>{L"1 ===== Timer State Display ===== IsRun[false]",
                                                        L"2 TimerCount [2] Thread Count [1]"}));
}

TEST(TimerTest, FiresFromTheStartOnAndStopsForGood) {
  // The counter is shared by the tests, so each test that reads it sets it back first.
  g_timerTicks = 0;
  CTimer timer(1);
  ASSERT_EQ(timer.VRegistTimer(&TimerTick, 42, 5, 0), 1);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(g_timerTicks, 0u);  // registered timers wait for the start
  ASSERT_TRUE(timer.VStart());
  EXPECT_FALSE(timer.VStart());
  ASSERT_TRUE(WaitForTicks(3));
  EXPECT_EQ(g_lastValue, 42u);
  EXPECT_TRUE(timer.VStop());
  const uint32_t after = g_timerTicks;
  // Thirty milliseconds are six intervals of this 5 ms timer, enough for a tick after the stop to
  // show.
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(g_timerTicks, after);
  EXPECT_FALSE(timer.VStart());
  EXPECT_EQ(Display(timer), (std::vector<std::wstring>{L"1 ===== Timer State Display ===== IsRun[true]",
                                                        L"2 TimerCount [0] Thread Count [1]"}));
}

TEST(TimerTest, ACancelledTimerStops) {
  g_timerTicks = 0;
  CTimer timer(1);
  const int32_t id = timer.VRegistTimer(&TimerTick, 1, 5, 0);
  ASSERT_TRUE(timer.VStart());
  ASSERT_TRUE(WaitForTicks(1));
  timer.CancelTimer(id);
  // A tick already under way at the cancel may still finish, so the count is sampled only after a
  // short pause.
  std::this_thread::sleep_for(10ms);
  const uint32_t after = g_timerTicks;
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(g_timerTicks, after);
  EXPECT_EQ(Display(timer).at(1), L"2 TimerCount [0] Thread Count [1]");
}

TEST(TimerTest, NoThreadsNoStart) {
  CTimer timer(0);
  EXPECT_EQ(timer.VRegistTimer(&TimerTick, 1, 5, 0), 1);
  EXPECT_FALSE(timer.VStart());
}

}  // namespace
}  // namespace Tesk
