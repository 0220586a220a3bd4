// House records, visitors and invitation letters read from their byte
// forms, written out field by field.
#include <gtest/gtest.h>

#include <cstdio>

#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "testing/Fixture.h"

namespace {

using housingtest::HouseBytes;
using housingtest::Zeros;

// Turns hand-written hex into streams and checks that house records, visitors and letters are read
// field by field, with every byte accounted for. The readers are also given input that ends too
// early, and what was held before must then remain. Visitors and letters go through a
// QdHomeListMgr, which keeps the lists between calls, so a test reads a list first and then asks,
// deletes or turns pages.
Kt::Stream StreamOf(const std::string& hex) { return friendtest::Packet(hex); }

// Sets the town and house to zero, the address that the tests take for an empty house; the other
// fields keep the defaults of HouseBytes.
HouseBytes EmptyHouse() {
  HouseBytes house;
  house.town = "00 00";
  house.house = "00 00 00 00";
  return house;
}

TEST(HouseRecordTest, TheSmallestRecordIs172BytesAndReadsEmpty) {
  const std::string hex = EmptyHouse().Record();
  ASSERT_EQ(vtest::HexBytes(hex).size(), 172u);
  Kt::Stream stream = StreamOf(hex);
  SHouseInfo house;
  // A level other than zero beforehand shows that the read really writes the field and does not
  // just leave a fresh record as it was.
  house.level = 5;
  ASSERT_TRUE(house.ReadFrom(stream));
  EXPECT_TRUE(house.IsEmpty());
  EXPECT_EQ(house.level, 0);
  EXPECT_TRUE(house.ownerGuid.IsNull());
  EXPECT_TRUE(house.ownerName.empty());
  EXPECT_TRUE(house.sideJobs.empty());
  EXPECT_EQ(stream.RemainSize(), 0u);
}

TEST(HouseRecordTest, EveryFieldLandsWhereItsBytesLie) {
  HouseBytes bytes;
  bytes.town = "02 00";
  bytes.house = "07 00 00 00";
  bytes.level = "0C 00 00 00";
  bytes.sale = "01";
  bytes.owner = partytest::GuidHex("11");
  bytes.ownerName = "02 00 00 00 41 00 6C 00";  // "Al"
  bytes.visit = "0A";
  bytes.currentPrice = "40 42 0F 00 00 00 00 00";  // 1,000,000
  bytes.sideJobBase = "D0 07 00 00";               // 2000
  // Type 4: kind 3, rate 150, then three values of nothing.
  bytes.sideJobs = "01 00 00 00 04 00 00 00 03 00 00 00 96 00 00 00 " + Zeros(12);
  // The extra byte FF lies past the record; the reader must leave it in the stream, where another
  // record could follow.
  Kt::Stream stream = StreamOf(bytes.Record() + " FF");
  SHouseInfo house;
  ASSERT_TRUE(house.ReadFrom(stream));
  EXPECT_EQ(house.town, 2);
  EXPECT_EQ(house.house, 7);
  EXPECT_EQ(house.level, 12);
  EXPECT_TRUE(house.InAuction());
  EXPECT_EQ(house.ownerGuid, friendtest::GuidOf(L'1'));
  EXPECT_EQ(house.ownerName, L"Al");
  EXPECT_EQ(house.visitFlags, 0x0A);
  EXPECT_EQ(house.currentPrice, 1000000);
  EXPECT_EQ(house.sideJobBase, 2000);
  ASSERT_EQ(house.sideJobs.size(), 1u);
  EXPECT_EQ(house.sideJobs.at(4).kind, 3);
  EXPECT_EQ(house.sideJobs.at(4).rate, 150);
  EXPECT_EQ(stream.RemainSize(), 1u) << "the record ends with its side jobs";
}

TEST(HouseRecordTest, ARecordThatDoesNotReadWholeChangesNothing) {
  HouseBytes twoJobsOneSent = EmptyHouse();
  // The count promises two side jobs but only one follows, so the read fails late, after the fixed
  // fields were already available.
  twoJobsOneSent.sideJobs = "02 00 00 00 01 00 00 00 01 00 00 00 64 00 00 00 " + Zeros(12);
  const std::string cut = EmptyHouse().Record();
  // Cutting three characters takes off one byte of hex and its space, leaving 171 of the 172 bytes
  // a record needs.
  for (const std::string& hex : {twoJobsOneSent.Record(), cut.substr(0, cut.size() - 3)}) {
    Kt::Stream stream = StreamOf(hex);
    SHouseInfo house;
    house.level = 5;
    EXPECT_FALSE(house.ReadFrom(stream));
    // The level set beforehand survives, so a failed read does not leave a half-filled record.
    EXPECT_EQ(house.level, 5);
  }
}

// Visitor: GUID, name, date, the visitor's address.
std::string VisitorHex(const char* guidByte, const char* letter) {
  return partytest::GuidHex(guidByte) + "01 00 00 00 " + letter + " 00 00 00 00 00 01 00 05 00 00 00 ";
}

TEST(HouseRecordTest, VisitorsReadInOrderAndADeletedGuidGoesOnceFromTheFront) {
  QdHomeListMgr houses;
  // The first and third visitors share a GUID and differ only in name, "B" and "D".
  Kt::Stream list = StreamOf("03 00 00 00 " + VisitorHex("33", "42") + VisitorHex("44", "43") + VisitorHex("33", "44"));
  ASSERT_TRUE(houses.ReadVisitors(list));
  // Only the first match, "B", goes; "D" has the same GUID and stays as the last entry.
  ASSERT_TRUE(houses.DeleteVisitor(friendtest::GuidOf(L'3')));
  std::list<SHomeVisitor> visitors;
  ASSERT_TRUE(houses.GetVisitors(visitors));
  ASSERT_EQ(visitors.size(), 2u);
  EXPECT_EQ(visitors.front().name, L"C");
  EXPECT_EQ(visitors.back().name, L"D");
  EXPECT_EQ(visitors.back().home.Town, 1);
  EXPECT_EQ(visitors.back().home.House, 5u);
  EXPECT_FALSE(houses.DeleteVisitor(friendtest::GuidOf(L'5')));

  // Two visitors are announced and one is sent, so the list must be refused as a whole, without
  // taking in the one that did arrive.
  Kt::Stream tooMany = StreamOf("02 00 00 00 " + VisitorHex("55", "45"));
  EXPECT_FALSE(houses.ReadVisitors(tooMany));
  ASSERT_TRUE(houses.GetVisitors(visitors));
  EXPECT_EQ(visitors.size(), 2u) << "a refused list leaves the old one";
}

TEST(HouseRecordTest, InvitationLettersComeEightAPage) {
  QdHomeListMgr houses;
  std::list<SHomeInvitation> letters;
  EXPECT_FALSE(houses.GetInvitationPage(letters)) << "no letters";
  std::string hex = "09 00 00 00 ";
  // Sender "A".."I", town 2, house n, no date.
  for (int i = 0; i < 9; ++i) {
    char entry[64];
    std::snprintf(entry, sizeof(entry), "01 00 00 00 %02X 00 02 00 %02X 00 00 00 00 00 00 00 ", 0x41 + i, i + 1);
    hex += entry;
  }
  Kt::Stream list = StreamOf(hex);
  ASSERT_TRUE(houses.ReadInvitations(list));
  // Nine letters at eight a page round up to two pages.
  EXPECT_EQ(houses.LetterPager().GetMaxPage(), 2);
  // Pages count from 0, so page 1 is the second and holds just the ninth letter, "I" with house 9.
  houses.LetterPager().SetPage(1);
  ASSERT_TRUE(houses.GetInvitationPage(letters));
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters.front().senderName, L"I");
  EXPECT_EQ(letters.front().home.Town, 2);
  EXPECT_EQ(letters.front().home.House, 9u);
}

}  // namespace
