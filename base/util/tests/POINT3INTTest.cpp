#include "base/util/POINT3INT.h"

#include <gtest/gtest.h>

namespace {

// Set overwrites all three values in order, as the constructor stores them.
TEST(POINT3INTTest, SetOverwritesXYAndZInOrder) {
  POINT3INT kSize(8, 6, 160);
  kSize.Set(-1, 0, 2147483647);
  EXPECT_EQ(kSize, POINT3INT(-1, 0, 2147483647));
  EXPECT_EQ(kSize.x, -1);
  EXPECT_EQ(kSize.z, 2147483647);
}

}  // namespace
