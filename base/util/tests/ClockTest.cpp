#include "base/util/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TimeCheckAcrossTheWrap) {
  // Last seen 256 ms before the 32-bit counter wraps, now 256 ms after it:
  // 512 ms have passed.
  const uint32_t before = 0xFFFFFF00u;
  const uint32_t after = 0x100u;

  uint32_t last = before;
  EXPECT_FALSE(Kt::TimeCheck(last, 513, after));
  EXPECT_EQ(last, before);
  EXPECT_TRUE(Kt::TimeCheck(last, 512, after));
  EXPECT_EQ(last, after);
  // Just reset: the next interval starts now.
  EXPECT_FALSE(Kt::TimeCheck(last, 1, after));
}

TEST(Clock, TimeCheck64) {
  uint64_t last = 1000;
  EXPECT_FALSE(Kt::TimeCheck64(last, 500, 1499));
  EXPECT_EQ(last, 1000u);
  EXPECT_TRUE(Kt::TimeCheck64(last, 500, 1500));
  EXPECT_EQ(last, 1500u);
}

TEST(Clock, TimeCheckReadsTheClock) {
  uint32_t last = Kt::TimeGetTime();
  EXPECT_FALSE(Kt::TimeCheck(last, 0xFFFFFFFFu));  // a whole wrap cannot pass during the test
  const uint32_t start = Kt::TimeGetTime();
  EXPECT_TRUE(Kt::TimeCheck(last, 0));
  EXPECT_LE(last - start, 1000u);

  uint64_t last64 = Kt::GetTimeMs64();
  EXPECT_FALSE(Kt::TimeCheck64(last64, 3600 * 1000));
}

TEST(Clock, UtcMillisecondsAndDifferences) {
  // Later than 2020-01-01 00:00:00 UTC.
  EXPECT_GT(Kt::GetTimeMs64(), 1577836800000ull);
  EXPECT_EQ(Kt::DiffTimeMs64(1000, 2500), 1500);
  EXPECT_EQ(Kt::DiffTimeMs64(2500, 1000), -1500);
}

}  // namespace
