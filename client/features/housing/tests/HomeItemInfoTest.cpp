// An item's placement record reaches the house interior from the item's
// extension records, as the program installs the reader.
#include <gtest/gtest.h>

#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/world/home/SHomeItemInfo.h"
#include "rules/items/QdBase_Item.h"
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
  ASSERT_TRUE(info.ReadFrom(ItemWithRecord(head + "02", "21 00 00 00")));
  EXPECT_EQ(info.kPos.x, 2.0f);
  EXPECT_EQ(info.kPos.y, 3.0f);
  EXPECT_EQ(info.kPos.z, 4.0f);
  EXPECT_EQ(info.QuarterTurns(), 2);
  EXPECT_EQ(info.kParentGuid, friendtest::GuidOf(L'1'));
  EXPECT_EQ(info.byAttachIndex, 2);
  const std::string shortRecord = head;
  EXPECT_FALSE(info.ReadFrom(ItemWithRecord(shortRecord, "20 00 00 00"))) << "32 bytes";
  EXPECT_FALSE(info.ReadFrom(QdBase_Item())) << "no record at all";
}

}  // namespace
