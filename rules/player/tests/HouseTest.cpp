/*
 * Checks houses from several sides: the upkeep fee, the packet forms of a house, the house
 * information record, its database parameters, its log and its part items. The fixture supplies
 * the clock and the one table row the fee needs. Packet tests either compare with exact bytes or
 * write a house and read it into another that already holds different values, so a field left
 * alone can be told from a field read. A change of field order or width in a writer shows up here
 * as a byte mismatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "base/text/PackedTime.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/SMyHomeInfo.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/realm/IDBResult.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdLogContMap.h"

namespace {

using playertest::GuidOf;
using playertest::PlayerTest;

class HouseTest : public PlayerTest {
 protected:
  // The packed year counts from 2000. Hour 12 matches the test clock, so the distance to now is a
  // whole number of days.
  Kt::PackedTime Date(uint32_t year, uint32_t month, uint32_t day) {
    Kt::PackedTime date;
    date.SetYear(year - 2000);
    date.SetMonth(month);
    date.SetDay(day);
    date.SetHour(12);
    return date;
  }
  // Puts one row under key 7, the house number the fee test uses; column m8 decides whether the
  // half price is added. A failed ASSERT leaves just this helper, and the test goes on after it.
  void InstallHouseRow(int32_t third) {
    DefTables tables;
    tabletest::At<172>(tables)[7].m8 = third;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
};

// Now is 2024-01-03 12:00; the price is 10000.
TEST_F(HouseTest, TheUpkeepGrowsWithEachStartedWeekOverdue) {
  InstallHouseRow(0);
  // One step is 5 percent of 10000, or 500. Eight days ahead costs nothing, while three days ahead
  // and the due day itself cost one step. Eight days overdue is two started weeks, 1000. Thirty
  // days overdue is five started weeks, 2500, and past 28 days the row's 0 adds half the price,
  // 5000.
  const struct {
    Kt::PackedTime due;
    int64_t fee;
  } cases[] = {{Date(2024, 1, 11), 0},   {Date(2024, 1, 6), 500},   {Date(2024, 1, 3), 500},
               {Date(2023, 12, 26), 1000}, {Date(2023, 12, 4), 2500 + 5000}};
  SMyHomeInfo info;
  info.sHouseNo = 7;
  info.i64Price = 10000;
  for (const auto& c : cases) {
    info.kPaymentDate = c.due;
    EXPECT_EQ(CalcMyHomeUpkeep(info), c.fee) << c.due.Month() << "/" << c.due.Day();
  }
  InstallHouseRow(1);
  info.kPaymentDate = Date(2023, 12, 4);
  EXPECT_EQ(CalcMyHomeUpkeep(info), 2500) << "the row does not ask for the half price";
  // Half the largest 64-bit amount times 5 does not fit. The product is held at the maximum and
  // then divided by 100, which gives the expected value.
  info.i64Price = std::numeric_limits<int64_t>::max() / 2;
  info.kPaymentDate = Date(2024, 1, 6);
  EXPECT_EQ(CalcMyHomeUpkeep(info), std::numeric_limits<int64_t>::max() / 100)
      << "price x 5 is held at the largest amount, not wrapped";
  info.i64Price = -10000;
  EXPECT_EQ(CalcMyHomeUpkeep(info), -500) << "a negative price is computed as it is";
  // The tables are emptied while the due date is still three days ahead, so the fee comes out as
  // before. Thirty days overdue needs the row, and without it the whole fee is 0, not just the
  // half price.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  info.i64Price = 10000;
  EXPECT_EQ(CalcMyHomeUpkeep(info), 500) << "before 28 days the table is not asked";
  info.kPaymentDate = Date(2023, 12, 4);
  EXPECT_EQ(CalcMyHomeUpkeep(info), 0) << "at 28 days without the house table";
}

TEST_F(HouseTest, HeadAndTailMatchTheirBytes) {
  const vtest::Bytes fixture = vtest::Fixture("rules/player/tests/data/home_head_tail.hex");
  QdMyHome home;
  // Set before reading, so that the check on z can show that flags 4 carry no position.
  home.SetPos(POINT3(1.0f, 2.0f, 3.0f));
  Kt::Stream stream = StreamOf(fixture);
  EXPECT_EQ(home.ReadFromPacket(stream), 4);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(home.GetOwnerGuid(), GuidOf(0xB0));
  EXPECT_EQ(home.GetOwnerName(), L"Ann");
  EXPECT_EQ(home.GetHomeFlag(), 1);
  EXPECT_EQ(home.GetHomeAddress(), (SHomeAddr{3, 70000}));
  EXPECT_EQ(home.GetAbil(603), 12);
  EXPECT_EQ(home.GetPos().z, 3.0f) << "no form: the position stays";
  Kt::Stream written;
  home.WriteToPacket(written, 4);
  EXPECT_EQ(WrittenBytes(written), fixture);
  EXPECT_TRUE(home.IsAlive()) << "a house never dies";
}

TEST_F(HouseTest, FormsRoundTripWithTheirTail) {
  // A low byte of 2 is the full form; 0x21 and 0x01 are short ones. Bit 0x1000 is set in the last
  // value alone.
  for (const uint16_t flags : {0x8102, 0x8121, 0x9101}) {
    SCOPED_TRACE(flags);
    QdMyHome home;
    home.SetID(GuidOf(0x10));
    home.SetNetModule(GuidOf(0x20), SERVER_IDENTITY{1, 2, 3, 4});
    home.SetOwnerGuid(GuidOf(0x30));
    home.SetOwnerName(L"Owner");
    home.SetHomeAddress(SHomeAddr{2, 9});
    home.SetName(L"House");
    home.SetClassOrLevelRaw(2, 1);
    home.SetClassOrLevelRaw(1, 2);
    home.SetTitle(L"Nice");
    home.SetAbil(6101, 4, false, false);
    home.SetAbil(7001, 100, false, false);
    home.SetAbil(101, 50, false, false);
    Kt::Stream stream;
    home.WriteToPacket(stream, flags);
    QdMyHome read;
    // A name the written house does not have: reading must replace it, with House from the full
    // form and with an empty name from a short one.
    read.SetName(L"kept");
    EXPECT_EQ(read.ReadFromPacket(stream), flags);
    EXPECT_EQ(stream.RemainSize(), 0u);
    EXPECT_EQ(read.GetOwnerGuid(), GuidOf(0x30));
    EXPECT_EQ(read.GetOwnerName(), L"Owner");
    EXPECT_EQ(read.GetHomeAddress(), (SHomeAddr{2, 9}));
    EXPECT_EQ(read.GetNetModule().GetIdentity(), (SERVER_IDENTITY{1, 2, 3, 4}));
    EXPECT_EQ(read.GetAbil(6101), 4);
    const bool full = (flags & 0xFF) == 2;
    EXPECT_EQ(read.GetName(), full ? L"House" : L"") << "a short form names the house by its base record";
    // With bit 0x1000 the member GUID and ability 2 are not carried over, so the reader keeps its
    // defaults.
    EXPECT_EQ(read.GetMemberGuid(), flags & 0x1000 ? Kt::GUID() : GuidOf(0x20));
    EXPECT_EQ(read.GetAbil(2), flags & 0x1000 ? 0 : 1);
  }
}

// The single pops are not checked: what the cut falls in and what follows it
// stay as they were, and the record is finished all the same.
TEST_F(HouseTest, ARecordCutShortLeavesTheRestAsItWas) {
  const vtest::Bytes fixture = vtest::Fixture("rules/player/tests/data/home_head_tail.hex");
  const struct {
    const char* what;
    // The record ends with a six-byte name and three abilities of four bytes. Cutting 16 bytes
    // removes the 12 of the abilities and four of the name; cutting 2 halves the last ability.
    // Either way two bytes remain that are too few for the next field.
    size_t missing;  // bytes cut from the end
    const wchar_t* name;
    int32_t abil6105;
  } cases[] = {
      // Two bytes of the owner name's six: the three abilities find two bytes.
      {"inside the owner name", 4 + 4 + 4 + 4, L"kept", 7},
      // Two bytes of ability 603.
      {"inside the last ability", 2, L"Ann", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QdMyHome read;
    // Each value set here differs from the fixture's, so the checks below can tell kept fields
    // from read ones. The name and ability 603 must survive both cuts where their own bytes are
    // incomplete, and ability 6105 becomes 10 when its bytes are whole.
    read.SetOwnerName(L"kept");
    read.SetAbil(6105, 7, false, false);
    read.SetAbil(603, 8, false, false);
    read.SetNetModule(GuidOf(0x90), SERVER_IDENTITY{9, 9, 9, 9});
    Kt::Stream stream = StreamOf(vtest::Bytes(fixture.begin(), fixture.end() - static_cast<std::ptrdiff_t>(c.missing)));
    EXPECT_EQ(read.ReadFromPacket(stream), 4);
    EXPECT_EQ(read.GetOwnerGuid(), GuidOf(0xB0)) << "the fields before the cut";
    EXPECT_EQ(read.GetHomeAddress(), (SHomeAddr{3, 70000}));
    EXPECT_EQ(read.GetOwnerName(), c.name);
    EXPECT_EQ(read.GetAbil(6105), c.abil6105);
    EXPECT_EQ(read.GetAbil(603), 8);
    EXPECT_EQ(read.GetMemberGuid(), GuidOf(0x90)) << "a record without a form keeps the member";
    EXPECT_EQ(read.GetNetModule().GetIdentity(), (SERVER_IDENTITY{0, 0, 0, 0})) << "the record is finished";
    EXPECT_EQ(stream.RemainSize(), 2u) << "nothing is read past the data";
  }
}

TEST_F(HouseTest, AFullFormCutsALongNameInTheBaseRecord) {
  QdMyHome home;
  // 23 letters, more than the base record takes: it keeps the first 19, while the full form also
  // carries the whole name, which GetName returns.
  home.SetName(L"ABCDEFGHIJKLMNOPQRSTUVW");
  home.SetAbil(7001, 100, false, false);
  home.SetAbil(101, 50, false, false);
  Kt::Stream stream;
  home.WriteToPacket(stream, 2);
  QdMyHome read;
  read.ReadFromPacket(stream);
  EXPECT_EQ(read.GetName(), L"ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(read.GetBasicInfo().GetName(), L"ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(read.GetState(), 4u);
}

// A house record with house number 7, price 100, the three GUIDs, two texts
// and one entry.
TEST_F(HouseTest, HouseInformationMatchesItsBytes) {
  // The fields set here get distinct values and the rest stay zero, so a swapped or missing field
  // moves the bytes that follow.
  SMyHomeInfo info;
  info.sHouseNo = 7;
  info.adwValues[0] = 1;
  info.adwValues[8] = 9;
  info.i64Price = 100;
  info.kFirstDate = Date(2024, 1, 2);
  info.byValue5 = 5;
  info.iValue6 = 6;
  info.kGuid3 = GuidOf(0x30);
  info.kText1 = L"A";
  info.byValue11 = 11;
  info.i64Value2 = 2;
  info.kText2 = L"B";
  info.iValue18 = 18;
  info.iValue21 = 21;
  info.kEntries[4].abyData[0] = 0xEE;
  Kt::Stream stream;
  info.WriteToPacket(stream);
  vtest::Bytes expected = vtest::HexBytes("07 00  01 00 00 00");
  // The nine numbers go out in index order: 1 from index 0, seven zeros, then 9 from index 8.
  for (int i = 0; i < 7; ++i) vtest::PutU32(expected, 0);
  vtest::PutU32(expected, 9);
  vtest::PutU64(expected, 100);
  // The year offset sits at bit 0, the month at bit 6, the day at bit 10 and the hour at bit 15:
  // 24 + 64 + 2048 + 393216 = 395352.
  vtest::PutU32(expected, 24 | 1 << 6 | 2 << 10 | 12 << 15);  // 2024-01-02 12:00
  expected.push_back(5);
  vtest::PutU32(expected, 6);
  for (int i = 0; i < 32; ++i) expected.push_back(0);  // GUIDs 1 and 2
  const vtest::Bytes guid3 = playertest::GuidBytes(GuidOf(0x30));
  expected.insert(expected.end(), guid3.begin(), guid3.end());
  // A text is its length in characters and then its UTF-16 units with no terminator, so one letter
  // takes 4 + 2 bytes.
  vtest::PutU32(expected, 1);
  vtest::PutUtf16(expected, u"A");
  expected.push_back(11);
  for (int i = 0; i < 16; ++i) expected.push_back(0);  // GUID 4
  vtest::PutU64(expected, 0);
  vtest::PutU64(expected, 2);
  vtest::PutU32(expected, 0);  // payment date
  vtest::PutU32(expected, 0);  // third date
  vtest::PutU32(expected, 1);
  vtest::PutUtf16(expected, u"B");
  for (const uint32_t value : {18u, 0u, 0u, 21u}) vtest::PutU32(expected, value);
  // Entries are written sparsely: how many there are, then for each its index and 20 bytes of
  // data. The entry at index 4 therefore goes out as 1, 4 and its bytes.
  vtest::PutU32(expected, 1);  // one entry
  vtest::PutU32(expected, 4);
  expected.push_back(0xEE);
  for (int i = 0; i < 19; ++i) expected.push_back(0);
  EXPECT_EQ(WrittenBytes(stream), expected);
}

// Stands in for a database query and keeps what it is given. Texts pile up in call order, so their
// index is the parameter's position, while a byte block replaces the one before it.
class RecordingHomeQuery : public IDBQuery {
 public:
  void PushParam(const void* bytes, size_t size) override { raw.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size); }
  void PushParam(const std::wstring& text) override { texts.push_back(text); }
  void AddGuid(const Kt::GUID&) override {}
  std::vector<std::wstring> texts;
  vtest::Bytes raw;
};

TEST_F(HouseTest, DatabaseParametersAreQueryText) {
  SMyHomeInfo info;
  info.sHouseNo = 7;
  info.i64Price = -3;
  info.kPaymentDate = Date(2024, 3, 7);
  info.kGuid3 = GuidOf(0x30);
  RecordingHomeQuery query;
  MakeMyHomeDBParams(info, info, query);
  // An ASSERT, because the checks below index into the list and must not run on a shorter one.
  ASSERT_EQ(query.texts.size(), 20u);
  EXPECT_EQ(query.texts[0], L"7");
  EXPECT_EQ(query.texts[8], L"-3");
  EXPECT_EQ(query.texts[9], L"NULL") << "a null first date";
  EXPECT_EQ(query.texts[12], L"'" + GuidOf(0x30).str() + L"'");
  // Month, day, minutes and seconds are written without leading zeros, and quoted, unlike the bare
  // NULL of an unset date.
  EXPECT_EQ(query.texts[17], L"'2024-3-7 12:0:0'") << "the payment date";
  EXPECT_EQ(query.texts[19], L"0");
  Kt::Stream record;
  info.WriteToPacket(record);
  EXPECT_EQ(query.raw, WrittenBytes(record));
}

TEST_F(HouseTest, TheHouseLogGoesToTheContainerOfItsGuid) {
  QdLogContMap logs;
  // A container exists for GUID 0x10 alone. The second write below finds none for 0x11 and must
  // not create one.
  logs.Insert(QdLogCont(1, 1, Kt::GUID(), GuidOf(0x10)));
  SMyHomeLogSource source{L"first", L"second", L"third", 4, 99};
  WriteMyHomeLog(GuidOf(0x10), source, GuidOf(0x20), logs);
  WriteMyHomeLog(GuidOf(0x11), source, GuidOf(0x20), logs);
  const QdLogCont* cont = logs.Find(GuidOf(0x10));
  ASSERT_NE(cont, nullptr);
  const QdLog* log = cont->FindLog(1500, 11);
  ASSERT_NE(log, nullptr);
  std::wstring text;
  ASSERT_TRUE(log->Get(1, text));
  // The second and third texts share one log value, joined by a carriage return.
  EXPECT_EQ(text, L"second\rthird");
  int64_t value = 0;
  ASSERT_TRUE(log->Get(0, value));
  EXPECT_EQ(value, 99);
  ASSERT_TRUE(log->Get(2, text));
  EXPECT_EQ(text, GuidOf(0x20).str());
  EXPECT_EQ(logs.Find(GuidOf(0x11)), nullptr);
}

}  // namespace

namespace {

TEST(HousePartsTest, OnlyTheExteriorPositionsKeepTheirItem) {
  QdMyHome house;
  // Positions 0 to 2 and 21 to 24 are accepted; 3, 20 and 25 probe the edges of the gaps.
  // 0xFFFFFFFF turns into -1 for the getter, which must answer 0 rather than index with it.
  const struct {
    uint32_t part;
    bool kept;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {20, false}, {21, true},
               {22, true}, {23, true}, {24, true}, {25, false}, {0xFFFFFFFFu, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    const int32_t itemNo = 70000000 + static_cast<int32_t>(c.part & 0xFF);
    EXPECT_EQ(house.SetPartItem(c.part, itemNo), c.kept);
    EXPECT_EQ(house.GetPartItem(static_cast<int32_t>(c.part)), c.kept ? itemNo : 0);
  }
  // A later change replaces the item; the other positions keep theirs.
  EXPECT_TRUE(house.SetPartItem(22, 70000541));
  // The neighbour still holds 70000023 from the loop above, so a change reaches its own position
  // and no other.
  EXPECT_EQ(house.GetPartItem(22), 70000541);
  EXPECT_EQ(house.GetPartItem(23), 70000023);
  EXPECT_EQ(QdMyHome().GetPartItem(1), 0);
}

}  // namespace
