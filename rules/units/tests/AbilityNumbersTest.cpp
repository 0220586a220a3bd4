/*
 * Checks the ability-number arithmetic, the packed count abilities and the small rule helpers
 * against fixed values. The count test works on one CAbilObject whose values carry over from call
 * to call, so its steps depend on their order.
 */
#include "rules/units/AbilityNumbers.h"

#include <gtest/gtest.h>

#include "rules/units/CAbilObject.h"
#include "rules/units/CountAbil.h"
#include "rules/units/SmallRuleFunctions.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

TEST(AbilityNumbers, GroupArithmeticAndRanges) {
  EXPECT_EQ(GetCalculateAbilType(7091), 7093);
  EXPECT_EQ(GetBasicAbilType(7093), 7091);
  EXPECT_EQ(GetBasicAbilType(3062), 3062);
  // The distance to the fourth number varies: 12 for 500, but 3 for 7351.
  EXPECT_EQ(GetFourthAbilType(500), 512);
  EXPECT_EQ(GetFourthAbilType(7351), 7354);
  EXPECT_EQ(GetRateAbilType(10000), 10002);
  EXPECT_EQ(GetRateAbilType(6999), 0);
  EXPECT_TRUE(IsRateAbil(7092));
  EXPECT_FALSE(IsRateAbil(7093));
  EXPECT_TRUE(IsCalculateAbil(7353));
  EXPECT_TRUE(IsCalculatedRangeAbil(253));
  EXPECT_FALSE(IsCalculatedRangeAbil(10000));
  // 30055 is in while the smaller 30016 is out, so a plain upper bound would not do.
  EXPECT_TRUE(IsRange30011Abil(30055));
  EXPECT_FALSE(IsRange30011Abil(30016));
  EXPECT_TRUE(IsRange30031Abil(30071));
  EXPECT_TRUE(IsRange3150Abil(3999));
  EXPECT_FALSE(IsRange3150Abil(3180));
}

TEST(AbilityNumbers, CountAbilitiesPackCountersAndFlags) {
  CAbilObject abils;
  abils.SetAbil(4204, 0xFF);
  RuleLogCapture log;
  // The counter is full at 0xFF: the add is logged and changes nothing, yet still answers true.
  EXPECT_TRUE(AddCountAbil(&abils, 4204, 1, true));
  EXPECT_EQ(abils.GetAbil(4204), 0xFF);
  EXPECT_TRUE(log.Saw(L"ADD Over Type<4204> Flag <1>"));
  abils.SetAbil(4206, 0xF000);
  EXPECT_TRUE(AddCountAbil(&abils, 4206, 0x100, true));
  EXPECT_EQ(abils.GetAbil(4206), 0xF100);
  EXPECT_EQ(GetCountAbil(&abils, 4206, 0x100), 0x100);
  // Nothing is counted under 0x10000, so the subtraction is only logged and the value stays
  // 0xF100.
  EXPECT_TRUE(AddCountAbil(&abils, 4206, 0x10000, false));
  EXPECT_TRUE(log.Saw(L"MINUS Over ClassNo<0> Type<4206> Flag <65536>"));
  EXPECT_FALSE(AddCountAbil(&abils, 4206, 0x200, true));
  EXPECT_TRUE(log.Saw(L"Error Flag<512> Type<4206>"));
  EXPECT_FALSE(AddCountAbil(&abils, 4205, 1, true));
  EXPECT_FALSE(AddCountAbil(nullptr, 4204, 1, true));
  EXPECT_TRUE(AddCountAbil(&abils, 4206, static_cast<int32_t>(0x80000000u), true));
  // A mask of -1 reads the whole value: 0xF100 plus the top bit just added.
  EXPECT_EQ(static_cast<uint32_t>(GetCountAbil(&abils, 4206, -1)), 0x8000F100u);
  // Removing 0x1000 clears all of 0xF000, not a single count, and leaves the other bits.
  EXPECT_TRUE(RemoveCountAbil(&abils, 4206, 0x1000));
  EXPECT_EQ(static_cast<uint32_t>(abils.GetAbil(4206)), 0x80000100u);
  EXPECT_FALSE(RemoveCountAbil(&abils, 4206, 3));
}

TEST(AbilityNumbers, SmallHelpers) {
  uint8_t packed[3];
  PackPosition({1.0f, 0.5f, 3.0f}, packed);
  EXPECT_EQ(packed[0], 120);
  EXPECT_EQ(packed[1], 60);
  EXPECT_EQ(packed[2], 104);  // 360 kept in 8 bits
  EXPECT_TRUE(FitsTextWidth(L"abcd", 2));
  EXPECT_TRUE(FitsTextWidth(L"\u00e9\u4e00\u4e01", 2) == false);
  EXPECT_TRUE(FitsTextWidth(L"\u4e00\u4e01", 2));
  EXPECT_FALSE(FitsTextWidth(L"abcde", 2));
  const int a = 3, b = 7;
  EXPECT_GT(CompareDescending(&a, &b), 0);
}

}  // namespace
