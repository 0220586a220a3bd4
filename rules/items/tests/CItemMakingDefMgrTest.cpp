/*
 * Checks how item-making recipes are looked up, expanded into their material and result rows, and
 * listed by type mask. The fixture puts recipes and extra rows into the shared table manager and
 * bag rows into the shared control manager, then queries mgr_. Until a Build succeeds, mgr_
 * answers from the table manager, and afterwards from its own copy. Bag rows are looked up at
 * query time, so a second BuildBags changes what the same recipe yields. Both managers are
 * singletons that outlive a test, which is why the destructor empties them.
 */
#include "rules/items/CItemMakingDefMgr.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// A recipe row: number, type mask, cost 500, materials (elements 1, counts
// 1) and the given result slots (elements, counts).
tagTblDefTable071 RecipeOf(int32_t makingNo, int32_t typeMask, std::initializer_list<std::pair<int32_t, int32_t>> results) {
  tagTblDefTable071 row;
  const int32_t fields[9] = {makingNo, typeMask, 0, 500, 1, 1, 0, 0, 0};
  std::memcpy(row.m0, fields, sizeof(fields));
  // The first ten slots hold elements numbers and the last ten the matching counts numbers: a
  // first pair {2, 1} sets slots[0] = 2 and slots[10] = 1. At most ten pairs fit. Unfilled slots
  // stay 0, which is looked up as row 0 and not skipped.
  int32_t slots[20] = {};
  int slot = 0;
  for (const auto& [elementsNo, countNo] : results) {
    slots[slot] = elementsNo;
    slots[10 + slot] = countNo;
    ++slot;
  }
  std::memcpy(row.m36, slots, sizeof(slots));
  return row;
}

// Recipe 1 (mask 6) makes elements 2 in counts 1; recipe 2 (mask 1) has its
// result in slot 3 and an empty slot 0; recipe 3 (mask 2) names the missing
// elements row 9 in slot 3. Unused slots name 0, so the bag tables hold rows
// numbered 0 unless a test builds them without.
class CItemMakingDefMgrTest : public ::testing::Test {
 protected:
  CItemMakingDefMgrTest() {
    makings_[tagTBL_KEY<int>(1)] = RecipeOf(1, 6, {{2, 1}});
    makings_[tagTBL_KEY<int>(2)] = RecipeOf(2, 1, {{0, 0}, {0, 0}, {0, 0}, {2, 1}});
    makings_[tagTBL_KEY<int>(3)] = RecipeOf(3, 2, {{2, 1}, {2, 1}, {2, 1}, {9, 1}});
    extras_[tagTBL_KEY<int>(4)].value[0] = 44;
    DefTables tables;
    tabletest::At<71>(tables) = makings_;
    tabletest::At<73>(tables) = extras_;
    // EXPECT is used here because the ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    BuildBags(true);
  }
  // Elements 1 (301, 302) and 2 (401), counts 1 (3, 4); with rowsZero also
  // elements 0 (901) and counts 0 (7).
  static void BuildBags(bool rowsZero) {
    CItemBagMgr::CONT_BAG_ELEMENTS elements;
    elements[tagTBL_KEY<int>(1)] = BagElementsOf({301, 302});
    elements[tagTBL_KEY<int>(2)] = BagElementsOf({401});
    CItemBagMgr::CONT_COUNT_CONTROL counts;
    counts[tagTBL_KEY<int>(1)] = BagCountsOf({3, 4});
    if (rowsZero) {
      elements[tagTBL_KEY<int>(0)] = BagElementsOf({901});
      counts[tagTBL_KEY<int>(0)] = BagCountsOf({7});
    }
    CONT_DEF_SUCCESS_RATE_CONTROL rates;
    rates[tagTBL_KEY<int>(1)] = BagRatesOf(1, {1});
    CItemBagMgr::CONT_CONTAINER containers;
    containers[tagTBL_KEY<int>(1)] = BagSlotsOf<tagTblDefTable049>(1, 1, {});
    EXPECT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Build({}, {}, elements, rates, counts, {},
                                                                                    containers));
  }
  ~CItemMakingDefMgrTest() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Clear();
  }

  CItemMakingDefMgr::CONT_MAKING makings_;
  CItemMakingDefMgr::CONT_EXTRA extras_;
  CItemMakingDefMgr mgr_;
};

TEST_F(CItemMakingDefMgrTest, BuildNeedsOneNonEmptyTable) {
  EXPECT_FALSE(mgr_.Build({}, {}));
  EXPECT_TRUE(mgr_.Build({}, extras_));
  // Recipe 3 is stored as well, although its elements row 9 is missing: Build does not refuse a
  // recipe over such a reference.
  EXPECT_TRUE(mgr_.Build(makings_, {}));
  CItemMakingDefMgr::CONT_MAKING stored;
  EXPECT_TRUE(mgr_.GetMakingDefs(stored));
  EXPECT_EQ(stored.size(), 3u);
}

TEST_F(CItemMakingDefMgrTest, MakingInfoResolvesMaterialsAndResults) {
  SItemMakingInfo info;
  ASSERT_TRUE(mgr_.GetMakingInfo(info, 1));
  EXPECT_EQ(info.MakingNo(), 1);
  EXPECT_EQ(info.TypeMask(), 6);
  EXPECT_EQ(info.Cost(), 500);
  // Elements row 1 is {301, 302} and counts row 1 is {3, 4}, so index 1 gives 302 and 4.
  EXPECT_EQ(BagItemAt(info.kMaterials, 1), 302);
  EXPECT_EQ(itembag::CountAt(info.kMaterialCounts, 1), 4);
  EXPECT_EQ(info.iResultElementsNo[0], 2);
  EXPECT_EQ(BagItemAt(info.kResults[0], 0), 401);
  EXPECT_EQ(itembag::CountAt(info.kResultCounts[0], 0), 3);

  EXPECT_FALSE(mgr_.GetMakingInfo(info, 3)) << "a named row that is missing fails the recipe";
  // Number 4 exists in the extra table only, not among the recipes.
  EXPECT_FALSE(mgr_.GetMakingInfo(info, 4));
}

TEST_F(CItemMakingDefMgrTest, EmptyResultSlotsTakeTheRowsNumberedZero) {
  SItemMakingInfo info;
  ASSERT_TRUE(mgr_.GetMakingInfo(info, 2));
  EXPECT_EQ(BagItemAt(info.kResults[0], 0), 901);
  EXPECT_EQ(itembag::CountAt(info.kResultCounts[0], 0), 7);
  EXPECT_EQ(BagItemAt(info.kResults[3], 0), 401);

  // Without rows numbered 0 a slot holding 0 fails the whole recipe.
  BuildBags(false);
  // Recipe 1 names a result in slot 0 only; its other slots hold 0 and now lead to no row.
  EXPECT_FALSE(mgr_.GetMakingInfo(info, 1));
  EXPECT_FALSE(mgr_.GetMakingInfo(info, 2));
  CItemMakingDefMgr::CONT_MAKING_INFO list;
  // Recipes that cannot be resolved are left out of the list, and the call still succeeds.
  EXPECT_TRUE(mgr_.GetMakingInfoList(7, list));
  EXPECT_TRUE(list.empty());
}

TEST_F(CItemMakingDefMgrTest, ListsTakeTheRecipesSharingAMaskBit) {
  struct Case {
    int32_t mask;
    std::vector<int32_t> makingNos;
  };
  // Before a build the table manager's table is listed.
  const Case cases[] = {{2, {1}}, {4, {1}}, {7, {1, 2}}, {1, {2}}, {8, {}}};
  // One shared bit is enough: mask 6 is 4 + 2, so recipe 1 is listed for 2, 4 and 7. Recipe 3
  // shares bit 2 too but drops out because it cannot be resolved.
  for (const Case& c : cases) {
    CItemMakingDefMgr::CONT_MAKING_INFO list;
    EXPECT_TRUE(mgr_.GetMakingInfoList(c.mask, list));
    std::vector<int32_t> listed;
    for (const auto& [makingNo, info] : list) listed.push_back(makingNo);
    EXPECT_EQ(listed, c.makingNos) << c.mask;
  }
  CItemMakingDefMgr::CONT_MAKING_INFO list;
  // The entry put in beforehand shows that a call refused for mask 0 still empties the list.
  list[9] = SItemMakingInfo();
  EXPECT_FALSE(mgr_.GetMakingInfoList(0, list));
  EXPECT_TRUE(list.empty());

  // After a build the stored copy is listed.
  CItemMakingDefMgr::CONT_MAKING onlyTwo;
  onlyTwo[tagTBL_KEY<int>(2)] = makings_[tagTBL_KEY<int>(2)];
  ASSERT_TRUE(mgr_.Build(onlyTwo, {}));
  // The table manager would give recipes 1 and 2 for mask 7; the copy holds recipe 2 alone.
  EXPECT_TRUE(mgr_.GetMakingInfoList(7, list));
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(CItemMakingDefMgrTest, ExtraRowsComeFromTheCopyOrTheTableManager) {
  tagTblDefTable073 row;
  ASSERT_TRUE(mgr_.GetExtraDef(4, row));
  EXPECT_EQ(row.value[0], 44);
  EXPECT_FALSE(mgr_.GetExtraDef(5, row));
  CItemMakingDefMgr::CONT_EXTRA own;
  own[tagTBL_KEY<int>(5)].value[0] = 55;
  ASSERT_TRUE(mgr_.Build({}, own));
  // Once a copy is stored there is no fallback for single rows, so row 4 is gone although the
  // table manager still has it.
  EXPECT_FALSE(mgr_.GetExtraDef(4, row));
  ASSERT_TRUE(mgr_.GetExtraDef(5, row));
  EXPECT_EQ(row.value[0], 55);
}

}  // namespace
