/*
 * Drives an inventory through count changes, stack merges, removal orders, unbinds, rental safes
 * and database rows, and reads the slots back afterwards. The fixture loads the item definitions
 * and starts the game clock before any test body runs, as both are shared singletons that the
 * inventory's results depend on. Positions are pairs of container type and slot. Change events and
 * logs pile up over the calls of one test, so checks compare with an earlier size or clear the
 * events first.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "base/text/TimeStamp.h"
#include "rules/items/QdInventory.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "testing/Fixture.h"

namespace {

// Items: 60 counted in amounts (max 100, primary bag 3), 61 one per item
// (durability 40 to start, max 50, primary bag 1), 62 counted in amounts (max
// 100, primary type 20: no container), 63 a pet counted in amounts (max 100,
// primary bag 3) that cannot be made (no pet class), 64 one per item that
// cannot be made (no amount).
class QdInventoryChangeTest : public ::testing::Test {
 protected:
  QdInventoryChangeTest() {
    // In these pairs 5015 is the primary container type. For stacked items 5010 is the largest
    // stack; for item 61 the value under 5014 is the top durability and 558 the starting one.
    Add(60, {{5014, 100000000}, {5010, 100}, {5015, 3}});
    Add(61, {{5014, 50}, {558, 40}, {5015, 1}});
    Add(62, {{5014, 100000000}, {5010, 100}, {5015, 20}});
    Add(63, {{5014, 100000000}, {5010, 100}, {5015, 3}, {5019, 53}});
    Add(64, {{5015, 1}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    // The third field is the day of the week, so this is 1 March 2024 at midnight.
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    // The manual clock is a member and so exists before this body runs, which means the game clock
    // starts under it.
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  }

  // The item row and its ability row share the item number as key, and abilRows[0] ties them
  // together. Nothing added here counts until Build has run.
  void Add(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }

  QdBase_Item Put(int32_t itemNo, uint16_t count, uint8_t type, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    Kt::GUID guid;
    // The GUID is unique for each position: type 5, slot 3 gives 5003. A slot is at most 255, so
    // two types cannot collide.
    guid.Data1 = static_cast<uint32_t>(type * 1000 + slot);
    item.Guid(guid);
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. Items placed
    // this way leave events_ and logs_ untouched.
    EXPECT_EQ(inventory_.AddItemDirect(item, SItemPos(type, slot)), 0);
    return item;
  }
  // An empty slot and a missing container both read as 0, so a 0 in the tests means that nothing
  // is there.
  uint16_t CountAt(uint8_t type, uint8_t slot) const {
    QdBase_Item item;
    return inventory_.GetItem(SItemPos(type, slot), item) == 0 ? item.Count() : 0;
  }

  Kt::ManualClock clock_;
  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdInventory inventory_;
  CONT_ITEM_CHANGE_EVENT events_;
  CONT_LOG_CONT logs_;
};

TEST_F(QdInventoryChangeTest, RemovingAnAmountTakesBagsBeforeSafes) {
  Put(60, 3, 2, 0);
  Put(60, 4, 5, 0);
  // Of the 5, the bag gives its 3 and the safe the other 2, which leaves 2 in the safe.
  ASSERT_EQ(inventory_.ModifyCountByItemNo(0, 60, -5, events_, logs_), 0);
  EXPECT_EQ(CountAt(2, 0), 0);
  EXPECT_EQ(CountAt(5, 0), 2);
  // Only 2 are left, so the whole removal is refused and the safe keeps them. Unlike adding,
  // removing does not do part of the work.
  EXPECT_EQ(inventory_.ModifyCountByItemNo(0, 60, -5, events_, logs_), E_ITEM_NOT_ENOUGH);
  EXPECT_EQ(CountAt(5, 0), 2);
  const size_t before = events_.size();
  // A change of zero succeeds without an event, even though an unknown item number fails.
  EXPECT_EQ(inventory_.ModifyCountByItemNo(0, 60, 0, events_, logs_), 0);
  EXPECT_EQ(events_.size(), before);
  EXPECT_EQ(inventory_.ModifyCountByItemNo(0, 999, -1, events_, logs_), E_ITEM_CANNOT_MERGE);

  // Worn items go after the safes and before the additional safe.
  Put(61, 40, 7, 1);
  Put(61, 40, 25, 0);
  Put(61, 40, 5, 3);
  // For items held one by one, -2 means two whole items, not two points of their durability of 40.
  // They were put in out of order to show that the container type decides which go first.
  ASSERT_EQ(inventory_.RemoveItemByItemNo(0, 61, -2, events_, logs_), 0);
  EXPECT_EQ(CountAt(5, 3), 0);
  EXPECT_EQ(CountAt(7, 1), 0);
  EXPECT_EQ(CountAt(25, 0), 40);
}

TEST_F(QdInventoryChangeTest, AddingAnAmountFillsStacksThenNewOnes) {
  // 250 splits into stacks of 100, 100 and 50. The next 60 first bring the third stack to 100, and
  // the remaining 10 open a fourth.
  ASSERT_EQ(inventory_.AddItemByItemNo(0, 60, 250, events_, logs_), 0);
  EXPECT_EQ(CountAt(3, 0), 100);
  EXPECT_EQ(CountAt(3, 1), 100);
  EXPECT_EQ(CountAt(3, 2), 50);
  ASSERT_EQ(inventory_.AddItemByItemNo(0, 60, 60, events_, logs_), 0);
  EXPECT_EQ(CountAt(3, 2), 100);
  EXPECT_EQ(CountAt(3, 3), 10);

  // Without room for the new stacks the old ones are still topped up; the
  // change events tell what was done.
  QdBaseItemContainer* bag = nullptr;
  inventory_.GetContainer(3, bag);
  bag->SetReducedCount(32);  // four slots, all taken
  events_.clear();
  // Slot 3 holds 10 and takes 90 of the 200; the other 110 have nowhere to go. The call fails with
  // that top-up done, so the one event has to be handled despite the error.
  EXPECT_EQ(inventory_.AddItemByItemNo(0, 60, 200, events_, logs_), E_ITEM_NO_EMPTY_SLOT);
  EXPECT_EQ(CountAt(3, 3), 100);
  EXPECT_EQ(events_.size(), 1u);

  ASSERT_EQ(inventory_.AddItemByItemNo(0, 61, 3, events_, logs_), 0);
  // The count of such an item is its durability, so each new one starts at 40 rather than 1.
  for (uint8_t slot = 0; slot < 3; ++slot) EXPECT_EQ(CountAt(1, slot), 40);
  EXPECT_EQ(inventory_.AddItemByItemNo(0, 62, 1, events_, logs_), E_ITEM_NO_PRIMARY_CONTAINER);
  EXPECT_EQ(inventory_.AddItemByItemNo(0, 999, 1, events_, logs_), E_ITEM_CANNOT_MERGE);
}

TEST_F(QdInventoryChangeTest, ItemsThatCannotBeMadeAreLeftOut) {
  RuleLogCapture log;
  Put(63, 90, 3, 0);
  // Ten top up the stack; the forty of a new one that cannot be made are
  // counted off and the change goes on.
  EXPECT_EQ(inventory_.AddItemByItemNo(0, 63, 50, events_, logs_), 0);
  EXPECT_EQ(CountAt(3, 0), 100);
  EXPECT_EQ(CountAt(3, 1), 0);
  EXPECT_EQ(events_.size(), 1u);
  // Neither item can be made, yet the result is 0. Success does not prove that something was
  // added; only the events do.
  EXPECT_EQ(inventory_.AddItemByItemNo(0, 64, 2, events_, logs_), 0);
  EXPECT_EQ(CountAt(1, 0), 0);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(QdInventoryChangeTest, MergeStackMovesWhatFits) {
  struct Case {
    uint16_t source;
    uint16_t target;
    Kt::HRESULT result;
    uint16_t sourceAfter;
    uint16_t targetAfter;
  };
  // With a maximum of 100, a target of 90 has room for 10: a source of 30 keeps 20, a source of 5
  // is used up. A full target refuses and changes neither side.
  const Case cases[] = {{30, 90, 0, 20, 100}, {5, 90, 0, 0, 95}, {5, 100, E_ITEM_CANNOT_MERGE, 5, 100}};
  for (const Case& c : cases) {
    QdBase_Item item;
    item.SetItemNo(60);
    item.SetCount(c.target);
    // The target is wrapped before the same item gets the source's count, so this relies on the
    // wrapper keeping its own copy.
    QdItemWrapper target(item, SItemPos(3, 0));
    item.SetCount(c.source);
    QdItemWrapper source(item, SItemPos(3, 1));
    uint64_t cause = 0;
    EXPECT_EQ(QdInventory::MergeStack(target, source, cause), c.result);
    EXPECT_EQ(source.Count(), c.sourceAfter);
    EXPECT_EQ(target.Count(), c.targetAfter);
    EXPECT_EQ(cause, c.result == 0 ? QdBaseItemContainer::kCauseMerged : 0u);
    if (c.result == 0) {
      // The source is marked as removed only when nothing is left in it, so 20 remaining leaves it
      // in place.
      EXPECT_EQ(source.IsRemoved(), c.sourceAfter == 0);
    }
  }
}

TEST_F(QdInventoryChangeTest, RemoveCountInTypeBuildsOrdersOnlyWhenItCan) {
  Put(60, 3, 3, 0);
  Put(60, 4, 3, 5);
  CONT_ITEM_MODIFY_ORDER orders;
  // An order already in the list shows that new ones are appended: it stays alone after the
  // failure and is followed by two after the success.
  orders.emplace_back();
  // The slots hold 3 and 4, one short of 8. The total is checked first, so no partial orders are
  // left behind.
  EXPECT_EQ(inventory_.RemoveCountInType(3, 60, 8, &orders), Kt::E_FAIL);
  EXPECT_EQ(orders.size(), 1u);
  ASSERT_EQ(inventory_.RemoveCountInType(3, 60, 5, &orders), 0);
  ASSERT_EQ(orders.size(), 3u);
  const SItemModifyOrder& second = orders.back();
  EXPECT_EQ(second.type, 2);
  EXPECT_EQ(second.subValue, 0);
  // The payload: the item record, its position (3, 5), delta -2, zero flag 0.
  Kt::Stream payload = second.payload;
  QdBase_Item item;
  ASSERT_TRUE(item.ReadFromPacket(payload));
  // The record carries the count before the removal; the change is in the delta that follows, -2
  // as feffffff.
  EXPECT_EQ(item.Count(), 4);
  EXPECT_EQ(vtest::Bytes(payload.Data().begin() + payload.RdPos(), payload.Data().begin() + payload.WrPos()),
            vtest::HexBytes("0305 feffffff 00"));
  EXPECT_EQ(CountAt(3, 5), 4);  // only orders: the items stay
  // Without a list the call only tells whether enough is there, and exactly 7 is enough.
  EXPECT_EQ(inventory_.RemoveCountInType(3, 60, 7, nullptr), 0);
  EXPECT_EQ(inventory_.RemoveCountInType(3, 0, 1, nullptr), Kt::E_FAIL);
  EXPECT_EQ(inventory_.RemoveCountInType(20, 60, 1, nullptr), Kt::E_FAIL);
}

TEST_F(QdInventoryChangeTest, UnbindsStartWithTheInsertAndFinishByOrders) {
  QdBase_Item unbinding;
  unbinding.SetItemNo(61);
  unbinding.SetCount(40);
  unbinding.EnchantInfo().SetBound(true);
  unbinding.EnchantInfo().SetUnbinding(true);
  Kt::GUID guid;
  guid.Data1 = 42;
  unbinding.Guid(guid);
  QdBase_Item taken = unbinding;
  Kt::GUID takenGuid;
  takenGuid.Data1 = 43;
  taken.Guid(takenGuid);
  // This item holds slot (1, 0) so that the insert below meets a taken position. Placed directly,
  // it starts no unbind although it carries the same flags.
  ASSERT_EQ(inventory_.AddItemDirect(taken, SItemPos(1, 0)), 0);
  QdBase_Item refused = unbinding;
  Kt::GUID refusedGuid;
  refusedGuid.Data1 = 44;
  refused.Guid(refusedGuid);
  RuleLogCapture log;
  {
    // The second element meets another item's position and does not enter;
    // its unbinding starts all the same, on the machine's own date.
    Kt::ManualClock machine;
    machine.SetLocalTime(2023, 5, 6, 7, 8, 9);
    inventory_.InsertItemList({QdItemWrapper(unbinding, SItemPos(1, 1)), QdItemWrapper(refused, SItemPos(1, 0))});
    EXPECT_EQ(inventory_.GetUnbindMap().at(guid), Kt::PackedTime(machine.LocalTime()));
  }
  EXPECT_TRUE(inventory_.HasUnbindItem(guid));
  EXPECT_TRUE(inventory_.HasUnbindItem(refusedGuid));
  EXPECT_FALSE(inventory_.HasUnbindItem(takenGuid));
  EXPECT_TRUE(log.Saw(L"[QdInventory::InsertItemList]-[1939]  InsertItem Failed Ret["));

  Kt::GUID gone;
  gone.Data1 = 77;
  ASSERT_TRUE(inventory_.AddUnbindItem(gone, inventory_.GetUnbindMap().at(guid)));
  // A GUID that is already waiting is refused, so its first start time stands.
  EXPECT_FALSE(inventory_.AddUnbindItem(gone, Kt::PackedTime()));
  CONT_ITEM_MODIFY_ORDER orders;
  inventory_.CheckUnbindItems(orders);
  // Three entries give four orders, for GUIDs 42, 44 and 77 in turn. Only 42 has its item in the
  // inventory and gets an enchant order before its GUID order.
  ASSERT_EQ(orders.size(), 4u);
  auto order = orders.begin();
  EXPECT_EQ(order->type, 1);
  SItemEnchantModify enchant;
  Kt::Stream payload = order->payload;
  ASSERT_TRUE(enchant.ReadFromPacket(payload));
  EXPECT_FALSE(enchant.enchant.IsBound());
  EXPECT_FALSE(enchant.enchant.IsUnbinding());
  EXPECT_EQ(enchant.pos, SItemPos(1, 1));
  ++order;
  EXPECT_EQ(order->type, 0);
  EXPECT_EQ(order->subValue, 0x500000);
  ++order;
  EXPECT_EQ(order->subValue, 0x500000);  // the refused item never entered: only the GUID order
  ++order;
  EXPECT_EQ(order->subValue, 0x500000);  // the item is gone: only the GUID order
  // Building the orders leaves the entries in the map, so this one can still be removed, once.
  EXPECT_TRUE(inventory_.RemoveUnbindItem(gone));
  EXPECT_FALSE(inventory_.RemoveUnbindItem(gone));
}

TEST_F(QdInventoryChangeTest, RentalSafesExpireOnTheGameClock) {
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000);
  // The expiry moment itself still counts as valid, and one unit earlier has expired. A time left
  // of 0 therefore does not mean that the safe is closed. The manual clock stands still, so now
  // remains current through these checks.
  ASSERT_EQ(inventory_.SetRentalExpire(12, now), 0);
  EXPECT_EQ(inventory_.CheckRentalSafe(12), 0);
  EXPECT_EQ(inventory_.GetRentalTimeLeft(12), 0);
  ASSERT_EQ(inventory_.SetRentalExpire(12, now - 1), 0);
  EXPECT_EQ(inventory_.CheckRentalSafe(12), E_RENTAL_EXPIRED);
  EXPECT_EQ(inventory_.CheckRentalSafe(5), E_ITEM_NO_PRIMARY_CONTAINER);
  EXPECT_EQ(inventory_.SetRentalExpire(5, now), E_ITEM_NO_PRIMARY_CONTAINER);
  EXPECT_EQ(inventory_.GetRentalTimeLeft(5), 0);
  EXPECT_NE(inventory_.GetRentalSafe(19), nullptr);
}

TEST_F(QdInventoryChangeTest, ApplyItemMirrorsReceivedItems) {
  QdBase_Item item;
  item.SetItemNo(60);
  item.SetCount(5);
  // A pointer puts the item in the slot or replaces what is there, and null empties the slot. A
  // type without a container returns false.
  ASSERT_TRUE(inventory_.ApplyItem(SItemPos(3, 4), &item));
  item.SetCount(6);
  ASSERT_TRUE(inventory_.ApplyItem(SItemPos(3, 4), &item));
  EXPECT_EQ(CountAt(3, 4), 6);
  ASSERT_TRUE(inventory_.ApplyItem(SItemPos(3, 4), nullptr));
  EXPECT_EQ(inventory_.GetItemCount(3), 0u);
  EXPECT_FALSE(inventory_.ApplyItem(SItemPos(20, 0), &item));
  Put(60, 1, 8, 0);
  Put(60, 1, 8, 1);
  Put(61, 1, 8, 2);
  // Two stacks of item 60 and one item 61: different item numbers are counted, not slots.
  EXPECT_EQ(inventory_.GetHomeItemKindCount(), 2);
}

TEST_F(QdInventoryChangeTest, ItemsFromDatabaseRows) {
  // GUID 00..0f, 16 unread bytes, type 3, slot 7, item 1000001, count 5,
  // enchant words 1, 2, 3, 4, state 0, created 2024-03-15 10:20:30.
  const vtest::Bytes row = vtest::HexBytes(
      "000102030405060708090a0b0c0d0e0f ffffffffffffffffffffffffffffffff 03 07 41420f00 0500"
      "0100000000000000 0200000000000000 0300000000000000 0400000000000000 00"
      "e807 0300 0f00 0a00 1400 1e00 00000000");
  // 16 + 16 + 1 + 1 + 4 + 2 + 32 + 1 + 16 bytes, with no padding between the columns.
  ASSERT_EQ(row.size(), 89u);
  QdBase_Item item;
  SItemPos pos;
  ASSERT_TRUE(MakeItemFromDBRow(row.data(), row.size(), item, pos));
  EXPECT_EQ(pos, SItemPos(3, 7));
  EXPECT_EQ(item.ItemNo(), 1000001);
  EXPECT_EQ(item.Count(), 5);
  EXPECT_EQ(item.Guid().Data4[7], 0x0f);
  EXPECT_EQ(item.EnchantInfo().Word1(), 1u);
  EXPECT_EQ(item.EnchantInfo().Word4(), 4u);
  // The year is kept as an offset from 2000.
  EXPECT_EQ(item.CreateDate().Year(), 24u);
  EXPECT_EQ(item.CreateDate().Second(), 30u);
  EXPECT_FALSE(MakeItemFromDBRow(row.data(), row.size() - 1, item, pos));

  Kt::TimeStamp date(win32::SYSTEMTIME{2030, 1, 0, 1, 0, 0, 0, 0});
  // The expiry of 1 January 2030 lies well after the clock's start in March 2024, so time is left
  // and the safe is open.
  ASSERT_EQ(inventory_.SetRentalTime(13, date), 0);
  EXPECT_GT(inventory_.GetRentalTimeLeft(13), 0);
  EXPECT_EQ(inventory_.CheckRentalSafe(13), 0);
}

}  // namespace
