#include "client/features/trade/CalcKeyPress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "client/features/trade/tagCalculatorInfo.h"

namespace {

tagCalculatorInfo Request(int32_t iKind, int64_t i64Price) {
  tagCalculatorInfo kInfo;
  kInfo.iKind = iKind;
  kInfo.i64Price = i64Price;
  return kInfo;
}

// The number after each key in turn, from 0.
std::vector<int32_t> Keys(const tagCalculatorInfo& kInfo, int32_t iMax, std::optional<int64_t> kBalance,
                          std::initializer_list<int32_t> kKeys, int32_t iStart = 0) {
  std::vector<int32_t> kAfter;
  int32_t iValue = iStart;
  for (int32_t iKey : kKeys) {
    iValue = CalcKeyPress(kInfo, iValue, iMax, iKey, kBalance);
    kAfter.push_back(iValue);
  }
  return kAfter;
}

using Numbers = std::vector<int32_t>;

TEST(CalcKeyPressTest, DigitsStayWithinTheMaximumAndWhatThePlayerCanPay) {
  // Price 250 copper, 40 available, 3,000 copper: 2, then 25 cut to 12.
  EXPECT_EQ(Keys(Request(9, 250), 40, 3000, {2, 5}), (Numbers{2, 12}));
  EXPECT_EQ(Keys(Request(9, 250), 40, 3000, {kCalcKeyMax}), (Numbers{12}));
  EXPECT_EQ(Keys(Request(5, 250), 40, 3000, {1, 2, 3}), (Numbers{1, 12, 12}));
  EXPECT_EQ(Keys(Request(3, 250), 50, std::nullopt, {9, 9, 9}), (Numbers{9, 50, 50}));
  EXPECT_EQ(Keys(Request(2, 250), 5000, std::nullopt, {1, 2, 3, kCalcKeyBack, kCalcKeyClear}),
            (Numbers{1, 12, 123, 12, 0}));
}

TEST(CalcKeyPressTest, TheMaximumKeyByKind) {
  struct Case {
    int32_t kind;
    int64_t price;
    int32_t max;
    std::optional<int64_t> balance;
    int32_t value;
    int32_t after;
  };
  const Case kCases[] = {
      {1, 10, 30, 5000, 0, 100},            // money for 500: the purchase's own cap, not the count
      {1, 10, 30, 250, 0, 25},
      {1, 10, 30, std::nullopt, 0, 100},    // no player
      {1, 0, 30, 5000, 0, 100},             // free: no division
      {2, 10, 30, 0, 0, 30},
      {7, 10, 30, 0, 0, 30},
      {5, 0, 30, 0, 0, 30},                 // free: the count
      {5, -1, 30, 5000, 7, 0},              // a negative price is not free: none
      {9, INT64_MIN, 30, 5000, 7, 0},
      {1, -10, 30, 5000, 0, 0},
      {9, 10, 30, -50, 7, 0},
      {3, 10, 30, 5000, 7, 7},
      {4, 10, 30, 5000, 7, 7},
      {6, 10, 30, 5000, 7, 7},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CalcKeyPress(Request(c.kind, c.price), c.value, c.max, kCalcKeyMax, c.balance), c.after)
        << "kind " << c.kind << " price " << c.price;
  }
}

TEST(CalcKeyPressTest, NumbersThatWouldOverflowOrFallOutsideAreKeptInRange) {
  const tagCalculatorInfo kBuy = Request(9, INT64_MAX / 2);
  // 2,000,000,000 x 10 + 9 does not wrap: the maximum.
  EXPECT_EQ(CalcKeyPress(Request(3, 1), 2000000000, INT32_MAX, 9, std::nullopt), INT32_MAX);
  // Price x number beyond 64 bits is still more than the balance.
  EXPECT_EQ(CalcKeyPress(kBuy, 9, 100, 9, INT64_MAX), 2);
  // Any other key is the number itself, within 0 and the maximum.
  EXPECT_EQ(CalcKeyPress(Request(3, 1), 4, 50, 70, std::nullopt), 50);
  EXPECT_EQ(CalcKeyPress(Request(3, 1), 4, 50, -5, std::nullopt), 0);
  EXPECT_EQ(CalcKeyPress(Request(3, 1), 4, 50, 17, std::nullopt), 17);
  EXPECT_EQ(CalcKeyPress(Request(3, 1), 4, -3, 5, std::nullopt), 0);
}

}  // namespace
