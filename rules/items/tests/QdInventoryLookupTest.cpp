/*
 * Checks how an inventory finds, counts and places items across its containers. The fixture loads
 * three item definitions into the shared definition manager, and Put then drops items straight
 * into chosen slots. Tests query the inventory and compare the result codes with the positions,
 * amounts and maps written to the output arguments. Counting rule, bag and category come from the
 * definitions, so these are built before any query runs.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

// Items: 50 counted in amounts (max 20, bag 3, category 7), 51 one per item
// (bag 1, category 7), 52 counted in amounts (bag 3).
class QdInventoryLookupTest : public ::testing::Test {
 protected:
  // Build takes both maps as they stand, so it comes after the last Add. Unlike 50 and 51, item 52
  // has no 5019 entry and therefore no category.
  QdInventoryLookupTest() {
    Add(50, {{5014, 100000000}, {5010, 20}, {5015, 3}, {5019, 7}});
    Add(51, {{5014, 500}, {5015, 1}, {5019, 7}});
    Add(52, {{5014, 100000000}, {5010, 20}, {5015, 3}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
  }

  void Add(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }

  // The counter is raised before use, so the first GUID has Data1 = 1 and no item gets the null
  // GUID, which the search test expects to match nothing. The type must name an existing
  // container, because the pointer is used right after a check that does not end the function.
  Kt::GUID Put(int32_t itemNo, uint16_t count, uint8_t type, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    Kt::GUID guid;
    guid.Data1 = static_cast<uint32_t>(++nextGuid_);
    item.Guid(guid);
    QdBaseItemContainer* container = nullptr;
    EXPECT_EQ(inventory_.GetContainer(type, container), 0);
    EXPECT_EQ(container->AddItemDirect(item, SItemPos(type, slot)), 0);
    return guid;
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdInventory inventory_;
  int nextGuid_ = 0;
};

TEST_F(QdInventoryLookupTest, SearchesFollowTheContainerOrder) {
  const Kt::GUID inSafe = Put(51, 1, 5, 4);
  QdBase_Item item;
  SItemPos pos;
  // With true as the last argument the search passes over container 5; only false reaches the item
  // there.
  EXPECT_EQ(inventory_.GetItemByGuid(inSafe, item, pos, true), Kt::E_FAIL);
  ASSERT_EQ(inventory_.GetItemByGuid(inSafe, item, pos, false), 0);
  EXPECT_EQ(pos, SItemPos(5, 4));
  EXPECT_EQ(inventory_.GetItemByGuid(Kt::GUID(), item, pos, false), Kt::E_FAIL);

  Put(51, 1, 7, 3);
  Put(51, 1, 2, 9);
  // Copies of 51 now lie in 5, 7 and 2. The one in 2 wins although it was put last, so container
  // order decides and not the order of insertion.
  ASSERT_EQ(inventory_.GetFirstItem(51, pos, true, false), 0);
  EXPECT_EQ(pos, SItemPos(2, 9));
  Put(52, 1, 25, 0);
  ASSERT_EQ(inventory_.GetFirstItem(52, pos, true, false), 0);
  EXPECT_EQ(pos, SItemPos(25, 0));
  // The same flag hides container 25 from the total, while GetFirstItem above still found the item
  // there with true.
  EXPECT_EQ(inventory_.GetTotalCount(52, true), 0);
  EXPECT_EQ(inventory_.GetTotalCount(52, false), 1);
  EXPECT_EQ(inventory_.GetFirstItem(0, pos, false, false), Kt::E_FAIL);

  const Kt::GUID card = Put(50, 1, 3, 0);
  inventory_.SetUsingExpCard(card);
  ASSERT_EQ(inventory_.GetExpCardItem(item, pos), 0);
  EXPECT_EQ(pos, SItemPos(3, 0));
  Put(51, 1, 7, 26);
  Kt::GUID pet;
  EXPECT_EQ(inventory_.GetPetSlotGuid(pet), 0);
}

TEST_F(QdInventoryLookupTest, CountsFollowTheCountingRule) {
  for (uint8_t slot = 0; slot < 10; ++slot) Put(51, 500, 1, slot);
  // Item 51 counts one per item, so ten items of 500 total 10. GetItemCountMap ignores that rule
  // and adds the stored counts, 10 x 500 = 5000.
  EXPECT_EQ(inventory_.GetTotalCount(51, false), 10);
  std::map<int32_t, int32_t> counts;
  ASSERT_EQ(inventory_.GetItemCountMap(1, counts, false), 0);
  EXPECT_EQ(counts.at(51), 5000);
  Put(50, 7, 3, 2);
  Put(50, 8, 3, 5);
  Put(50, 9, 15, 0);
  // 7 + 8 in bag 3 and 9 in bag 15 make 24. GetItemCount below counts occupied entries instead,
  // hence 2 for bag 3.
  EXPECT_EQ(inventory_.GetTotalCountInBags(50), 24);
  EXPECT_EQ(inventory_.GetTotalCount(999, false), 0);
  EXPECT_EQ(inventory_.GetItemCount(3), 2u);
  EXPECT_EQ(inventory_.GetItemCount(20), 0u);

  std::map<int32_t, QdInventory::CONT_ITEM_POS_ENTRY> positions;
  ASSERT_EQ(inventory_.GetItemPosMap(3, positions, false), 0);
  EXPECT_EQ(positions.at(50).first, 15);
  EXPECT_EQ(positions.at(50).second, (std::list<SItemPos>{SItemPos(3, 2), SItemPos(3, 5)}));
  std::map<int32_t, QdItemWrapper> firsts;
  ASSERT_EQ(inventory_.GetItemMap(3, firsts, false), 0);
  EXPECT_EQ(firsts.at(50).Count(), 7);
  EXPECT_EQ(inventory_.GetItemMap(20, firsts, false), Kt::E_FAIL);

  std::map<int32_t, int32_t> category;
  ASSERT_EQ(inventory_.GetItemsByCategory(7, category, false), 0);
  EXPECT_EQ(category.at(50), 15);  // bag 15 is not looked at
  EXPECT_EQ(category.at(51), 5000);
  category.clear();
  EXPECT_EQ(inventory_.GetItemsByCategory(8, category, false), Kt::E_FAIL);
}

TEST_F(QdInventoryLookupTest, EmptyPositionsAndNextItems) {
  Put(50, 1, 3, 0);
  QdBaseItemContainer* bag = nullptr;
  inventory_.GetContainer(3, bag);
  QdBase_Item emptyItem;
  ASSERT_EQ(bag->AddItemDirect(emptyItem, SItemPos(3, 1)), 0);
  // The blank item uses up an entry in the count, 36 - 2 = 34, yet its slot is still the first one
  // offered as empty.
  EXPECT_EQ(inventory_.GetEmptyPosCount(3), 34);
  SItemPos pos;
  ASSERT_TRUE(inventory_.GetFirstEmptyPos(3, pos));
  EXPECT_EQ(pos, SItemPos(3, 1));
  // The search for an empty slot includes the starting position, whereas GetNextItem below starts
  // after it: from slot 0 it gives slot 7, not slot 0.
  pos = SItemPos(3, 2);
  ASSERT_TRUE(inventory_.GetNextEmptyPos(3, pos));
  EXPECT_EQ(pos, SItemPos(3, 2));
  RuleLogCapture log;
  EXPECT_EQ(inventory_.GetEmptyPosCount(22), 0);
  EXPECT_TRUE(log.Saw(L"[QdInventory::GetEmptyPosCount]-[1139]  Unknown Inven Type request InvenType[22]"));

  Put(50, 1, 3, 7);
  pos = SItemPos(3, 0);
  ASSERT_EQ(inventory_.GetNextItem(50, pos), 0);
  EXPECT_EQ(pos, SItemPos(3, 7));
  EXPECT_EQ(inventory_.GetNextItem(50, pos), Kt::E_FAIL);
  pos = SItemPos(3, 35);
  EXPECT_EQ(inventory_.GetNextItem(50, pos), Kt::E_FAIL);
  // Slot 255 is the largest 8-bit value. Stepping past it must not wrap round to slot 0, where an
  // item 50 would be found.
  pos = SItemPos(3, 255);
  EXPECT_EQ(inventory_.GetNextItem(50, pos), Kt::E_FAIL);
}

TEST_F(QdInventoryLookupTest, CanInsertCountsFreeSlotsAndRoomInStacks) {
  QdBaseItemContainer* bag = nullptr;
  inventory_.GetContainer(3, bag);
  bag->SetReducedCount(34);  // two slots
  Put(50, 14, 3, 0);
  Put(50, 14, 3, 1);
  QdBase_Item ten;
  ten.SetItemNo(50);
  ten.SetCount(10);
  EXPECT_EQ(inventory_.CanInsert(ten), 0);  // rooms 6 and 6
  bag->clear();
  // Only 6 + 3 = 9 fit into the stacks, one short of ten. Clearing the bag kept its reduction, or
  // a free slot would have let the item in.
  Put(50, 14, 3, 0);
  Put(50, 17, 3, 1);
  EXPECT_EQ(inventory_.CanInsert(ten), Kt::E_FAIL);  // rooms 6 and 3
  bag->SetReducedCount(33);
  EXPECT_EQ(inventory_.CanInsert(ten), 0);  // a free slot
  QdBase_Item unknown;
  unknown.SetItemNo(999);
  EXPECT_EQ(inventory_.CanInsert(unknown), Kt::E_FAIL);
}

}  // namespace
