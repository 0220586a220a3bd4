#include "rules/items/CItemBagMgr.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// Bag 7 has bands at levels 1 (item 101), 20 (item 120) and 40 (item 140 and
// by-level ID 900); bag 8 gives item 801. Group 50 holds bags 7 and 8 under
// control 1 (total 100, rates 30 and 30); group 51 holds bag 8 and the
// missing bag 9. Container 60 holds groups 50 and 0; container 61 holds
// group 51.
class CItemBagMgrTest : public ::testing::Test {
 protected:
  CItemBagMgrTest() {
    groups_[tagTBL_KEY<int>(50)] = BagSlotsOf<tagTblDefTable054>(50, 1, {7, 8});
    groups_[tagTBL_KEY<int>(51)] = BagSlotsOf<tagTblDefTable054>(51, 1, {8, 0, 9});
    AddBand(7, 20, 2);
    AddBand(7, 1, 1);
    AddBand(7, 40, 3);
    AddBand(8, 0, 4);
    elements_[tagTBL_KEY<int>(1)] = BagElementsOf({101});
    elements_[tagTBL_KEY<int>(2)] = BagElementsOf({120});
    elements_[tagTBL_KEY<int>(3)] = BagElementsOf({140, 900}, 0x2);
    elements_[tagTBL_KEY<int>(4)] = BagElementsOf({801});
    rates_[tagTBL_KEY<int>(1)] = BagRatesOf(100, {30, 30});
    counts_[tagTBL_KEY<int>(1)] = BagCountsOf({1, 1});
    money_[tagTBL_KEY<int>(1)] = BagMoneyOf(10, 5, 8);
    containers_[tagTBL_KEY<int>(60)] = BagSlotsOf<tagTblDefTable049>(60, 1, {50, 0});
    containers_[tagTBL_KEY<int>(61)] = BagSlotsOf<tagTblDefTable049>(61, 1, {0, 51});

    DefTables tables;
    tabletest::At<tablepos::kDefSuccessRateControl>(tables) = rates_;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  ~CItemBagMgrTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  void AddBand(int32_t bagNo, int16_t level, int32_t elementsNo) {
    tagTblDefTable008 row;
    row.value[0] = elementsNo;
    row.value[1] = 1;
    row.value[2] = 1;
    row.value[3] = 1;
    bags_[itembag::BagKey(bagNo, level)] = row;
  }

  bool Build() { return mgr_.Build(groups_, bags_, elements_, rates_, counts_, money_, containers_); }

  CItemBagMgr::CONT_BAG_GROUP groups_;
  CItemBagMgr::CONT_BAG bags_;
  CItemBagMgr::CONT_BAG_ELEMENTS elements_;
  CONT_DEF_SUCCESS_RATE_CONTROL rates_;
  CItemBagMgr::CONT_COUNT_CONTROL counts_;
  CItemBagMgr::CONT_MONEY_CONTROL money_;
  CItemBagMgr::CONT_CONTAINER containers_;
  CItemBagMgr mgr_;
};

TEST_F(CItemBagMgrTest, LevelBandsPickTheHighestBandNotAboveTheLevel) {
  ASSERT_TRUE(Build());
  struct Case {
    int32_t level;
    int32_t itemNo;
  };
  const Case cases[] = {{0, 0}, {1, 101}, {19, 101}, {20, 120}, {39, 120}, {40, 140}, {99, 140}};
  for (const Case& c : cases) {
    QdItemBag bag(-3);
    const Kt::HRESULT result = mgr_.GetItemBag(7, c.level, bag);
    EXPECT_EQ(result, c.itemNo == 0 ? Kt::E_FAIL : 0) << c.level;
    EXPECT_EQ(bag.GetElements().empty() ? 0 : bag.GetElements()[0].iItemNo, c.itemNo) << c.level;
    EXPECT_EQ(bag.GetLevel(), -3);
  }
  QdItemBag bag;
  ASSERT_EQ(mgr_.GetItemBag(8, 5, bag), 0);
  EXPECT_EQ(bag.GetTotalRaiseValue(), 60);  // column 1 (item 0) has a count and a rate
  EXPECT_EQ(bag.GetMoneyMin(), 5);
  EXPECT_EQ(bag.GetMoneyRange(), 3);
  EXPECT_EQ(bag.GetMoneyRate(), 10);
  EXPECT_EQ(mgr_.GetItemBag(9, 5, bag), Kt::E_FAIL);
}

TEST_F(CItemBagMgrTest, GroupRollsFollowTheControl) {
  ASSERT_TRUE(Build());
  struct Case {
    uint32_t drawn;
    int32_t bagNo;
  };
  const Case cases[] = {{0, 7}, {29, 7}, {30, 8}, {59, 8}, {60, 0}, {99, 0}};
  for (const Case& c : cases) {
    ScriptedRandom random{c.drawn};
    int32_t bagNo = -1;
    EXPECT_EQ(mgr_.RollBagNo(50, bagNo), c.bagNo == 0 ? Kt::E_FAIL : 0) << c.drawn;
    if (c.bagNo != 0) {
      EXPECT_EQ(bagNo, c.bagNo);
    }
  }
  ScriptedRandom random{30, 30, 31};
  QdItemBag bag;
  EXPECT_EQ(mgr_.GetItemBagByGroup(50, 3, bag), 0);
  EXPECT_EQ(bag.GetElements()[0].iItemNo, 801);
  int32_t bagNo = -1;
  EXPECT_EQ(mgr_.RollBagNo(51, bagNo), 0);
  EXPECT_EQ(bagNo, 0);  // an empty slot
  EXPECT_EQ(mgr_.GetItemBagByGroup(51, 3, bag), Kt::E_FAIL);
  EXPECT_EQ(mgr_.RollBagNo(52, bagNo), Kt::E_FAIL);
}

TEST_F(CItemBagMgrTest, EnumerationsCollectItemNumbersAndGoOnPastMissingBags) {
  ASSERT_TRUE(Build());
  CItemBagMgr::CONT_ITEM_NO items;
  EXPECT_EQ(mgr_.EnumerateItemContainer(60, items), 0);
  EXPECT_EQ(items, (CItemBagMgr::CONT_ITEM_NO{101, 120, 140, 801, 900}));

  RuleLogCapture log;
  items.clear();
  EXPECT_EQ(mgr_.EnumerateItemBagGroup(51, items), Kt::E_FAIL);
  EXPECT_EQ(items, (CItemBagMgr::CONT_ITEM_NO{801}));
  EXPECT_TRUE(log.Saw(L"Can't Find BagNo[9] from ItemBagGruop[51]"));
  items.clear();
  EXPECT_EQ(mgr_.EnumerateItemContainer(61, items), Kt::E_FAIL);
  EXPECT_EQ(items, (CItemBagMgr::CONT_ITEM_NO{801}));
  EXPECT_TRUE(log.Saw(L"Can't EnumerateItemBagGroup BagGroupNo[51] from ItemContainer[61]"));
  EXPECT_EQ(mgr_.EnumerateItemContainer(62, items), Kt::E_FAIL);
  EXPECT_EQ(mgr_.EnumerateItemBagGroup(52, items), Kt::E_FAIL);
}

TEST_F(CItemBagMgrTest, RowGettersCopyTheStoredRows) {
  ASSERT_TRUE(Build());
  tagTblDefTable046 elements;
  ASSERT_EQ(mgr_.GetBagElements(3, elements), 0);
  EXPECT_EQ(BagItemAt(elements, 1), 900);
  EXPECT_EQ(static_cast<int16_t>(elements.m40), 0x2);
  tagTblDefTable042 rates;
  ASSERT_EQ(mgr_.GetSuccessRateControl(1, rates), 0);
  EXPECT_EQ(itembag::RateAt(rates, 1), 30);
  tagTblDefTable045 counts;
  ASSERT_EQ(mgr_.GetCountControl(1, counts), 0);
  EXPECT_EQ(itembag::CountAt(counts, 0), 1);
  EXPECT_EQ(mgr_.GetCountControl(2, counts), Kt::E_FAIL);

  CItemBagMgr other;
  other.Swap(mgr_);
  EXPECT_EQ(mgr_.GetBagElements(3, elements), Kt::E_FAIL);
  EXPECT_EQ(other.GetBagElements(3, elements), 0);
  other.Clear();
  QdItemBag bag;
  EXPECT_EQ(other.GetItemBag(7, 1, bag), Kt::E_FAIL);
}

TEST_F(CItemBagMgrTest, BuildFailsOnMissingRows) {
  RuleLogCapture log;
  const auto containers = containers_;
  containers_.clear();
  EXPECT_FALSE(Build());
  EXPECT_TRUE(log.Saw(L"ItemContianer is Empty"));

  containers_ = containers;
  containers_[tagTBL_KEY<int>(62)] = BagSlotsOf<tagTblDefTable049>(62, 5, {});
  EXPECT_FALSE(Build());
  EXPECT_TRUE(log.Saw(L"SuccessRateControlNo is Not Find. RaseRateNo[5]"));

  containers_ = containers;
  containers_[tagTBL_KEY<int>(62)] = BagSlotsOf<tagTblDefTable049>(62, 1, {0, 0, 0, 77});
  EXPECT_FALSE(Build());
  EXPECT_TRUE(log.Saw(L"ItemBagGroupNo is Not Find. BagGroupNo[77]"));

  // Only the money control is missing.
  containers_ = containers;
  tagTblDefTable008 row;
  row.value[0] = 1;
  row.value[1] = 1;
  row.value[2] = 1;
  row.value[3] = 6;
  bags_[itembag::BagKey(99, 1)] = row;
  EXPECT_FALSE(Build());
  EXPECT_TRUE(log.Saw(L"ItemBag Build Failed ElementsNo[1], RaseRateNo[1], CountControlNo[1] MoneyControlNo[6]"));
  // The bands built before the failing row stay.
  QdItemBag bag;
  EXPECT_EQ(mgr_.GetItemBag(7, 1, bag), 0);
}

}  // namespace
