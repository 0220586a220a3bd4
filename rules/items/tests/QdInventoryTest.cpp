#include "rules/items/QdInventory.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

vtest::Bytes InventoryBytesOf(const QdInventory& inventory, uint16_t flags) {
  Kt::Stream stream;
  inventory.WriteToPacket(stream, flags);
  return vtest::Bytes(stream.Data().begin() + stream.RdPos(), stream.Data().begin() + stream.WrPos());
}

// The empty containers in record order: a plain record is a zero count and
// two zero slot counts, a rental safe puts its expiry first, the post box
// and the market write their count alone.
std::string EmptyContainersHex() {
  std::string hex;
  for (int type : {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25}) {
    if (type == 9 || type == 10) {
      hex += "00000000 ";
    } else if ((type >= 12 && type <= 14) || (type >= 16 && type <= 19)) {
      hex += "0000000000000000 00000000 00 00 ";
    } else {
      hex += "00000000 00 00 ";
    }
  }
  return hex;
}

TEST(QdInventory, EmptyRecordsHoldEveryContainer) {
  QdInventory inventory;
  const vtest::Bytes full = InventoryBytesOf(inventory, 0);
  EXPECT_EQ(full.size(), 212u);
  // Money and balance, then the three zero counts and the card GUID.
  EXPECT_EQ(full, vtest::HexBytes(EmptyContainersHex() + "0000000000000000 00000000 00000000 00000000 00000000 "
                                                         "00000000000000000000000000000000"));
  EXPECT_EQ(InventoryBytesOf(inventory, QdInventory::kWithoutItems).size(), 24u);
}

TEST(QdInventory, RecordsReadWholeOrNotAtAll) {
  // Money 5, balance 7, one unbind entry, one item cool time (key 3), one
  // group cool time (key 4), card GUID ending in 9.
  const std::string tail =
      "0500000000000000 07000000"
      "01000000 000000000000000000000000000000aa 01000000"
      "01000000 03000000 01000000 10270000 e8030000 01000000"
      "01000000 04000000 02000000 00000000 00000000 00000000"
      "00000000000000000000000000000009";
  QdInventory inventory;
  Kt::Stream stream = StreamOf(vtest::HexBytes(EmptyContainersHex() + tail));
  ASSERT_TRUE(inventory.ReadFromPacket(stream, 0));
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(inventory.GetMoney(), 5);
  EXPECT_EQ(inventory.GetSecondBalance(), 7);
  EXPECT_EQ(inventory.GetUnbindMap().size(), 1u);
  ASSERT_EQ(inventory.GetItemCoolTimes().count(3), 1u);
  EXPECT_EQ(inventory.GetItemCoolTimes().at(3).dwEndTime, 10000u);
  EXPECT_EQ(inventory.GetItemCoolTimes().at(3).dwDuration, 1000u);
  EXPECT_EQ(inventory.GetGroupCoolTimes().at(4).byUseKind, 2);
  EXPECT_EQ(inventory.GetUsingExpCard().Data4[7], 9);
  EXPECT_EQ(InventoryBytesOf(inventory, 0), vtest::HexBytes(EmptyContainersHex() + tail));

  // A repeated cool-time key stops that map; the following fields are still
  // read from where the stream stands.
  const std::string repeated =
      "0500000000000000 07000000 00000000"
      "02000000 03000000 01000000 10270000 e8030000 01000000 03000000 01000000 10270000 e8030000 01000000"
      "00000000 00000000000000000000000000000001";
  inventory.SetMoney(99);
  Kt::Stream bad = StreamOf(vtest::HexBytes(EmptyContainersHex() + repeated));
  EXPECT_TRUE(inventory.ReadFromPacket(bad, 0));
  EXPECT_EQ(inventory.GetMoney(), 5);
  EXPECT_EQ(inventory.GetItemCoolTimes().size(), 1u);
  EXPECT_TRUE(inventory.GetGroupCoolTimes().empty());
  EXPECT_EQ(inventory.GetUsingExpCard().Data4[7], 1);
  EXPECT_EQ(bad.RemainSize(), 0u);
  // Money above the setter's cap is read as sent (10,000,000,000,000).
  Kt::Stream rich = StreamOf(vtest::HexBytes(EmptyContainersHex() + "00a0724e18090000" + tail.substr(16)));
  ASSERT_TRUE(inventory.ReadFromPacket(rich, 0));
  EXPECT_EQ(inventory.GetMoney(), 10000000000000);
  // An unbind count beyond the bytes stops the record's read: the money
  // before it is read, the cool times and the card after it stay as they were.
  Kt::Stream stopped = StreamOf(vtest::HexBytes(EmptyContainersHex() + "0300000000000000 07000000 ffffff7f"));
  EXPECT_TRUE(inventory.ReadFromPacket(stopped, 0));
  EXPECT_EQ(inventory.GetMoney(), 3);
  EXPECT_TRUE(inventory.GetUnbindMap().empty());
  EXPECT_EQ(inventory.GetItemCoolTimes().count(3), 1u);
  EXPECT_EQ(inventory.GetUsingExpCard().Data4[7], 9);
  // So does a cool-time count beyond the bytes: the group cool times and the
  // card are not read.
  Kt::Stream stoppedLater =
      StreamOf(vtest::HexBytes(EmptyContainersHex() + "0300000000000000 07000000 00000000 02000000 03000000"));
  EXPECT_TRUE(inventory.ReadFromPacket(stoppedLater, 0));
  EXPECT_TRUE(inventory.GetItemCoolTimes().empty());
  EXPECT_EQ(inventory.GetGroupCoolTimes().count(4), 1u);
  EXPECT_EQ(inventory.GetUsingExpCard().Data4[7], 9);
  // A count beyond the bytes leaves that container empty; the record was
  // cleared first, and what cannot be read stays cleared.
  inventory.SetMoney(99);
  Kt::Stream oversized = StreamOf(vtest::HexBytes("10000000 0101"));
  EXPECT_TRUE(inventory.ReadFromPacket(oversized, 0));
  EXPECT_EQ(inventory.GetMoney(), 0);
  EXPECT_EQ(inventory.GetReducedSlotCount(1), 1);

  // One container alone: only an unknown type is refused; a record cut
  // short keeps what was read.
  Kt::Stream oneContainer = StreamOf(vtest::HexBytes("00000000 03 04"));
  EXPECT_TRUE(inventory.ReadContainerFromPacket(1, oneContainer));
  Kt::Stream cutContainer = StreamOf(vtest::HexBytes("00000000 05"));
  EXPECT_TRUE(inventory.ReadContainerFromPacket(1, cutContainer));
  EXPECT_EQ(inventory.GetReducedSlotCount(1), 5);
  Kt::Stream unknownContainer = StreamOf(vtest::HexBytes("00000000 03 04"));
  EXPECT_FALSE(inventory.ReadContainerFromPacket(200, unknownContainer));
  Kt::Stream cutPostBox = StreamOf(vtest::HexBytes("000000"));
  EXPECT_TRUE(inventory.ReadContainerFromPacket(9, cutPostBox));
}

TEST(QdInventory, TheItemlessRecordLeavesItemsAndMoney) {
  QdInventory inventory;
  inventory.SetMoney(50);
  QdBase_Item item;
  item.SetItemNo(5);
  item.SetCount(1);
  QdBaseItemContainer* bag = nullptr;
  ASSERT_EQ(inventory.GetContainer(3, bag), 0);
  ASSERT_EQ(bag->AddItemDirect(item, SItemPos(3, 0)), 0);
  Kt::Stream stream = StreamOf(vtest::HexBytes("00000000 01000000 05000000 00000000 00000000 00000000 00000000"
                                               "00000000000000000000000000000003"));
  ASSERT_TRUE(inventory.ReadFromPacket(stream, QdInventory::kWithoutItems));
  EXPECT_EQ(inventory.GetMoney(), 50);
  ASSERT_EQ(inventory.GetContainer(3, bag), 0);
  EXPECT_EQ(bag->size(), 1u);
  EXPECT_EQ(inventory.GetGroupCoolTimes().size(), 1u);
  EXPECT_EQ(inventory.GetUsingExpCard().Data4[7], 3);
  EXPECT_EQ(inventory.GetContainer(20, bag), Kt::E_FAIL);
}

TEST(QdInventory, MoneyAndBalance) {
  QdInventory inventory;
  inventory.SetMoney(10000000000000);
  EXPECT_EQ(inventory.GetMoney(), QdInventory::kMaxMoney);
  EXPECT_EQ(inventory.ModifyMoney(1, false), 0);
  EXPECT_EQ(inventory.GetMoney(), 10000000000000);
  inventory.SetMoney(-3);
  EXPECT_EQ(inventory.GetMoney(), -3);
  inventory.SetMoney(4);
  EXPECT_EQ(inventory.ModifyMoney(-5, false), E_NOT_ENOUGH_MONEY);
  EXPECT_EQ(inventory.ModifyMoney(-4, true), 0);
  EXPECT_EQ(inventory.GetMoney(), 4);
  EXPECT_EQ(inventory.ModifyMoney(0, false), 0);
  inventory.SetSecondBalance(2);
  EXPECT_EQ(inventory.ModifySecondBalance(-3, false), E_NOT_ENOUGH_BALANCE);
  EXPECT_EQ(inventory.ModifySecondBalance(-2, false), 0);
  EXPECT_EQ(inventory.GetSecondBalance(), 0);
}

TEST(QdInventory, SlotCounts) {
  QdInventory inventory;
  EXPECT_FALSE(inventory.ExtendSlots(25, 1));
  // The cash safe takes an extension up to its absolute maximum (36 beyond
  // its 36), though its slot count stays fixed.
  EXPECT_FALSE(inventory.ExtendSlots(6, 37));
  EXPECT_TRUE(inventory.ExtendSlots(6, 36));
  EXPECT_EQ(inventory.GetMaxIDX(6), 36);
  EXPECT_TRUE(inventory.ExtendSlots(16, 3));
  EXPECT_EQ(inventory.GetMaxIDX(16), 15);
  EXPECT_FALSE(inventory.ExtendSlots(1, 37));
  EXPECT_TRUE(inventory.ExtendSlots(1, 36));
  EXPECT_EQ(inventory.GetExtendableSlotCount(1), 0);
  EXPECT_EQ(inventory.GetExtendableSlotCount(5), 84);
  // The mark an expansion leaves: kind 16 was extended, kind 5 not; an
  // unknown kind has none.
  EXPECT_EQ(inventory.GetContainerExtendByte(16), 3);
  EXPECT_EQ(inventory.GetContainerExtendByte(5), 0);
  EXPECT_EQ(inventory.GetContainerExtendByte(20), 0);
  RuleLogCapture log;
  EXPECT_EQ(inventory.GetMaxIDX(20), 0);
  EXPECT_TRUE(log.Saw(L"[QdInventory::GetMaxIDX]-[1126]  Unknown Inven Type request InvenType[20]"));

  QdBaseItemContainer* pet = nullptr;
  ASSERT_EQ(inventory.GetContainer(15, pet), 0);
  pet->SetReducedCount(4);
  EXPECT_EQ(inventory.GetMaxIDX(15), 14);
  EXPECT_FALSE(inventory.RestoreReducedSlots(15, 5));
  EXPECT_TRUE(inventory.RestoreReducedSlots(15, 1));
  EXPECT_EQ(inventory.GetReducedSlotCount(15), 3);

  uint8_t reduced[QdInventory::kSlotTableSize];
  uint8_t extended[QdInventory::kSlotTableSize];
  ASSERT_TRUE(inventory.GetReducedSlotTable(reduced));
  ASSERT_TRUE(inventory.GetExtendedSlotTable(extended));
  // Pair 14 is the pet bag (record order), the 20th pair stays zero.
  EXPECT_EQ(reduced[28], 15);
  EXPECT_EQ(reduced[29], 3);
  EXPECT_EQ(extended[0], 1);
  EXPECT_EQ(extended[1], 36);
  EXPECT_EQ(extended[38], 0);
  EXPECT_EQ(extended[39], 0);
  QdInventory other;
  other.SetSlotTables(reduced, extended);
  EXPECT_EQ(other.GetMaxIDX(15), 15);
  EXPECT_EQ(other.GetMaxIDX(1), 72);
  EXPECT_EQ(other.GetMaxIDX(16), 15);
}

TEST(QdInventory, GradeAbilitiesReadTheWornItems) {
  QdInventory inventory;
  inventory.SetAbil(2094, 44);
  EXPECT_EQ(inventory.GetAbil(2093), 0);
  QdBase_Item item;
  item.SetItemNo(5);
  item.SetCount(1);
  item.EnchantInfo().SetGradeKind(7);
  item.EnchantInfo().SetGradeLevel(3);
  QdBaseItemContainer* fit = nullptr;
  ASSERT_EQ(inventory.GetContainer(7, fit), 0);
  ASSERT_EQ(fit->AddItemDirect(item, SItemPos(7, 6)), 0);
  EXPECT_EQ(inventory.GetAbil(2093), 44);
  EXPECT_EQ(inventory.GetAbil(2097), 3);
  item.EnchantInfo().SetGradeKind(5);
  ASSERT_EQ(fit->AddItemDirect(item, SItemPos(7, 21)), 0);
  EXPECT_EQ(inventory.GetAbil(2095), 5);

  inventory.SetAbil(264, 30);
  inventory.SetAbil(7224, 8);
  inventory.SetAbil(500, 10);
  inventory.GetUpgradeAbil().SetAbil(500, 4);
  EXPECT_EQ(inventory.GetAbilWithoutUpgrade(7092), 30);
  EXPECT_EQ(inventory.GetAbilWithoutUpgrade(7222), 8);
  EXPECT_EQ(inventory.GetAbilWithoutUpgrade(500), 6);
}

TEST(QdInventory, SwapAndCopy) {
  QdInventory a;
  Kt::GUID ownerA;
  ownerA.Data1 = 1;
  a.SetOwnerGuid(ownerA);
  a.SetMoney(10);
  a.AddToGroupTally(3, 2);
  QdBaseItemContainer* pet = nullptr;
  a.GetContainer(15, pet);
  pet->SetExtendedCount(2);
  QdBase_Item item;
  item.SetItemNo(9);
  item.SetCount(1);
  pet->AddItemDirect(item, SItemPos(15, 0));
  QdInventory b;
  b.Swap(a, false);
  EXPECT_EQ(b.GetMoney(), 10);
  EXPECT_TRUE(b.GetOwnerGuid().IsNull());
  QdBaseItemContainer* bPet = nullptr;
  b.GetContainer(15, bPet);
  EXPECT_EQ(bPet->size(), 1u);
  EXPECT_EQ(bPet->GetExtendedCount(), 0);  // the pet bag's counts stay
  std::map<int32_t, int32_t> tally;
  b.GetGroupTally(tally);
  EXPECT_EQ(tally.at(3), 2);
  b.AddToGroupTally(3, -2);
  b.GetGroupTally(tally);
  EXPECT_TRUE(tally.empty());
  b.Swap(a, true);
  EXPECT_EQ(b.GetOwnerGuid(), ownerA);

  bPet->SetExtendedCount(2);
  const QdInventory copy(b);
  EXPECT_EQ(copy.GetOwnerGuid(), ownerA);
  const QdBaseItemContainer* copiedPet = nullptr;
  copy.GetContainer(15, copiedPet);
  EXPECT_EQ(copiedPet->GetExtendedCount(), 2);
  EXPECT_EQ(&copiedPet->OwnerGuid(), &copy.GetOwnerGuid());
}

}  // namespace
