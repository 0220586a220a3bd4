/*
 * Checks the weighted draws of an item bag: how it is built from rows of items, counts and rates,
 * what a draw returns, and how money, rate scaling and level-dependent items work. BagOf builds a
 * bag from short column lists, and the fixture supplies the by-level table that some elements look
 * their item up in. Where the outcome depends on chance, a ScriptedRandom fixes the drawn numbers,
 * so each draw can be followed by hand. The last test covers the packing of bag keys and count
 * rows.
 */
#include "rules/items/QdItemBag.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// The lists run in parallel, one entry per bag column. Bit 0 of the mask marks the first column's
// number as a by-level ID instead of an item number.
QdItemBag BagOf(std::initializer_list<int32_t> itemNos, std::initializer_list<int16_t> counts,
                std::initializer_list<int16_t> rates, const tagTblDefTable065& money = BagMoneyOf(0, 0, 0),
                uint16_t byLevelMask = 0) {
  QdItemBag bag;
  EXPECT_TRUE(bag.Build(BagElementsOf(itemNos, byLevelMask), BagRatesOf(100, rates), BagCountsOf(counts), money));
  return bag;
}

// Packs the level into the low half and the item into the high half, so level 10 with item 710 is
// 710 << 32 | 10. Going through uint32_t keeps the sign bits of a negative level out of the item
// half.
int64_t ByLevelEntryOf(int32_t level, int32_t itemNo) {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(itemNo)) << 32 | static_cast<uint32_t>(level));
}

// By-level ID 7: levels 1, 10 and 20 give 701, 710 and 720; ID 8: level 5
// gives 805; ID 9 has no entries.
class QdItemBagTest : public ::testing::Test {
 protected:
  QdItemBagTest() {
    DefTables tables;
    auto& byLevel = tabletest::At<162>(tables);
    byLevel[7].elems = {ByLevelEntryOf(1, 701), ByLevelEntryOf(10, 710), ByLevelEntryOf(20, 720)};
    byLevel[8].elems = {ByLevelEntryOf(5, 805)};
    byLevel[9].elems = {};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  // The table manager is shared, so the by-level lists are removed for whichever test runs next.
  ~QdItemBagTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }
};

TEST_F(QdItemBagTest, BuildKeepsNonEmptyColumnsAndTotalsDrawableRates) {
  // Column 1 (count 0, rate 0) is left out; column 2 (item 0) is kept; column
  // 3 has count 0 and stays listed but out of the total.
  const QdItemBag bag = BagOf({10, 11, 0, 13}, {1, 0, 2, 0}, {5, 0, 7, 9}, BagMoneyOf(30, 100, 150));
  // The total is 5 + 7 = 12, without the 9 of the column whose count is 0. The money range is the
  // distance from minimum to maximum, 150 - 100 = 50.
  ASSERT_EQ(bag.GetElements().size(), 3u);
  EXPECT_EQ(bag.GetElements()[1].iItemNo, 0);
  EXPECT_EQ(bag.GetTotalRaiseValue(), 12);
  EXPECT_EQ(bag.GetMoneyRate(), 30);
  EXPECT_EQ(bag.GetMoneyMin(), 100);
  EXPECT_EQ(bag.GetMoneyRange(), 50);

  int32_t itemNo = 0, count = 0;
  // The index counts kept elements and not columns: index 2 is item 13 from column 3.
  EXPECT_EQ(bag.GetItemAt(0, itemNo, count, 2), 0);
  EXPECT_EQ(itemNo, 13);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(bag.GetItemAt(0, itemNo, count, 3), Kt::E_FAIL);
  EXPECT_EQ(bag.GetItemAt(0, itemNo, count, -1), Kt::E_FAIL);
}

TEST_F(QdItemBagTest, DrawsPickInProportionToTheRates) {
  QdItemBag bag = BagOf({21, 22, 23}, {1, 2, 3}, {1, 1, 2});
  ASSERT_EQ(bag.GetTotalRaiseValue(), 4);
  // The rates 1, 1, 2 add up to the limits 1, 2 and 4. A drawn 0 is below 1 and picks 21, 1 picks
  // 22, and 2 and 3 both pick 23.
  const int32_t expected[] = {21, 22, 23, 23};
  for (uint32_t drawn = 0; drawn < 4; ++drawn) {
    ScriptedRandom random{drawn};
    int32_t itemNo = 0, count = 0;
    EXPECT_EQ(bag.PopItem(0, itemNo, count), 0);
    EXPECT_EQ(itemNo, expected[drawn]) << drawn;
    EXPECT_EQ(count, static_cast<int32_t>(expected[drawn] - 20));
  }
}

TEST_F(QdItemBagTest, NegativeCountsWeighInTheTotalButPickNothing) {
  // Item 31's share of the total, drawn values 5 to 9, picks no element.
  QdItemBag bag = BagOf({32, 31}, {1, -1}, {5, 5});
  EXPECT_EQ(bag.GetTotalRaiseValue(), 10);
  struct Case {
    uint32_t drawn;
    int32_t itemNo;
    Kt::HRESULT result;
  };
  for (const Case c : {Case{0, 32, 0}, Case{4, 32, 0}, Case{5, 0, QdItemBag::kNothingUsable},
                       Case{9, 0, QdItemBag::kNothingUsable}}) {
    ScriptedRandom random{c.drawn};
    int32_t itemNo = 0, count = 0;
    EXPECT_EQ(bag.PopItem(0, itemNo, count), c.result) << c.drawn;
    EXPECT_EQ(itemNo, c.itemNo) << c.drawn;
  }
}

TEST_F(QdItemBagTest, EmptyBagsCannotBeDrawn) {
  QdItemBag bag = BagOf({1, 2}, {0, 0}, {0, 0});
  EXPECT_TRUE(bag.GetElements().empty());
  // Starting values that no bag here would give, to show that a failed draw leaves its outputs
  // alone.
  int32_t itemNo = 5, count = 6;
  EXPECT_EQ(bag.PopItem(0, itemNo, count), Kt::E_FAIL);
  EXPECT_EQ(bag.PopItemOnce(0, itemNo), Kt::E_FAIL);
  EXPECT_EQ(bag.GetItemAt(0, itemNo, count, 0), Kt::E_FAIL);
  EXPECT_EQ(itemNo, 5);
  EXPECT_EQ(count, 6);
}

TEST_F(QdItemBagTest, PopItemOnceUsesUpCounts) {
  QdItemBag bag = BagOf({41, 0}, {1, 2}, {3, 1});
  // One number for each of the three draws that reach an element; the fourth call fails because
  // nothing is left to draw.
  ScriptedRandom random{0, 0, 0};
  int32_t itemNo = 0;
  EXPECT_EQ(bag.PopItemOnce(0, itemNo), 0);
  EXPECT_EQ(itemNo, 41);
  EXPECT_EQ(bag.GetElements()[0].nCount, 0);
  // Item 41 had a single piece, so its rate of 3 leaves the total of 4 together with it.
  EXPECT_EQ(bag.GetTotalRaiseValue(), 1);
  // Only the element of item 0 is left: drawn, but nothing usable.
  itemNo = 0;
  EXPECT_EQ(bag.PopItemOnce(0, itemNo), QdItemBag::kNothingUsable);
  // The count goes down even though the draw gave nothing usable, so the bag still runs empty.
  EXPECT_EQ(bag.GetElements()[1].nCount, 1);
  EXPECT_EQ(bag.PopItemOnce(0, itemNo), QdItemBag::kNothingUsable);
  EXPECT_EQ(bag.PopItemOnce(0, itemNo), Kt::E_FAIL);
}

TEST_F(QdItemBagTest, ByLevelIdsResolveToTheHighestBandNotAboveTheLevel) {
  struct Case {
    int32_t id;
    int32_t level;
    int32_t itemNo;
  };
  // Level 15 lies between the entries for 10 and 20 and takes 710; levels above the last entry
  // keep the last item.
  const Case cases[] = {{7, 10, 710}, {7, 15, 710}, {7, 25, 720}, {7, 1, 701}, {8, 5, 805}, {8, 99, 805}};
  for (const Case& c : cases) {
    tagItemBagElement element;
    element.iItemNo = c.id;
    element.byByLevel = 1;
    EXPECT_EQ(element.GetItemNo(c.level), c.itemNo) << c.id << " " << c.level;
  }
  // Without the by-level mark the number 7 is the item itself, although a list with ID 7 exists.
  tagItemBagElement plain;
  plain.iItemNo = 7;
  EXPECT_EQ(plain.GetItemNo(0), 7);
}

TEST_F(QdItemBagTest, UnresolvableByLevelIdsGiveZeroAndLog) {
  tagItemBagElement element;
  element.byByLevel = 1;
  RuleLogCapture log;
  element.iItemNo = 7;
  // Level 0 is below the lowest entry, 1, so no band applies. A list without entries logs the same
  // message, while an ID without a list logs one that names no level.
  EXPECT_EQ(element.GetItemNo(0), 0);
  EXPECT_TRUE(log.Saw(L"Not Found CONT_DEF_ITEM_BY_LEVEL ID<7>'s Level<0>"));
  element.iItemNo = 9;
  EXPECT_EQ(element.GetItemNo(3), 0);
  EXPECT_TRUE(log.Saw(L"Not Found CONT_DEF_ITEM_BY_LEVEL ID<9>'s Level<3>"));
  element.iItemNo = 4;
  EXPECT_EQ(element.GetItemNo(3), 0);
  EXPECT_TRUE(log.Saw(L"Not Found CONT_DEF_ITEM_BY_LEVEL ID<4>"));

  // A bag draw through it: result 1, item number 0 passed on.
  QdItemBag bag = BagOf({7}, {1}, {1}, BagMoneyOf(0, 0, 0), 0x1);
  int32_t itemNo = 0, count = 0;
  // The only element is sure to be drawn, so no scripted number is needed. At level 0 it resolves
  // to nothing, at level 12 to 710.
  EXPECT_EQ(bag.PopItem(0, itemNo, count), QdItemBag::kNothingUsable);
  EXPECT_EQ(bag.PopItem(12, itemNo, count), 0);
  EXPECT_EQ(itemNo, 710);
}

TEST_F(QdItemBagTest, MoneyPaysAtTheScaledRate) {
  const QdItemBag half = BagOf({1}, {1}, {1}, BagMoneyOf(50, 100, 50));
  // The maximum 50 is below the minimum 100; the range becomes 0 and not -50, so the amount is
  // fixed at 100.
  EXPECT_EQ(half.GetMoneyRange(), 0);
  for (uint32_t drawn : {0u, 49u, 50u, 99u}) {
    ScriptedRandom random{drawn};
    int32_t amount = 0;
    // The second argument scales the rate in percent: 50 x 200 / 100 = 100 pays on every draw, and
    // 50 x 1 / 100 rounds down to 0 and never pays. An argument of 0 leaves the rate at 50, so
    // only draws below 50 pay.
    EXPECT_EQ(half.PopMoney(amount, 200), 0) << drawn;
    EXPECT_EQ(amount, 100);
    amount = 0;
    EXPECT_EQ(half.PopMoney(amount, 1), Kt::E_FAIL) << drawn;
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(half.PopMoney(amount, 0), drawn < 50 ? 0 : Kt::E_FAIL) << drawn;
  }
  const QdItemBag ranged = BagOf({1}, {1}, {1}, BagMoneyOf(100, 10, 20));
  // The first number decides whether money is paid, the second is added to the minimum: 10 + 7 =
  // 17.
  ScriptedRandom random{0, 7};
  int32_t amount = 0;
  EXPECT_EQ(ranged.PopMoney(amount, 0), 0);
  EXPECT_EQ(amount, 17);
  const QdItemBag nothing = BagOf({1}, {1}, {1}, BagMoneyOf(100, 0, 0));
  // A rate of 100 does not help when minimum and maximum are both 0: an amount of nothing counts
  // as a failure.
  EXPECT_EQ(nothing.PopMoney(amount, 0), Kt::E_FAIL);
}

TEST_F(QdItemBagTest, ScaleRatesScalesEquipAndBit8ItemsByWholeMultiples) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  const std::pair<int32_t, int16_t> defs[] = {{51, 2}, {52, 8}, {53, 1}};
  for (const auto& [itemNo, type] : defs) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.m12 = type;
    row.abilRows[0] = itemNo;
    items[tagTBL_KEY<int>(itemNo)] = row;
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, 1}});
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);

  struct Case {
    int32_t percent;
    int16_t rates[4];
  };
  // Items 51 and 52 scale; 53 (type 1) and the unknown 54 keep their rates.
  // The factor is the percent's whole hundreds: 150 scales by 1, 99 by 0;
  // the product keeps its 16 bits and its sign (100,000 reads -31,072).
  const Case cases[] = {{150, {10, 20, 10, 10}},
                        {250, {20, 40, 10, 10}},
                        {50, {0, 0, 10, 10}},
                        {99, {0, 0, 10, 10}},
                        {-100, {-10, -20, 10, 10}},
                        {1000000, {-31072, 3392, 10, 10}}};
  for (const Case& c : cases) {
    // Scaling changes the bag itself, so each case starts from a fresh one.
    QdItemBag bag = BagOf({51, 52, 53, 54}, {1, 1, 1, 1}, {10, 20, 10, 10});
    bag.ScaleRates(c.percent);
    int32_t total = 0;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(bag.GetElements()[i].nRate, c.rates[i]) << c.percent << " " << i;
      total += c.rates[i];
    }
    // The total follows the rates as stored after the cut to 16 bits. For 1000000 the second rate
    // is 20 x 10000 = 200000, which less 3 x 65536 leaves 3392.
    EXPECT_EQ(bag.GetTotalRaiseValue(), total);
  }
}

TEST_F(QdItemBagTest, BagKeysAndRowsReadTheirColumns) {
  // Bag 0x01020304 at level 20: bytes 04 03 02 01 14 00 00 00.
  const int64_t key = 0x0000001401020304;
  EXPECT_EQ(itembag::BagNoOfKey(key), 0x01020304);
  EXPECT_EQ(itembag::LevelOfKey(key), 20);
  EXPECT_EQ(itembag::BagKey(0x01020304, 20), key);
  // Negative halves must not disturb each other: the sign bits of bag -1 would otherwise overwrite
  // the level.
  EXPECT_EQ(itembag::LevelOfKey(itembag::BagKey(-1, -2)), -2);
  EXPECT_EQ(itembag::BagNoOfKey(itembag::BagKey(-1, -2)), -1);

  // A count-control row: leading field 9, then counts 1, -2, 3.
  const uint8_t countBytes[24] = {9, 0, 0, 0, 1, 0, 0xfe, 0xff, 3, 0};
  tagTblDefTable045 counts;
  std::memcpy(&counts, countBytes, sizeof(countBytes));
  EXPECT_EQ(itembag::CountAt(counts, 0), 1);
  EXPECT_EQ(itembag::CountAt(counts, 1), -2);
  EXPECT_EQ(itembag::CountAt(counts, 2), 3);
  // Column 9 lies at bytes 22 and 23, the end of the 24 copied bytes.
  EXPECT_EQ(itembag::CountAt(counts, 9), 0);
}

}  // namespace
