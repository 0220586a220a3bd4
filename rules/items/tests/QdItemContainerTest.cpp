/*
 * Runs the item containers through inserting, merging, replacing, count changes and packet reading
 * and writing, and checks the stored items together with the change events and logs. The fixture
 * registers five item definitions in the shared definition manager, where stack limits and equip
 * positions are looked up by item number. Put fills the bag directly, without events_, so the
 * events a test sees come from the operations that are handed the list. Those operations also
 * write to the owner's log container, which the constructor places in logs_. The later tests turn
 * to containers that store nothing and to rental safes, whose record starts with an expiry.
 */
#include "rules/items/QdItemContainers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Items: 10 counted in amounts (max 99), 11 counted in amounts (max
// 100000), 20 an equip item of position 10 (durability 50), 21 of position
// 3, 22 an item that is no equipment.
class QdItemContainerTest : public ::testing::Test {
 protected:
  QdItemContainerTest() : bag_(owner_, owner_), fit_(owner_, owner_), post_(owner_, owner_) {
    // The containers are constructed while owner_ is still null, and the value set here has to
    // reach them: the merging test expects events addressed to this GUID.
    owner_.Data1 = 0x77;
    // Ability 5014 holds the durability, or 100000000 for an item counted in amounts, whose
    // largest stack is then ability 5010. Ability 5002 is a mask of equip positions: 0x400 is bit
    // 10 and 0x8 is bit 3.
    Add(10, 0, {{5014, 100000000}, {5010, 99}});
    Add(11, 0, {{5014, 100000000}, {5010, 100000}});
    Add(20, 2, {{5014, 50}, {5002, 0x400}});
    Add(21, 2, {{5014, 50}, {5002, 0x8}});
    Add(22, 0, {{5014, 50}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    logs_.Insert(QdLogCont(0, 0, Kt::GUID(), owner_));
  }

  void Add(int32_t itemNo, int16_t type, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.m12 = type;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }

  // With guid 0 the GUID comes from number and slot, so item 10 at slot 3 gets 10003. Two stacks
  // of one item number meant for the same slot would then share a GUID; a test that needs them
  // distinct passes its own value.
  static QdItemWrapper Stack(int32_t itemNo, uint16_t count, uint8_t type, uint8_t slot, uint8_t guid = 0) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    Kt::GUID id;
    id.Data1 = guid != 0 ? guid : static_cast<uint32_t>(itemNo * 1000 + slot);
    item.Guid(id);
    return QdItemWrapper(item, SItemPos(type, slot));
  }

  // A failed ASSERT leaves only this helper, not the calling test, which goes on with the bag as
  // it is.
  void Put(const QdItemWrapper& wrapper) { ASSERT_EQ(bag_.AddItemDirect(wrapper, wrapper.Pos()), 0); }
  // Looks only at type 3 positions. A slot without an item gives 0, which is how the tests see
  // that a stack is gone.
  uint16_t CountAt(uint8_t slot) const {
    QdBase_Item item;
    return bag_.GetItem(SItemPos(3, slot), item) == 0 ? item.Count() : 0;
  }
  // In the order the events were added. Kind 1 is an item entering a free slot, 2 a change to an
  // occupied slot, 3 a removal and 49 a new pet entering.
  std::vector<int32_t> EventTypes() const {
    std::vector<int32_t> types;
    for (const QdItemChangeEvent& event : events_) types.push_back(event.iKind);
    return types;
  }

  Kt::GUID owner_;
  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdEtcItemContainer bag_;
  QdFitItemContainer fit_;
  QdPostItemContainer post_;
  CONT_ITEM_CHANGE_EVENT events_;
  CONT_LOG_CONT logs_;
};

TEST_F(QdItemContainerTest, MergingInsertFillsStacksThenTheFirstFreeSlot) {
  Put(Stack(10, 90, 3, 0));
  Put(Stack(10, 95, 3, 3));
  QdItemWrapper added = Stack(10, 30, 3, 20);
  // The 30 pieces are shared out in slot order: 9 raise slot 0 from 90 to 99, 4 raise slot 3 from
  // 95 to 99, and the remaining 17 go to slot 1, the first free one. The slot 20 named by the item
  // itself is not used.
  ASSERT_EQ(bag_.InsertItem(0x1, added, true, events_, logs_), 0);
  EXPECT_EQ(CountAt(0), 99);
  EXPECT_EQ(CountAt(3), 99);
  EXPECT_EQ(CountAt(1), 17);
  EXPECT_EQ(EventTypes(), (std::vector<int32_t>{2, 2, 1}));
  // Merges carry kCauseMerged on top of the caller's cause and log subtype 6; the insertion keeps
  // the cause as given and logs subtype 4.
  EXPECT_EQ(events_.front().i64Flags, 0x1u | QdBaseItemContainer::kCauseMerged);
  EXPECT_EQ(events_.back().i64Flags, 0x1u);
  EXPECT_EQ(events_.front().kTargetGuid, owner_);
  const QdLogCont* logs = logs_.Find(owner_);
  ASSERT_NE(logs, nullptr);
  EXPECT_EQ(logs->GetLogCount(), 3u);
  EXPECT_EQ(logs->GetLog(0)->SubType(), 6);
  EXPECT_EQ(logs->GetLog(2)->SubType(), 4);
}

TEST_F(QdItemContainerTest, MergesStayWhenNoSlotIsLeft) {
  bag_.SetReducedCount(34);  // two usable slots
  Put(Stack(10, 90, 3, 0));
  Put(Stack(10, 95, 3, 1));
  QdItemWrapper added = Stack(10, 30, 3, 5);
  // The stacks take 9 and 4 of the 30 pieces before the lack of a slot is found, and this is not
  // undone. On this error the caller must still pass on the two events and treat the 17 left in
  // added as the rest.
  EXPECT_EQ(bag_.InsertItem(0, added, true, events_, logs_), E_ITEM_NO_EMPTY_SLOT);
  EXPECT_EQ(CountAt(0), 99);
  EXPECT_EQ(added.Count(), 17);
  EXPECT_EQ(events_.size(), 2u);
}

TEST_F(QdItemContainerTest, OnlyEqualStacksOfAmountItemsMerge) {
  QdItemWrapper enchanted = Stack(10, 10, 3, 0);
  // A different rarity alone keeps two stacks of item 10 apart, so the plain one goes to slot 2,
  // behind the two occupied slots.
  enchanted.EnchantInfo().SetRarity(5);
  Put(enchanted);
  Put(Stack(22, 1, 3, 1));
  QdItemWrapper plain = Stack(10, 10, 3, 9);
  ASSERT_EQ(bag_.InsertItem(0, plain, true, events_, logs_), 0);
  EXPECT_EQ(CountAt(0), 10);
  EXPECT_EQ(CountAt(2), 10);
  // Item 22 is counted by durability, so a second piece takes slot 3 of its own instead of raising
  // the count in slot 1.
  QdItemWrapper single = Stack(22, 1, 3, 9, 99);
  ASSERT_EQ(bag_.InsertItem(0, single, true, events_, logs_), 0);
  EXPECT_EQ(CountAt(3), 1);

  // Counts stay within 16 bits whatever the definition allows.
  Put(Stack(11, 65000, 3, 4));
  QdItemWrapper many = Stack(11, 1000, 3, 9);
  // The definition allows 100000, but the count is a uint16_t: slot 4 takes 535 to reach 65535 and
  // the other 465 go to slot 5.
  ASSERT_EQ(bag_.InsertItem(0, many, true, events_, logs_), 0);
  EXPECT_EQ(CountAt(4), 65535);
  EXPECT_EQ(CountAt(5), 465);
}

TEST_F(QdItemContainerTest, SetItemChecksPositionsAndGuids) {
  QdItemWrapper empty;
  empty.Pos(SItemPos(3, 4));
  // Emptying a slot that is already empty succeeds and must not produce an event.
  EXPECT_EQ(bag_.SetItem(0, empty, events_, logs_), 0);
  EXPECT_TRUE(events_.empty());
  Put(Stack(22, 1, 3, 4, 1));
  // The slot is held by GUID 1, so GUID 2 is refused unless the cause allows overwriting; the
  // replacement is then one change event, not a removal and an insertion.
  QdItemWrapper other = Stack(22, 1, 3, 4, 2);
  EXPECT_EQ(bag_.SetItem(0, other, events_, logs_), E_ITEM_BAD_POSITION);
  EXPECT_EQ(bag_.SetItem(QdBaseItemContainer::kCauseOverwrite2, other, events_, logs_), 0);
  EXPECT_EQ(EventTypes(), std::vector<int32_t>{2});
  // An empty item at an occupied position removes what is there. Under cause 0x400000 the removal
  // event is expected with byFlag2 at 1.
  EXPECT_EQ(bag_.SetItem(0x400000, empty, events_, logs_), 0);
  EXPECT_EQ(EventTypes(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(events_.back().byFlag2, 1);
  EXPECT_EQ(bag_.size(), 0u);

  // The slot at the usable count is out of reach of the changing operations.
  QdItemWrapper beyond = Stack(22, 1, 3, 36);
  EXPECT_EQ(bag_.SetItem(0, beyond, events_, logs_), E_ITEM_BAD_POSITION);
  QdItemWrapper wrongType = Stack(22, 1, 2, 0);
  EXPECT_EQ(bag_.SetItem(0, wrongType, events_, logs_), E_ITEM_BAD_POSITION);
  // The direct operations do not check the usable count, so slot 36 is accepted here. They still
  // fail when adding to an occupied slot or emptying an empty one.
  EXPECT_EQ(bag_.AddItemDirect(beyond, beyond.Pos()), 0);
  EXPECT_EQ(bag_.AddItemDirect(beyond, beyond.Pos()), Kt::E_FAIL);
  EXPECT_EQ(bag_.SetItemDirect(QdBase_Item(), SItemPos(3, 36)), 0);
  EXPECT_EQ(bag_.SetItemDirect(QdBase_Item(), SItemPos(3, 36)), Kt::E_FAIL);
}

TEST_F(QdItemContainerTest, NewPetItemsEnterWithTheirOwnEventType) {
  QdBase_Item petItem;
  petItem.SetItemNo(22);
  petItem.SetCount(1);
  ASSERT_TRUE(petItem.State(1));
  QdItem_PetInfo* pet = nullptr;
  ASSERT_TRUE(petItem.GetExtInfo(pet));
  // kNewMark selects event 49 and is taken off on entry, while the other bit of the mark byte,
  // 0x1, is kept.
  pet->SetMarkByte(QdItem_PetInfo::kNewMark | 0x1);
  QdItemWrapper wrapper(petItem, SItemPos(3, 0));
  ASSERT_EQ(bag_.SetItem(0, wrapper, events_, logs_), 0);
  QdBase_Item stored;
  ASSERT_EQ(bag_.GetItem(SItemPos(3, 0), stored), 0);
  ASSERT_TRUE(stored.GetExtInfo(pet));
  EXPECT_EQ(pet->GetMarkByte(), 0x1);
  wrapper.Pos(SItemPos(3, 1));
  // The same wrapper now enters as an ordinary insertion with kind 1, so the first call must have
  // cleared the mark in the wrapper too, not just in the stored item.
  ASSERT_EQ(bag_.SetItem(0, wrapper, events_, logs_), 0);
  EXPECT_EQ(EventTypes(), (std::vector<int32_t>{49, 1}));
}

TEST_F(QdItemContainerTest, ModifyCountChangesOrRemovesAKnownStack) {
  const QdItemWrapper stack = Stack(10, 3, 3, 2);
  struct Case {
    int32_t delta;
    uint8_t zero;
    Kt::HRESULT result;
    uint16_t count;
  };
  // The stack holds 3 of at most 99. With zero 0 the delta is applied: -3 empties the slot, 96
  // gives 99, and -5 or 97 would leave the range and change nothing. With zero 1 the whole stack
  // goes whatever a valid delta says, even 2, but -4 is still refused because it asks for more
  // than there is.
  const Case cases[] = {{-5, 0, E_ITEM_BAD_COUNT, 3}, {-3, 0, 0, 0}, {-2, 0, 0, 1},  {0, 1, 0, 0},
                        {-3, 1, 0, 0},                {2, 1, 0, 0},  {-4, 1, E_ITEM_BAD_COUNT, 3},
                        {96, 0, 0, 99},               {97, 0, E_ITEM_BAD_COUNT, 3}, {0, 0, 0, 3}};
  for (const Case& c : cases) {
    bag_.ClearItems();
    Put(stack);
    SItemCountModify modify{stack, stack.Pos(), c.delta, c.zero};
    EXPECT_EQ(bag_.ModifyCount(0, modify, events_, logs_), c.result) << c.delta << " " << int{c.zero};
    EXPECT_EQ(CountAt(2), c.count) << c.delta << " " << int{c.zero};
  }
  bag_.ClearItems();
  Put(stack);
  // The request carries the item as the caller last knew it. GUID and number match, but a count of
  // 4 against the stored 3 marks it as out of date, so it is refused although the delta of -1
  // would fit.
  SItemCountModify stale{Stack(10, 4, 3, 2), stack.Pos(), -1, 0};
  EXPECT_EQ(bag_.ModifyCount(0, stale, events_, logs_), E_ITEM_CANNOT_MERGE);

  // A repair raise clears the broken mark.
  QdItemWrapper broken = Stack(20, 10, 3, 5);
  broken.EnchantInfo().SetBroken(true);
  Put(broken);
  SItemCountModify repair{broken, broken.Pos(), 5, 0};
  ASSERT_EQ(bag_.ModifyCount(QdBaseItemContainer::kCauseRepair, repair, events_, logs_), 0);
  QdBase_Item repaired;
  ASSERT_EQ(bag_.GetItem(broken.Pos(), repaired), 0);
  EXPECT_FALSE(repaired.EnchantInfo().IsBroken());
  EXPECT_EQ(repaired.Count(), 15);
}

TEST_F(QdItemContainerTest, ModifyCountByItemNoCarriesOutAWholePlanOnly) {
  Put(Stack(10, 4, 3, 1));
  Put(Stack(10, 3, 3, 6));
  // The two stacks hold 7 together, so 10 cannot be met and neither stack is touched. Asking for
  // exactly 7 removes both, lower slot first.
  EXPECT_EQ(bag_.ModifyCountByItemNo(0, 10, -10, events_, logs_), Kt::E_FAIL);
  EXPECT_TRUE(events_.empty());
  ASSERT_EQ(bag_.ModifyCountByItemNo(0, 10, -7, events_, logs_), 0);
  EXPECT_EQ(EventTypes(), (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(events_.front().kBefore.Pos(), SItemPos(3, 1));
  EXPECT_TRUE(bag_.empty());

  // Removing with flag 0, items counted by durability are one piece each
  // and leave whole.
  Put(Stack(20, 40, 3, 0));
  Put(Stack(20, 12, 3, 1));
  CONT_ITEM_COUNT_MODIFY plan;
  int32_t achieved = 0;
  // Collecting only plans and leaves the bag alone, which is why the next step still finds 40 in
  // slot 0 and lowers it to 38.
  ASSERT_TRUE(bag_.CollectCountModify(20, -2, plan, achieved, 0));
  EXPECT_EQ(achieved, -2);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan.front().iDelta, -1);
  EXPECT_EQ(plan.front().byZero, 1);
  // ModifyCountByItemNo plans with flag 1: the first item's count is lowered.
  ASSERT_EQ(bag_.ModifyCountByItemNo(0, 20, -2, events_, logs_), 0);
  QdBase_Item lowered;
  ASSERT_EQ(bag_.GetItem(SItemPos(3, 0), lowered), 0);
  EXPECT_EQ(lowered.Count(), 38);
  ASSERT_EQ(bag_.GetItem(SItemPos(3, 1), lowered), 0);
  EXPECT_EQ(lowered.Count(), 12);
  bag_.clear();
  EXPECT_FALSE(bag_.CollectCountModify(999, -1, plan, achieved, 0));

  Put(Stack(10, 90, 3, 0));
  plan.clear();
  // Only 9 of the 20 fit into the stack of 90, and the result is still true. A caller that needs
  // the whole amount has to compare achieved with what it asked for.
  ASSERT_TRUE(bag_.CollectCountModify(10, 20, plan, achieved, 1));
  EXPECT_EQ(achieved, 9);
}

TEST_F(QdItemContainerTest, WornItemsStandAtTheirEquipPosition) {
  struct Case {
    int32_t itemNo;
    uint8_t slot;
    Kt::HRESULT result;
  };
  // Slot 30 takes items of position 10 as well, so item 20 fits both slots 10 and 30 but not 3.
  // Item 21 fits slot 3 alone of the slots tried, and item 22 has no position mask and is refused.
  const Case cases[] = {{20, 10, 0}, {20, 30, 0}, {20, 3, E_ITEM_CANNOT_MERGE}, {21, 3, 0},
                        {21, 30, E_ITEM_CANNOT_MERGE}, {22, 0, E_ITEM_CANNOT_MERGE}};
  for (const Case& c : cases) {
    EXPECT_EQ(fit_.CanModify(Stack(c.itemNo, 1, 7, c.slot)), c.result) << c.itemNo << " " << int{c.slot};
  }
  QdItemWrapper empty;
  empty.Pos(SItemPos(7, 5));
  // An empty item has no definition to check and is accepted, which lets a worn slot be emptied.
  EXPECT_EQ(fit_.CanModify(empty), 0);
  // The capture has to exist before the call that writes the message.
  RuleLogCapture log;
  EXPECT_EQ(fit_.CanModify(Stack(999, 1, 7, 5)), E_ITEM_CANNOT_MERGE);
  EXPECT_TRUE(log.Saw(L"[QdFitItemContainer::CanModify]-[659]  Cannot Get ItemDef ItemNo[999]"));
  // The cash container takes the same item at the same slot only under its own type 11, not under
  // type 7 of the ordinary worn items.
  QdFitCashItemContainer cash(owner_, owner_);
  EXPECT_EQ(cash.CanModify(Stack(21, 1, 7, 3)), E_ITEM_BAD_POSITION);
  EXPECT_EQ(cash.CanModify(Stack(21, 1, 11, 3)), 0);
}

// Etc bag with item 1000001 x5 at slot 1, a second record for slot 1 (item
// 1000002), reduced 2, extended 5.
const char kEtcBagRecord[] =
    "02000000"
    "0301 000102030405060708090a0b0c0d0e0f 41420f00 0500 00 d83c4579 00"
    "0301 000102030405060708090a0b0c0d0e10 42420f00 0100 00 d83c4579 00"
    "02 05";

TEST_F(QdItemContainerTest, RecordsKeepTheFirstItemOfAPosition) {
  // Both item records are read to their end although the second is dropped for its occupied slot;
  // otherwise the two counts behind them would be read from the wrong place.
  Kt::Stream stream = StreamOf(vtest::HexBytes(kEtcBagRecord));
  ASSERT_EQ(bag_.ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  ASSERT_EQ(bag_.size(), 1u);
  QdBase_Item item;
  ASSERT_EQ(bag_.GetItem(SItemPos(3, 1), item), 0);
  EXPECT_EQ(item.ItemNo(), 1000001);
  EXPECT_EQ(bag_.GetReducedCount(), 2);
  EXPECT_EQ(bag_.GetMaxIDX(), 36 - 2 + 5);

  QdEtcItemContainer copy(owner_, owner_);
  Kt::Stream written;
  bag_.WriteToPacket(written);
  ASSERT_EQ(copy.ReadFromPacket(written), 0);
  EXPECT_EQ(copy.size(), 1u);

  // A short record keeps what was read; a count beyond the bytes reads no
  // item, and the two counts come from where the stream stands.
  vtest::Bytes truncated = vtest::HexBytes(kEtcBagRecord);
  // This cuts off the extended count, the last byte, which then keeps its default of 0 while the
  // call still returns success.
  truncated.resize(truncated.size() - 1);
  QdEtcItemContainer fresh(owner_, owner_);
  Kt::Stream shortStream = StreamOf(truncated);
  EXPECT_EQ(fresh.ReadFromPacket(shortStream), 0);
  EXPECT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh.GetReducedCount(), 2);
  EXPECT_EQ(fresh.GetExtendedCount(), 0);
  QdEtcItemContainer other(owner_, owner_);
  // A count of 0x7fffffff with two bytes left reads no items, so the bytes 03 and 01 become the
  // reduced and extended counts.
  Kt::Stream huge = StreamOf(vtest::HexBytes("ffffff7f 0301"));
  EXPECT_EQ(other.ReadFromPacket(huge), 0);
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(other.GetReducedCount(), 3);
  EXPECT_EQ(other.GetExtendedCount(), 1);
}

TEST_F(QdItemContainerTest, RecordsAddToTheItemsAndSkipForeignPositions) {
  Put(Stack(22, 1, 3, 7));
  Put(Stack(22, 9, 3, 1));
  Kt::Stream stream = StreamOf(vtest::HexBytes(kEtcBagRecord));
  ASSERT_EQ(bag_.ReadFromPacket(stream), 0);
  ASSERT_EQ(bag_.size(), 2u);
  EXPECT_EQ(CountAt(7), 1) << "the container is not emptied first";
  EXPECT_EQ(CountAt(1), 9) << "a position already held keeps its first item";
  bag_.clear();
  Kt::Stream again = StreamOf(vtest::HexBytes(kEtcBagRecord));
  ASSERT_EQ(bag_.ReadFromPacket(again), 0);

  // A position of another type, or a slot the bag can never have (its
  // absolute maximum is 72), is not taken; the rest of the record is.
  const char* const foreign[] = {
      "01000000 0201 000102030405060708090a0b0c0d0e0f 41420f00 0500 00 d83c4579 00 00 00",
      "01000000 0348 000102030405060708090a0b0c0d0e0f 41420f00 0500 00 d83c4579 00 00 00",
  };
  // The bag still has reduced 2 and extended 5 from the record before. Both turning 0 shows that
  // reading went on correctly past the item that was not taken.
  for (const char* hex : foreign) {
    Kt::Stream bad = StreamOf(vtest::HexBytes(hex));
    EXPECT_EQ(bag_.ReadFromPacket(bad), 0) << hex;
    EXPECT_EQ(bag_.size(), 1u);
    EXPECT_EQ(CountAt(1), 5);
    EXPECT_EQ(bag_.GetReducedCount(), 0);
    EXPECT_EQ(bag_.GetExtendedCount(), 0);
  }
  // The last slot below the maximum is the bag's.
  Kt::Stream last = StreamOf(vtest::HexBytes(
      "01000000 0347 000102030405060708090a0b0c0d0e0f 41420f00 0500 00 d83c4579 00 00 24"));
  // Slot 0x47 is 71, and the extended count 0x24 is 36, so the usable count becomes 36 + 36 = 72
  // and slot 71 is the last within it.
  ASSERT_EQ(bag_.ReadFromPacket(last), 0);
  EXPECT_EQ(bag_.size(), 2u);
  EXPECT_EQ(CountAt(71), 5);
  EXPECT_EQ(bag_.GetMaxIDX(), 72);
}

TEST_F(QdItemContainerTest, PassThroughKindsOnlyDescribe) {
  QdItemWrapper item = Stack(22, 1, 9, 3);
  // The insertion is reported as an event while the container itself stays empty. Its record is
  // therefore just a zero item count, without the two slot counts that the bag writes.
  ASSERT_EQ(post_.SetItem(0, item, events_, logs_), 0);
  EXPECT_EQ(EventTypes(), std::vector<int32_t>{1});
  EXPECT_TRUE(post_.empty());
  Kt::Stream stream;
  post_.WriteToPacket(stream);
  EXPECT_EQ(vtest::Bytes(stream.Data().begin(), stream.Data().begin() + stream.WrPos()), vtest::HexBytes("00000000"));
  SItemPos pos;
  ASSERT_EQ(post_.FindEmptyPos(pos), 0);
  EXPECT_EQ(pos, SItemPos(10, 0));
  QdItemWrapper out;
  // Taking an item out of a container that holds none still succeeds, and it adds no event to the
  // one from SetItem.
  EXPECT_EQ(post_.PopItem(0, SItemPos(9, 3), out, true, events_, logs_), 0);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(QdItemContainerTest, EmptyPositionsAreCollectedAcrossContainers) {
  bag_.SetReducedCount(33);  // three usable slots
  Put(Stack(22, 1, 3, 1));
  std::list<SItemPos> free;
  EXPECT_TRUE(bag_.CollectEmptyPos(free, 0));
  EXPECT_TRUE(free.empty());
  // Five slots are wanted but only 0 and 2 are free. The result is false, yet the positions found
  // stay in the list, so a caller can go on with another container.
  EXPECT_FALSE(bag_.CollectEmptyPos(free, 5));
  EXPECT_EQ(free, (std::list<SItemPos>{SItemPos(3, 0), SItemPos(3, 2)}));
  EXPECT_TRUE(bag_.CollectEmptyPos(free, 1));
  SItemPos first;
  ASSERT_EQ(bag_.FindEmptyPos(first), 0);
  EXPECT_EQ(first, SItemPos(3, 0));
  Put(Stack(22, 1, 3, 0, 5));
  Put(Stack(22, 1, 3, 2, 6));
  // A full bag answers a search for a slot with E_ITEM_BAD_POSITION, whereas InsertItem reports
  // E_ITEM_NO_EMPTY_SLOT.
  EXPECT_EQ(bag_.FindEmptyPos(first), E_ITEM_BAD_POSITION);
  EXPECT_EQ(bag_.CountItemsInState(0), 3);
}

TEST_F(QdItemContainerTest, RentalSafesWriteTheirExpiryFirst) {
  QdRentalSafeItemContainer_2 safe(owner_, owner_);
  EXPECT_EQ(safe.InvType(), 13);
  EXPECT_EQ(safe.GetLimitIDX(), 120);
  // Each byte of the value differs, so the expected bytes also fix the order: lowest byte first,
  // eight bytes, ahead of the item count and the two slot counts.
  safe.SetRentalExpiry(0x0102030405060708);
  Kt::Stream stream;
  safe.WriteToPacket(stream);
  EXPECT_EQ(vtest::Bytes(stream.Data().begin(), stream.Data().begin() + stream.WrPos()),
            vtest::HexBytes("0807060504030201 00000000 00 00"));
  QdRentalSafeItemContainer_2 read(owner_, owner_);
  ASSERT_EQ(read.ReadFromPacket(stream), 0);
  EXPECT_EQ(read.GetRentalExpiry(), 0x0102030405060708);
  QdShareRentalSafeItemContainer_4 shared(owner_, owner_);
  // The usable count of 15 is 12 slots of its own plus the 3 extended ones.
  shared.SetExtendedCount(3);
  EXPECT_EQ(shared.InvType(), 19);
  EXPECT_EQ(shared.GetMaxIDX(), 15);
  EXPECT_EQ(shared.GetLimitIDX(), 72);
  QdSafeAddItemContainer added(owner_, owner_);
  EXPECT_EQ(added.GetMaxIDX(), 24);
  // The limit is 0 here although 24 slots are usable, so code must not take GetLimitIDX to be at
  // least GetMaxIDX for every container.
  EXPECT_EQ(added.GetLimitIDX(), 0);
}

}  // namespace
