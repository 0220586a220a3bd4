/*
 * Checks formulas that compute one ability from others and write it through output parameters.
 * They work in floating point, cut the result to an integer and hold it to the 32-bit range. The
 * class-based ones take their factor from the installed class table and leave its whole part in a
 * global.
 */
#include "rules/skills/DerivedAbilFormulas.h"

#include <gtest/gtest.h>

#include "rules/skills/CombatRates.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

TEST(DerivedAbilFormulas, SinglePrecisionTruncated) {
  int32_t a = 0;
  int32_t b = 0;
  CalcDerivedAbil7221(10, 12, a, b);
  EXPECT_EQ(a, 17);
  EXPECT_EQ(b, 17);
  // log10(1) is 0, so the product is 0; for 100 it is 100 * 2 = 200.
  CalcDerivedAbil7331(1, a, b);
  EXPECT_EQ(a, 0);
  CalcDerivedAbil7331(100, a, b);
  EXPECT_EQ(b, 200);
  CalcDerivedAbil7331(0, a, b);  // log10(0) is -inf: no positive product
  EXPECT_EQ(a, 0);
  CalcDerivedAbil7091(10, 10, 10, a);
  EXPECT_EQ(a, 14);
  const struct {
    int32_t level;
    int32_t v;
    int32_t expected;
  } cases7001[] = {{4, 9, 233}, {50, 10, 375}, {0, 10, 250}};
  for (const auto& c : cases7001) {
    CalcDerivedAbil7001(c.level, c.v, a);
    EXPECT_EQ(a, c.expected) << c.level << " " << c.v;
    // 7021 must give the same results as 7001 for the same inputs.
    CalcDerivedAbil7021(c.level, c.v, b);
    EXPECT_EQ(b, c.expected);
  }
  CalcDerivedAbil7491(10, 3, a);
  EXPECT_EQ(a, 66);
  CalcDerivedAbil7101(10, 50, a);
  EXPECT_EQ(a, 130);  // (60 + 5) * 2
}

// A product no 32-bit integer holds is held to the range.
TEST(DerivedAbilFormulas, ProductsBeyondThe32BitRangeAreHeldToIt) {
  int32_t a = 0;
  int32_t b = 0;
  // Converting a float outside the integer's range is undefined in C++, so the product has to be
  // limited before the cast.
  CalcDerivedAbil7221(INT32_MAX, INT32_MAX, a, b);
  EXPECT_EQ(a, INT32_MAX);
  CalcDerivedAbil7221(INT32_MIN, 0, a, b);
  EXPECT_EQ(b, INT32_MIN);
  CalcDerivedAbil7491(INT32_MAX, INT32_MAX, a);
  EXPECT_EQ(a, INT32_MAX);
  CalcDerivedAbil7491(INT32_MIN, 0, a);
  EXPECT_EQ(a, INT32_MIN);
  CalcDerivedAbil7331(INT32_MAX, a, b);
  EXPECT_EQ(a, INT32_MAX);
  CalcDerivedAbil7091(INT32_MAX, INT32_MAX, INT32_MAX, a);
  EXPECT_EQ(a, INT32_MAX);
}

int32_t Factors(int32_t, int16_t, uint16_t type) { return type == 144 ? 25000 : type == 145 ? 5000 : 0; }

TEST(DerivedAbilFormulas, ClassFactors) {
  FakeUnit player(UT_PLAYER);
  int32_t out = -1;
  // A null unit leaves the output untouched, here at -1.
  CalcDerivedAbil7141(nullptr, 10, out);
  EXPECT_EQ(out, -1);
  CalcDerivedAbil7141(&player, 1000, out);
  EXPECT_EQ(out, 15);  // no factor 146 in the class table
  SetClassAbilFunc(Factors);
  CalcDerivedAbil7311(&player, 10, out);
  // 10 * 25000 / 10000 = 25 uses the full factor 2.5, while the global keeps only 2. Likewise 0.5
  // gives 5 below and leaves 0, so the global cannot stand in for the factor.
  EXPECT_EQ(out, 25);
  EXPECT_EQ(g_iLastFactor144, 2);
  CalcDerivedAbil7131(&player, 10, out);
  EXPECT_EQ(out, 5);
  EXPECT_EQ(g_iLastFactor145, 0);
  SetClassAbilFunc(nullptr);
}

}  // namespace
