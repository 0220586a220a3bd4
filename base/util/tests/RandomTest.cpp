/*
 * Tests the shared random functions in two ways: statistically, with enough draws that every value
 * of a small range should turn up, and exactly, with an installed source that returns a fixed
 * word. The last test draws from several threads at once.
 */
#include "base/util/Random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr int kDraws = 2000;

TEST(Random, InRangeIncludesBothEndsInEitherOrder) {
  for (auto [a, b] : {std::pair{7, 3}, std::pair{3, 7}}) {
    std::set<int32_t> seen;
    for (int i = 0; i < kDraws; ++i) {
      const int32_t v = Kt::RandomInRange(a, b);
      ASSERT_GE(v, 3);
      ASSERT_LE(v, 7);
      seen.insert(v);
    }
    // Five distinct values within 3..7 mean that both ends were reached.
    EXPECT_EQ(seen.size(), 5u) << a << ", " << b;
  }
  EXPECT_EQ(Kt::RandomInRange(-4, -4), -4);
  // The whole 32-bit range is allowed.
  Kt::RandomInRange(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min());
}

TEST(Random, BelowExcludesTheBound) {
  std::set<int32_t> seen;
  for (int i = 0; i < kDraws; ++i) {
    const int32_t v = Kt::RandomBelow(4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(Random, BelowSpecialBounds) {
  bool highHalf = false;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Kt::RandomBelow(1), 0);
    EXPECT_EQ(Kt::RandomBelow(-1), 0);
    EXPECT_EQ(Kt::RandomBelow(std::numeric_limits<int32_t>::min()), 0);
    const int32_t any = Kt::RandomBelow(0);
    ASSERT_GE(any, 0);
    // Half of the non-negative range lies at or above 2^30, so 100 draws that all miss it are
    // practically impossible.
    highHalf = highHalf || any >= (1 << 30);
  }
  EXPECT_TRUE(highHalf);  // 0 stands for the whole non-negative range
}

TEST(Random, FloatHas24BitsInTheHalfOpenUnitRange) {
  for (int i = 0; i < kDraws; ++i) {
    const float f = Kt::RandomFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    // Scaling by 2^24 is exact in a float, so a whole number here shows that the draw is a
    // multiple of 2^-24.
    const float scaled = f * 16777216.0f;
    ASSERT_EQ(scaled, std::floor(scaled));
  }
}

class FixedSource : public Kt::RandomSource {
 public:
  uint32_t Next() override { return value; }
  uint32_t value = 0;
};

TEST(Random, InstalledSourceDecidesEachDraw) {
  FixedSource source;
  // The source is a local object, so the previous one must be put back before the test returns.
  Kt::RandomSource* previous = Kt::InstallRandomSource(&source);
  source.value = 7;
  // 7 % 5 is 2.
  EXPECT_EQ(Kt::RandomBelow(5), 2);
  EXPECT_EQ(Kt::RandomBelow(1), 0);
  EXPECT_EQ(Kt::RandomInRange(-2, 2), 0);  // -2 + 7 % 5
  source.value = 0xFFFFFFFF;
  EXPECT_EQ(Kt::RandomBelow(0), 0x7FFFFFFF);
  // This range holds 2^32 values, a count that does not fit in 32 bits, so the largest word must
  // map straight to the upper end.
  EXPECT_EQ(Kt::RandomInRange(INT32_MIN, INT32_MAX), INT32_MAX);
  // Dividing the full word by 2^32 in float would round up to 1.0, outside the range.
  EXPECT_LT(Kt::RandomFloat(), 1.0f);
  EXPECT_EQ(Kt::InstallRandomSource(previous), &source);
}

// The network core draws pads on its own threads while the game thread draws.
TEST(Random, DrawsFromManyThreadsAtOnce) {
  std::vector<std::thread> threads;
  // Workers only count bad draws, atomically; the check waits until all have joined.
  std::atomic<int> outOfRange{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&outOfRange] {
      for (int i = 0; i < kDraws; ++i) {
        const int32_t v = Kt::RandomInRange(15, 4);
        const float f = Kt::RandomFloat();
        if (v < 4 || v > 15 || f < 0.0f || f >= 1.0f) ++outOfRange;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(outOfRange, 0);
}

}  // namespace
