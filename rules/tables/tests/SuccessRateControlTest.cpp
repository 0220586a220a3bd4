// Outcome draws and the class upgrade walk over tables put into the
// program-wide manager. Draws are checked where the outcome is certain, and
// as a set of outcomes where it is not.
#include "rules/tables/SuccessRateControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "base/memory/TSingleton.h"
#include "rules/tables/GetClassUpgradeOrder.h"
#include "rules/tables/tests/TableLogCapture.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

using tabletest::At;

tagTblDefUpgradeClass Upgrade(int32_t classNo, int32_t parent, uint8_t step) {
  tagTblDefUpgradeClass row;
  row.m0[0] = classNo;
  row.m0[1] = parent;
  row.m8 = step;
  return row;
}

class SuccessRateControlTest : public testing::Test {
 protected:
  void SetUp() override {
    DefTables slots;
    auto& controls = At<tablepos::kDefSuccessRateControl>(slots);
    controls.emplace(tagTBL_KEY<int>(1), tabletest::SuccessRateRow(100, {10, 20, 70}));
    controls.emplace(tagTBL_KEY<int>(2), tabletest::SuccessRateRow(100, {60, 40}));
    controls.emplace(tagTBL_KEY<int>(3), tabletest::SuccessRateRow(0, {5}));
    controls.emplace(tagTBL_KEY<int>(4), tabletest::SuccessRateRow(0, {}));
    controls.emplace(tagTBL_KEY<int>(5), tabletest::SuccessRateRow(50, {0, 50}));
    controls.emplace(tagTBL_KEY<int>(6), tabletest::SuccessRateRow(100000, {10000, 30000}));
    auto& upgrades = At<tablepos::kDefUpgradeClass>(slots);
    upgrades.emplace(tagTBL_KEY<int>(1), Upgrade(10, 0, 0));
    upgrades.emplace(tagTBL_KEY<int>(2), Upgrade(20, 10, 1));
    upgrades.emplace(tagTBL_KEY<int>(3), Upgrade(30, 20, 2));
    upgrades.emplace(tagTBL_KEY<int>(4), Upgrade(40, 41, 1));
    upgrades.emplace(tagTBL_KEY<int>(5), Upgrade(41, 40, 1));
    upgrades.emplace(tagTBL_KEY<int>(6), Upgrade(50, 10, 200));
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), slots));
  }
  void TearDown() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  static constexpr int kDraws = 300;
};

TEST_F(SuccessRateControlTest, DrawStaysWithinTheRangeAndTheLimit) {
  std::set<unsigned> seen;
  for (int i = 0; i < kDraws; ++i) {
    unsigned outcome = 99;
    ASSERT_TRUE(SuccessRateControl::Draw(1, &outcome, 3, 0));
    seen.insert(outcome);
  }
  EXPECT_EQ(seen, (std::set<unsigned>{0, 1, 2}));

  // Half the range is below the first weight of 60: always outcome 0.
  for (int i = 0; i < kDraws; ++i) {
    unsigned outcome = 99;
    ASSERT_TRUE(SuccessRateControl::Draw(2, &outcome, 1, 5000));
    EXPECT_EQ(outcome, 0u);
  }
  // Outcome 1 of entry 5 is at the limit.
  unsigned outcome = 99;
  EXPECT_FALSE(SuccessRateControl::Draw(5, &outcome, 1, 0));
  EXPECT_FALSE(SuccessRateControl::Draw(3, &outcome, 10, 0));
  EXPECT_FALSE(SuccessRateControl::Draw(77, &outcome, 10, 0));
  EXPECT_EQ(outcome, 99u);
}

// 100000 x 30000 passes 2^31 and wraps to -1294967296: reduce -129496, a
// range of 229496, of which 40000 reaches an outcome. Computed wider, the
// reduce would be 300000 and the range 1: always outcome 0.
TEST_F(SuccessRateControlTest, TheBonusProductWrapsIn32Bits) {
  std::set<int> seen;
  for (int i = 0; i < 10 * kDraws; ++i) {  // outcome 0 comes once in 23
    unsigned outcome = 99;
    seen.insert(SuccessRateControl::Draw(6, &outcome, 2, 30000) ? static_cast<int>(outcome) : -1);
  }
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
}

TEST_F(SuccessRateControlTest, DrawManyTakesEachOutcomeOnce) {
  std::vector<int> out;
  ASSERT_TRUE(SuccessRateControl::DrawMany(1, 3, out));
  std::sort(out.begin(), out.end());
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));

  out.clear();
  EXPECT_FALSE(SuccessRateControl::DrawMany(1, 4, out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(SuccessRateControl::DrawMany(1, 0, out));
  EXPECT_FALSE(SuccessRateControl::DrawMany(77, 1, out));
}

TEST_F(SuccessRateControlTest, RouletteCountsTheSecondEntryFromTen) {
  int out = -1;
  ASSERT_TRUE(RouletteRateEx({4, 5}, &out, 15));
  EXPECT_EQ(out, 11);
  EXPECT_FALSE(RouletteRateEx({4, 5}, &out, 10));
  EXPECT_FALSE(RouletteRateEx({4, 5}, &out, 20));
  EXPECT_FALSE(RouletteRateEx({}, &out, 0));

  tabletest::TableLogCapture log;
  EXPECT_FALSE(RouletteRateEx({4, 9}, &out, 15));
  EXPECT_TRUE(log.Saw(L"[RouletteRateEx]-["));
  EXPECT_TRUE(log.Saw(L"] Not Found SUCCESS_RATE_CONTROL ID<9>"));
}

TEST_F(SuccessRateControlTest, UpgradeOrderWalksDownToTheBaseClass) {
  int steps[3] = {-1, -1, -1};
  EXPECT_EQ(GetClassUpgradeOrder(30, steps, 3), 2);
  EXPECT_EQ(steps[0], 10);
  EXPECT_EQ(steps[1], 20);
  EXPECT_EQ(steps[2], 30);
  EXPECT_EQ(GetClassUpgradeOrder(10), 0);
  EXPECT_EQ(GetClassUpgradeOrder(99), 0);
  // A cycle stops after ten passes.
  EXPECT_EQ(GetClassUpgradeOrder(40), 10);
  // A step beyond the caller's array is not stored.
  int one[1] = {-1};
  EXPECT_EQ(GetClassUpgradeOrder(50, one, 1), 1);
  EXPECT_EQ(one[0], 10);
}

}  // namespace
