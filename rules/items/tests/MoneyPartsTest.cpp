#include "rules/items/MoneyParts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct MoneyCase {
  int64_t copper;
  int64_t gold;
  int64_t silver;
  int64_t rest;
};

TEST(MoneyPartsTest, AnAmountSplitsIntoGoldSilverAndCopper) {
  const MoneyCase kCases[] = {
      {0, 0, 0, 0},
      {99, 0, 0, 99},
      {100, 0, 1, 0},
      {9999, 0, 99, 99},
      {10000, 1, 0, 0},
      {1234567, 123, 45, 67},
      // Past 32 bits the gold stays whole.
      {INT64_C(5000000000000), 500000000, 0, 0},
      {INT64_MAX, INT64_MAX / 10000, 58, 7},
  };
  for (const MoneyCase& kCase : kCases) {
    const MoneyParts kParts = MoneyParts::Split(kCase.copper);
    EXPECT_EQ(kParts.gold, kCase.gold) << kCase.copper;
    EXPECT_EQ(kParts.silver, kCase.silver) << kCase.copper;
    EXPECT_EQ(kParts.copper, kCase.rest) << kCase.copper;
  }
}

}  // namespace
