#include "engine/system/NiSystemClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <new>

#include "base/util/ClockService.h"

namespace {

TEST(NiSystemClock, CountsFromTheFirstReading) {
  NiSystemClock clock;
  EXPECT_EQ(clock.Seconds(5000), 0.0f);
  EXPECT_EQ(clock.Seconds(6500), 1.5f);
}

TEST(NiSystemClock, KeepsIncreasingAcrossTheCounterWrap) {
  NiSystemClock clock;
  clock.Seconds(0xFFFFF000u);                      // 4096 ms before the wrap
  float before = clock.Seconds(0xFFFFFF00u);       // 3.84 s
  float wrapped = clock.Seconds(0x00000100u);      // just after the wrap
  float later = clock.Seconds(0x00000100u + 2000);
  EXPECT_NEAR(before, 3.84f, 1e-3f);
  EXPECT_NEAR(wrapped, 4.351f, 1e-3f);
  EXPECT_GT(wrapped, before);
  EXPECT_NEAR(later, wrapped + 2.0f, 1e-3f);
}

TEST(NiSystemClock, ANewCounterGoesOnFromTheSecondsReached) {
  NiSystemClock clock;
  const uint32_t machine = 1, manual = 2;
  clock.Seconds(5000, machine);
  EXPECT_EQ(clock.Seconds(6500, machine), 1.5f);
  EXPECT_EQ(clock.Seconds(100, manual), 1.5f) << "not a wrap of the first counter";
  EXPECT_EQ(clock.Seconds(600, manual), 2.0f);
  EXPECT_EQ(clock.Seconds(9000, machine), 2.0f);
  EXPECT_EQ(clock.Seconds(9250, machine), 2.25f);
}

TEST(NiSystemClock, EngineSecondsFollowAManualClock) {
  Kt::ManualClock manual;
  manual.SetTick(40000);
  const float start = NiSystemSeconds();
  manual.Advance(1250);
  EXPECT_NEAR(NiSystemSeconds() - start, 1.25f, 1e-3f);
  EXPECT_NEAR(NiSystemSeconds() - start, 1.25f, 1e-3f) << "a standing clock stands";
}

// A test's clock made where the last one lay, far later: its reading is a
// new counter's, not four million seconds on.
TEST(NiSystemClock, AClockMadeWhereAnEarlierOneLayIsAnotherClock) {
  alignas(Kt::ManualClock) unsigned char acPlace[sizeof(Kt::ManualClock)];
  auto* pkFirst = new (acPlace) Kt::ManualClock;
  pkFirst->SetTick(100000);
  const float fStart = NiSystemSeconds();
  pkFirst->~ManualClock();
  auto* pkSecond = new (acPlace) Kt::ManualClock;
  pkSecond->SetTick(0xFFFFFF00u);
  EXPECT_NEAR(NiSystemSeconds(), fStart, 1e-3f);
  pkSecond->Advance(1999);
  // The seconds are a float: late in a long test process they are only as
  // fine as their size allows.
  const float fStep = std::nextafter(fStart + 2.0f, INFINITY) - (fStart + 2.0f);
  EXPECT_NEAR(NiSystemSeconds() - fStart, 1.999f, 1e-3f + 2.0f * fStep);
  pkSecond->~ManualClock();
}

TEST(NiSystemClock, EngineSecondsNeverGoBack) {
  float first = NiSystemSeconds();
  EXPECT_GE(NiSystemSeconds(), first);
}

}  // namespace
