#include "engine/system/NiSystemClock.h"

#include <gtest/gtest.h>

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

TEST(NiSystemClock, EngineSecondsNeverGoBack) {
  float first = NiSystemSeconds();
  EXPECT_GE(NiSystemSeconds(), first);
}

}  // namespace
