/*
 * Checks how containers are put in order and swept for expired items and cards, both of which give
 * their result as modify orders whose payloads are decoded here. The fixture first fills
 * process-wide singletons: definition strings and item rows for the names, item definitions, and a
 * game clock standing at March 2024. Sorting ranks items by quest, class fit and name, and the
 * sorting tests read the target slots from the insertion orders. The order list is passed in and
 * added to, so a test clears it before counting new orders.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/ItemNameText.h"
#include "rules/items/QdItemContainers.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// Items 70..75 (names from definition strings 888870..): 70 "Beta", 71
// "Alpha", 72 no name, 73 "Alpha" for class 3 only, 74 "Alpha" for class 5
// only; 76 has no definition.
class QdItemContainerSortTest : public ::testing::Test {
 protected:
  QdItemContainerSortTest() : etc_(owner_, owner_), equip_(owner_, owner_) {
    TiXmlDocument document;
    document.Parse(u8"<TEXT ID=\"888870\" Text=\"Beta\"/><TEXT ID=\"888871\" Text=\"Alpha\"/>");
    Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild());
    Add(70, 888870, 0);
    Add(71, 888871, 0);
    Add(72, 999, 0);
    Add(73, 888871, 1 << 3);
    Add(74, 888871, 1 << 5);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    DefTables tables;  // the names come from the table manager's item rows
    tabletest::At<11>(tables) = items_;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    // Ability 2 set to 3 makes the unit class 3, which fits the limit bit 1 << 3 of item 73 but
    // not the 1 << 5 of item 74.
    unit_.CAbilObject::SetAbil(2, 3);
  }
  // The table manager is a singleton that outlives the fixture, so its contents are dropped here
  // to keep them from the next test.
  ~QdItemContainerSortTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  // The item number keys both rows and is also stored in abilRows[0], which ties the item to its
  // ability row. classLimit is a bit mask by class: 1 << 3 admits class 3.
  void Add(int32_t itemNo, int32_t nameNo, int32_t classLimit) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.m0[1] = nameNo;
    row.m45[0] = classLimit;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, 1}});
  }

  // The GUID is built from number and slot, so item 71 at slot 5 gets Data1 7105 and differs from
  // the same item at slot 2 with 7102.
  static QdItemWrapper ItemAt(int32_t itemNo, uint8_t type, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    Kt::GUID guid;
    guid.Data1 = static_cast<uint32_t>(itemNo * 100 + slot);
    item.Guid(guid);
    return QdItemWrapper(item, SItemPos(type, slot));
  }

  // The position each insertion order puts its item at, by item number.
  static std::vector<std::pair<int32_t, int>> Insertions(const CONT_ITEM_MODIFY_ORDER& orders) {
    std::vector<std::pair<int32_t, int>> placed;
    for (const SItemModifyOrder& order : orders) {
      if (order.type != 0x200008) continue;
      Kt::Stream payload = order.payload;
      SItemInsertOrder insert;
      EXPECT_TRUE(insert.ReadFromPacket(payload));
      placed.emplace_back(insert.item.ItemNo(), insert.pos.y);
    }
    return placed;
  }

  Kt::ManualClock clock_;
  Kt::GUID owner_;
  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdEtcItemContainer etc_;
  QdEquipItemContainer equip_;
  FakeUnit unit_;
  CONT_ITEM_MODIFY_ORDER orders_;
};

TEST_F(QdItemContainerSortTest, ArrangingMovesItemsToTheFrontInOrder) {
  etc_.AddItemDirect(ItemAt(71, 3, 5), SItemPos(3, 5));
  ASSERT_EQ(etc_.SortItems(unit_, {}, orders_), 0);
  // One move takes two orders: the removal at the old slot 5, then the insertion at slot 0.
  ASSERT_EQ(orders_.size(), 2u);
  EXPECT_EQ(orders_.front().type, 0x200002);
  SItemCountModifyPayload removal;
  Kt::Stream payload = orders_.front().payload;
  ASSERT_TRUE(removal.ReadFromPacket(payload));
  EXPECT_EQ(removal.pos, SItemPos(3, 5));
  EXPECT_EQ(removal.zero, 1);
  EXPECT_EQ(orders_.front().ownerGuid, unit_.GetID());
  EXPECT_EQ(Insertions(orders_), (std::vector<std::pair<int32_t, int>>{{71, 0}}));

  // Names order the items; one without a name and one without a definition
  // come last.
  etc_.clear();
  orders_.clear();
  // The items start in exactly the reverse of the expected order, so all four move: 71 from slot 3
  // to 0, 70 from 2 to 1, 72 from 1 to 2 and 76 from 0 to 3.
  etc_.AddItemDirect(ItemAt(76, 3, 0), SItemPos(3, 0));
  etc_.AddItemDirect(ItemAt(72, 3, 1), SItemPos(3, 1));
  etc_.AddItemDirect(ItemAt(70, 3, 2), SItemPos(3, 2));
  etc_.AddItemDirect(ItemAt(71, 3, 3), SItemPos(3, 3));
  ASSERT_EQ(etc_.SortItems(unit_, {}, orders_), 0);
  EXPECT_EQ(Insertions(orders_), (std::vector<std::pair<int32_t, int>>{{71, 0}, {70, 1}, {72, 2}, {76, 3}}));

  // An arranged bag appends nothing.
  QdEtcItemContainer arranged(owner_, owner_);
  arranged.AddItemDirect(ItemAt(71, 3, 0), SItemPos(3, 0));
  arranged.AddItemDirect(ItemAt(70, 3, 1), SItemPos(3, 1));
  orders_.clear();
  ASSERT_EQ(arranged.SortItems(unit_, {}, orders_), 0);
  EXPECT_TRUE(orders_.empty());
  // A worn item's slot is its equip position, so sorting must not move it from slot 5 to the
  // front.
  QdFitItemContainer worn(owner_, owner_);
  worn.AddItemDirect(ItemAt(71, 7, 5), SItemPos(7, 5));
  ASSERT_EQ(worn.SortItems(unit_, {}, orders_), 0);
  EXPECT_TRUE(orders_.empty());
}

TEST_F(QdItemContainerSortTest, QuestItemsAndClassFitComeFirst) {
  etc_.AddItemDirect(ItemAt(70, 3, 0), SItemPos(3, 0));  // no quest
  etc_.AddItemDirect(ItemAt(72, 3, 1), SItemPos(3, 1));  // another quest
  etc_.AddItemDirect(ItemAt(71, 3, 2), SItemPos(3, 2));  // a quest in progress
  // Quest 5 is one of 71's quests, so 71 leads. Item 72 belongs only to quest 6, which is not in
  // progress, yet it still goes ahead of 70, although by name alone the nameless 72 would follow
  // Beta.
  unit_.questsInProgress = {5};
  const CONT_QUEST_ITEM quests = {{71, {4, 5}}, {72, {6}}};
  ASSERT_EQ(etc_.SortItems(unit_, quests, orders_), 0);
  // 72 keeps slot 1 and needs no order.
  EXPECT_EQ(Insertions(orders_), (std::vector<std::pair<int32_t, int>>{{71, 0}, {70, 2}}));

  orders_.clear();
  equip_.AddItemDirect(ItemAt(74, 1, 0), SItemPos(1, 0));
  // Both items are named Alpha, so the name cannot decide; 73 goes first because its limit admits
  // class 3.
  equip_.AddItemDirect(ItemAt(73, 1, 1), SItemPos(1, 1));
  ASSERT_EQ(equip_.SortItems(unit_, {}, orders_), 0);
  EXPECT_EQ(Insertions(orders_), (std::vector<std::pair<int32_t, int>>{{73, 0}, {74, 1}}));
}

TEST_F(QdItemContainerSortTest, ItemNamesComeFromTheItemRows) {
  std::wstring name = L"unchanged";
  ASSERT_TRUE(GetItemNameFromTable(71, name));
  EXPECT_EQ(name, L"Alpha");
  name = L"unchanged";
  EXPECT_FALSE(GetItemNameFromTable(72, name));  // no such text
  EXPECT_FALSE(GetItemNameFromTable(76, name));  // no such row
  EXPECT_EQ(name, L"unchanged");
}

TEST_F(QdItemContainerSortTest, SweepsMarkExpiredItemsAndCards) {
  QdItemWrapper timed = ItemAt(70, 3, 0);
  ASSERT_TRUE(timed.SetUseTime(2, 1));
  // With a limited use time and a creation date in 2020, the item has run out by the fixture's
  // clock.
  timed.SetCreateDate(Kt::PackedTime(win32::SYSTEMTIME{2020, 1, 0, 1, 0, 0, 0, 0}));
  etc_.AddItemDirect(timed, timed.Pos());
  QdItemWrapper marked = timed;
  // An item already marked gives no second order, and neither does 71, which has no use time, so
  // of the three items only slot 0 is reported.
  marked.EnchantInfo().SetExpired(true);
  etc_.AddItemDirect(marked, SItemPos(3, 1));
  etc_.AddItemDirect(ItemAt(71, 3, 2), SItemPos(3, 2));
  ASSERT_TRUE(etc_.MarkExpiredItems(orders_));
  ASSERT_EQ(orders_.size(), 1u);
  SItemEnchantModify change;
  Kt::Stream payload = orders_.front().payload;
  ASSERT_TRUE(change.ReadFromPacket(payload));
  EXPECT_EQ(change.pos, SItemPos(3, 0));
  EXPECT_TRUE(change.enchant.IsExpired());
  // A sweep order carries the container's owner, whereas the sort order checked earlier carries
  // the ID of the unit passed in.
  EXPECT_EQ(orders_.front().ownerGuid, owner_);

  QdEquipItemContainer cards(owner_, owner_);
  QdItemWrapper carded = ItemAt(71, 1, 0);
  carded.EnchantInfo().SetSocketCard(1, 9);
  SCardExpireInfo expiry;
  expiry.expire = Kt::PackedTime(win32::SYSTEMTIME{2020, 1, 0, 1, 0, 0, 0, 0});
  carded.SetExtendData(expiry);
  cards.AddItemDirect(carded, carded.Pos());
  // The same card without an expiry record is passed over; only the item whose record ends in 2020
  // gets an order.
  QdItemWrapper noRecord = ItemAt(71, 1, 1);
  noRecord.EnchantInfo().SetSocketCard(1, 9);
  cards.AddItemDirect(noRecord, noRecord.Pos());
  orders_.clear();
  ASSERT_TRUE(cards.MarkExpiredCards(orders_));
  ASSERT_EQ(orders_.size(), 1u);
  payload = orders_.front().payload;
  ASSERT_TRUE(change.ReadFromPacket(payload));
  EXPECT_TRUE(change.enchant.IsCardExpired());
  QdEquipItemContainer none(owner_, owner_);
  // orders_ still holds the card order, so false tells of this sweep alone and not of an empty
  // list.
  EXPECT_FALSE(none.MarkExpiredCards(orders_));
  EXPECT_FALSE(none.MarkExpiredItems(orders_));
}

}  // namespace
