// An item's placement record reaches the house interior from the item's
// extension records, as the program installs the reader.
#include <gtest/gtest.h>

#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/world/home/HomeItemPlacement.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemExtendDataMgr.h"
#include "testing/Fixture.h"

namespace {

using HomeItemInfoTest = housingtest::HousingTest;

// Extension records: one of kind 3 with its bytes counted.
QdBase_Item ItemWithRecord(const std::string& recordHex, const char* countHex) {
  QdBase_Item item;
  Kt::Stream records = friendtest::Packet(std::string("01 00 00 00 03 00 ") + countHex + " " + recordHex);
  EXPECT_TRUE(item.QdItemExtendDataMgr::ReadFromPacket(records));
  return item;
}

TEST_F(HomeItemInfoTest, ThePlacementRecordIsTheItemsRecordOfKindThree) {
  // Kind 3, position (2, 3, 4), 180 degrees, parent 11..., attach point 2.
  const std::string head = "03 00 00 00 00 40 00 00 40 40 00 00 80 40 B4 00 " + partytest::GuidHex("11");
  SHomeItemInfo info;
  ASSERT_TRUE(HomeItemPlacement::ReadFrom(ItemWithRecord(head + "02", "21 00 00 00"), info));
  EXPECT_EQ(HomeItemPlacement::Position(info), NiPoint3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(HomeItemPlacement::QuarterTurns(info), 2);
  EXPECT_EQ(info.parentGuid, friendtest::GuidOf(L'1'));
  EXPECT_EQ(info.attach, 2);
  const std::string shortRecord = head;
  EXPECT_FALSE(HomeItemPlacement::ReadFrom(ItemWithRecord(shortRecord, "20 00 00 00"), info)) << "32 bytes";
  EXPECT_FALSE(HomeItemPlacement::ReadFrom(QdBase_Item(), info)) << "no record at all";
}

// The record an item is made with is the one the interior reads: one
// layout for the rules that write it and the house that places it.
TEST_F(HomeItemInfoTest, TheRecordTheItemIsMadeWithIsTheOneTheHouseReads) {
  SHomeItemInfo made;
  made.x = 7.5f;
  made.rotation = 270;
  made.parentGuid = friendtest::GuidOf(L'4');
  made.attach = 3;
  QdBase_Item item;
  item.SetExtendData(made);
  SHomeItemInfo read;
  ASSERT_TRUE(HomeItemPlacement::ReadFrom(item, read));
  EXPECT_EQ(HomeItemPlacement::Position(read), NiPoint3(7.5f, 1.0f, 1.0f));
  EXPECT_EQ(HomeItemPlacement::QuarterTurns(read), 3);
  EXPECT_EQ(read.parentGuid, friendtest::GuidOf(L'4'));
  EXPECT_EQ(read.attach, 3);
}

}  // namespace
