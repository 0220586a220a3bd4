#include "platform/win32/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace win32 {
namespace {

TEST(ClockTest, NeverGoesBackwards) {
  uint64_t ticks = GetTickCount64();
  int64_t counter = QueryPerformanceCounter();
  for (int i = 0; i < 1000; ++i) {
    const uint64_t nextTicks = GetTickCount64();
    const int64_t nextCounter = QueryPerformanceCounter();
    ASSERT_GE(nextTicks, ticks);
    ASSERT_GE(nextCounter, counter);
    ticks = nextTicks;
    counter = nextCounter;
  }
}

TEST(ClockTest, AllClocksCountTheSameMilliseconds) {
  const uint64_t ticks0 = GetTickCount64();
  const uint32_t short0 = GetTickCount();
  const uint32_t media0 = timeGetTime();
  const int64_t counter0 = QueryPerformanceCounter();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const int64_t counter1 = QueryPerformanceCounter();
  const uint32_t media1 = timeGetTime();
  const uint32_t short1 = GetTickCount();
  const uint64_t ticks1 = GetTickCount64();

  const int64_t counterMs = (counter1 - counter0) * 1000 / QueryPerformanceFrequency();
  EXPECT_GE(counterMs, 20);
  EXPECT_GE(ticks1 - ticks0, 20u);
  // Read inside the 64-bit window, the others count the same milliseconds.
  EXPECT_LE(std::llabs(counterMs - static_cast<int64_t>(ticks1 - ticks0)), 1);
  EXPECT_LE(static_cast<uint32_t>(short1 - short0), ticks1 - ticks0);
  EXPECT_LE(static_cast<uint32_t>(media1 - media0), ticks1 - ticks0);
  EXPECT_GE(static_cast<uint32_t>(short1 - short0) + 2, counterMs);
}

}  // namespace
}  // namespace win32
