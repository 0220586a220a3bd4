/*
 * Checks the split of a copper amount into gold, silver and copper, and the choice of a single
 * part by its kind number.
 */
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
      {-1234567, -123, -45, -67},
  };
  for (const MoneyCase& kCase : kCases) {
    const MoneyParts kParts = MoneyParts::Split(kCase.copper);
    EXPECT_EQ(kParts.gold, kCase.gold) << kCase.copper;
    EXPECT_EQ(kParts.silver, kCase.silver) << kCase.copper;
    EXPECT_EQ(kParts.copper, kCase.rest) << kCase.copper;
  }
}

TEST(MoneyPartsTest, APartByKindIsGoldSilverCopperOrTheWhole) {
  const struct {
    int32_t kind;
    int64_t money;
    int64_t part;
  } kCases[] = {{1, 1234567, 123}, {6, 1234567, 123}, {2, 1234567, 45}, {3, 1234567, 67},
                {4, 1234567, 1234567}, {1, -1234567, -123}, {2, -1234567, -45}, {3, -1234567, -67}};
  for (const auto& c : kCases) EXPECT_EQ(GetMoneyPart(c.kind, c.money), c.part) << c.kind << " " << c.money;
}

}  // namespace
