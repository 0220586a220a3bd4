// The road's packets, the creation record, the channel load and proposal,
// the realm grid, the name rules and the stage's time texts.
#include <gtest/gtest.h>

#include "client/features/login/ChannelChoice.h"
#include "client/features/login/CharacterName.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/RealmGrid.h"
#include "client/features/login/SCreateCharacter.h"
#include "client/features/login/SelectStageTexts.h"
#include "client/features/login/tests/LoginTestSupport.h"

namespace logintest {
namespace {

TEST(LoginPacketTest, TheRoadsPacketsHaveTheirBytes) {
  const Kt::GUID kGuid = FilledGuid(0x5A);
  vtest::Bytes kSelect = vtest::HexBytes("20 10");
  PutGuid(kSelect, kGuid);
  kSelect.push_back(0x01);
  vtest::Bytes kSlot = vtest::HexBytes("d1 52");
  PutGuid(kSlot, kGuid);
  vtest::PutU32(kSlot, 2);
  vtest::Bytes kRename = vtest::HexBytes("1d 10");
  PutGuid(kRename, kGuid);
  PutText(kRename, u"Ab");
  const struct {
    Kt::Stream kPacket;
    vtest::Bytes kBytes;
  } kCases[] = {
      {MakeChannelListRequest(1), vtest::HexBytes("50 36 01 00")},
      {MakeConnectChannelPacket(1, 2), vtest::HexBytes("03 00 01 00 02 00")},
      {MakeChannelMovePacket(1, 2), vtest::HexBytes("03 00 01 00 02 00 01")},
      {MakeRealmListAgainPacket(), vtest::HexBytes("4f 36")},
      {MakeExtendSlotRequest(), vtest::HexBytes("db 52")},
      {MakeSelectCharacterPacket(kGuid, true), kSelect},
      {MakeCharacterSlotPacket(kGuid, 2), kSlot},
      {MakeCheckNamePacket(L"Ab"), vtest::HexBytes("1a 10 02 00 00 00 41 00 62 00")},
      {MakeRenameCombinePacket(kGuid, L"Ab"), kRename},
  };
  for (const auto& kCase : kCases) EXPECT_EQ(PacketBytes(kCase.kPacket), kCase.kBytes);
}

TEST(LoginPacketTest, TheCreationRecordIsSixtyFourPackedBytes) {
  SCreateCharacter kRecord;
  kRecord.kName = L"Abcdefghijk";  // 11 units: no terminator
  kRecord.byGender = 2;
  kRecord.iClass = 0x01020304;
  kRecord.byElement = 5;
  kRecord.aiItems = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
  kRecord.iJumpingEventFirst = 0x88;
  kRecord.iJumpingEventFourth = -1;
  const vtest::Bytes kExpected = vtest::HexBytes(
      "01 10"
      "41 00 62 00 63 00 64 00 65 00 66 00 67 00 68 00 69 00 6a 00 6b 00"
      "02 04 03 02 01 05"
      "11 00 00 00 22 00 00 00 33 00 00 00 44 00 00 00 55 00 00 00 66 00 00 00 77 00 00 00"
      "88 00 00 00 ff ff ff ff");
  EXPECT_EQ(PacketBytes(kRecord.MakePacket()), kExpected);
  kRecord.kName = L"Ab";
  const vtest::Bytes kShort = PacketBytes(kRecord.MakePacket());
  ASSERT_EQ(kShort.size(), 66u);
  EXPECT_EQ(vtest::Bytes(kShort.begin() + 2, kShort.begin() + 24),
            vtest::HexBytes("41 00 62 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST(ChannelLoadTest, ThePercentageIsTakenInSinglePrecision) {
  const struct {
    int32_t iCurrent;
    int32_t iMaximum;
    int32_t iPercent;
  } kCases[] = {{29, 100, 29}, {57, 100, 57}, {58, 100, 58}, {3, 0, 300}, {-5, 100, 0}, {100, 100, 100}};
  for (const auto& kCase : kCases) {
    EXPECT_EQ(ChannelLoadPercent(kCase.iCurrent, kCase.iMaximum), kCase.iPercent)
        << kCase.iCurrent << "/" << kCase.iMaximum;
  }
}

int32_t DrawThree() { return 3; }

TEST(ChannelLoadTest, AnEqualLaterChannelWinsOnlyWhenTheDrawHitsItsIndex) {
  ChannelProposal::SetDraw(&DrawThree);
  ChannelProposal kProposal;
  EXPECT_TRUE(kProposal.Offer(0, 40));
  EXPECT_FALSE(kProposal.Offer(1, 40));  // draw 3 misses index 1
  EXPECT_TRUE(kProposal.Offer(3, 40));   // draw 3 hits
  EXPECT_FALSE(kProposal.Offer(4, 41));
  EXPECT_TRUE(kProposal.Offer(5, 12));
  ChannelProposal::SetDraw(nullptr);
}

TEST(RealmGridTest, RowsFollowTheHighestRealmNumber) {
  const struct {
    std::vector<int16_t> kNumbers;
    int32_t iLimit;
    int32_t iRows;
    int32_t iShown;
  } kCases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, 0, 2, 12},
      {{1, 2, 3, 4, 5, 6, 7}, 6, 2, 12},
      {{1}, 0, 1, 6},
      {{0, 1, 2}, 0, 1, 6},  // realm 0 counts for nothing
      {{2, 9}, 4, 3, 12},    // a gap still needs the item of realm 9
      {{0}, 0, 0, 0},
  };
  for (const auto& kCase : kCases) {
    QdRealmManager::CONT_REALM kRealms;
    for (int16_t nNumber : kCase.kNumbers) kRealms.emplace(nNumber, QdRealm(nNumber, L"R"));
    const RealmGrid kGrid = MakeRealmGrid(HighestRealmNumber(kRealms), kCase.iLimit);
    EXPECT_EQ(kGrid.iRows, kCase.iRows) << kCase.kNumbers.size();
    EXPECT_EQ(kGrid.iShown, kCase.iShown) << kCase.kNumbers.size();
  }
  const RealmGrid kGrid = MakeRealmGrid(8, 6);
  EXPECT_EQ(kGrid.ItemX(-37, 7, 110), -37 + 110);
  EXPECT_EQ(kGrid.ItemY(50, 7, 40), 90);
}

TEST(CharacterNameTest, NamesAreCheckedInOrder) {
  const struct {
    const wchar_t* pcName;
    bool bFiltered;
    int32_t iRefusal;
  } kCases[] = {
      {L"", false, kNameLengthText},
      {L"Abcdefghijk", false, 0},
      {L"Abcdefghijkl", false, kNameLengthText},
      {L"GMaster", false, kNameRefusedText},
      {L"MasterGM", false, kNameRefusedText},
      {L"GM", false, kNameRefusedText},
      {L"AGMb", false, 0},
      {L"xGMyGM", false, 0},  // only the first GM is looked at
      {L"xyGM", false, kNameRefusedText},
      {L"GMxGM", false, kNameRefusedText},
      {L"gmaster", false, 0},
      {L"Fine", true, kNameRefusedText},
      {L"\U0001F600bcdefghij", false, 0},    // 11 UTF-16 units
      {L"\U0001F600bcdefghijk", false, kNameLengthText},
  };
  for (const auto& kCase : kCases) {
    EXPECT_EQ(CharacterNameRefusal(kCase.pcName, kCase.bFiltered), kCase.iRefusal) << static_cast<int>(&kCase - kCases);
  }
  EXPECT_EQ(CapitalizeFirstLatin(L"abc"), L"Abc");
  EXPECT_EQ(CapitalizeFirstLatin(L"ABc"), L"ABC");
  EXPECT_EQ(CapitalizeFirstLatin(L"12x"), L"12X");
}

TEST(SelectTextsTest, PlayTimeAndLastConnection) {
  const struct {
    int64_t llSeconds;
    int64_t llHours;
    int64_t llMinutes;
  } kTimes[] = {{3600, 1, 0}, {3599, 0, 59}, {0, 0, 0}, {-60, 0, 0}, {90061, 25, 1}};
  for (const auto& kCase : kTimes) {
    int64_t llHours = -1;
    int64_t llMinutes = -1;
    PlayTimeParts(kCase.llSeconds, llHours, llMinutes);
    EXPECT_EQ(llHours, kCase.llHours) << kCase.llSeconds;
    EXPECT_EQ(llMinutes, kCase.llMinutes) << kCase.llSeconds;
  }
}

}  // namespace
}  // namespace logintest
