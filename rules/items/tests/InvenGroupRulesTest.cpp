/*
 * Checks the bonus values, rates and amounts a unit gets for an inventory group. Furniture kept in
 * container 8 supplies a group's value, and where none fits, the group table does; the result is
 * then scaled by how many items are kept. The furniture is recognised through the shared item
 * definitions, so the fixture builds those before a test keeps anything.
 */
#include "rules/items/InvenGroupRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// Furniture 601 (group 1, kind 1, value 500), 602 (group 1, kind 3, value
// 7), 603 (group 2, kind 1, value 9000); 604 is no furniture. The group
// table has rows for groups 1 (3000, 0, 4, 0) and 5 (-1, 0, 6, 0).
class InvenGroupRulesTest : public ::testing::Test {
 protected:
  InvenGroupRulesTest() {
    AddFurniture(601, {{5019, 95}, {5020, 1}, {5023, 1}, {5024, 500}});
    AddFurniture(602, {{5019, 95}, {5020, 1}, {5023, 3}, {5024, 7}});
    AddFurniture(603, {{5019, 95}, {5020, 2}, {5023, 1}, {5024, 9000}});
    // Without ability 5019 at 95 the item is no furniture, even though it names group 1, kind 2
    // and value 1.
    AddFurniture(604, {{5020, 1}, {5023, 2}, {5024, 1}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    // The table is handed over by pointer and groups_ dies with the fixture, so the destructor has
    // to withdraw it.
    SetInvenGroupTable(&groups_);
  }
  ~InvenGroupRulesTest() override { SetInvenGroupTable(nullptr); }

  void AddFurniture(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }
  void Keep(int32_t itemNo, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    // ASSERT works here because the function returns void; a failure leaves only this helper, not
    // the calling test.
    ASSERT_EQ(unit_.GetInven()->AddItemDirect(item, SItemPos(8, slot)), 0);
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  CONT_INVEN_GROUP groups_ = {{1, {3000, 0, 4, 0}}, {5, {-1, 0, 6, 0}}};
  FakeUnit unit_;
};

TEST_F(InvenGroupRulesTest, FurnitureOrTheTableGivesTheGroupValue) {
  Keep(602, 0);
  Keep(601, 1);
  Keep(604, 2);  // counts as a kind, gives no value
  EXPECT_EQ(GetInvenGroupValue(1, 1, &unit_), 500);
  EXPECT_EQ(GetInvenGroupValue(1, 3, &unit_), 7);
  // Item 604 names this group and kind, but as it is no furniture the value stays 0.
  EXPECT_EQ(GetInvenGroupValue(1, 2, &unit_), 0);
  // Values are in ten-thousandths: 500 is 0.05 for each of the three kinds kept, leaving 0.85.
  EXPECT_DOUBLE_EQ(GetInvenGroupRate1(1, &unit_), 1.0 - 0.05 * 3);
  EXPECT_DOUBLE_EQ(GetInvenGroupRate2(1, &unit_), 1.0 - 0.3 * 3);  // from the table
  EXPECT_DOUBLE_EQ(GetInvenGroupRate2(7, &unit_), 1.0);              // no row
  EXPECT_DOUBLE_EQ(GetInvenGroupRate1(5, &unit_), 1.0);              // a value below 1
  // The value 7 of furniture 602 takes precedence over the 4 in the table row; group 5 has no
  // furniture and uses its 6.
  EXPECT_EQ(GetInvenGroupAmount(1, &unit_), 7 * 3);
  EXPECT_EQ(GetInvenGroupAmount(5, &unit_), 6 * 3);
  EXPECT_EQ(GetInvenGroupAmount(7, &unit_), 0);
  Keep(603, 3);
  EXPECT_DOUBLE_EQ(GetInvenGroupRate1(2, &unit_), 0.0);  // 1 - 0.9 x 4, never below 0
  // Without a unit there is no reduction and no amount.
  EXPECT_DOUBLE_EQ(GetInvenGroupRate1(1, nullptr), 1.0);
  EXPECT_EQ(GetInvenGroupAmount(1, nullptr), 0);
}

}  // namespace
