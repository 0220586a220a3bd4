/*
 * Checks that crt::rand repeats the Windows sequences for a given seed and stays between 0 and
 * kRandMax. Each thread has its own state, so srand affects only the calling thread.
 */
#include "platform/crt/Rand.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> Draw(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(crt::rand());
  return values;
}

TEST(Rand, WindowsSequences) {
  crt::srand(1);
  EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
  crt::srand(0);
  EXPECT_EQ(Draw(5), (std::vector<int>{38, 7719, 21238, 2437, 8855}));
}

TEST(Rand, StaysInWindowsRange) {
  crt::srand(12345);
  for (int value : Draw(10000)) {
    ASSERT_GE(value, 0);
    ASSERT_LE(value, crt::kRandMax);
  }
}

TEST(Rand, EachThreadStartsSeededWithOne) {
  crt::srand(99);
  crt::rand();
  std::vector<int> other;
  std::thread([&] { other = Draw(3); }).join();
  EXPECT_EQ(other, (std::vector<int>{41, 18467, 6334}));

  // The other thread's 100 draws must not move this thread's sequence on from its fresh seed.
  crt::srand(99);
  const int first = crt::rand();
  crt::srand(99);
  std::thread([] { Draw(100); }).join();
  EXPECT_EQ(crt::rand(), first);
}

}  // namespace
