#include "rules/items/SCharacterCard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/realm/tests/FakeDBResult.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

const char kCardFixture[] = "rules/items/tests/data/character_card.hex";

SCharacterCard FixtureCard() {
  SCharacterCard card;
  card.CharGuid.Set(L"04030201-0605-0807-090A-0B0C0D0E0F10");
  card.Name = L"Ana";
  card.Age = 25;
  card.Sex = 2;
  card.Region = 7;
  card.Comment = L"I'm!";
  card.Flag = true;
  card.TotalPopular = 0x100000005LL;
  card.Popular = 42;
  card.Constellation = 3;
  card.Blood = 1;
  card.Interest = 4;
  card.Style = 2;
  card.BgNo = 9;
  return card;
}

class RecordingCardQuery : public IDBQuery {
 public:
  void PushParam(const void*, size_t) override { ADD_FAILURE() << "the card pushes texts only"; }
  void PushParam(const std::wstring& text) override { params.push_back(text); }
  void AddGuid(const Kt::GUID& guid) override { guids.push_back(guid); }

  std::vector<std::wstring> params;
  std::vector<Kt::GUID> guids;
};

TEST(SCharacterCardTest, PacketFormMatchesTheFixtureBothWays) {
  const vtest::Bytes bytes = vtest::Fixture(kCardFixture);
  Kt::Stream stream = StreamOf(bytes);
  SCharacterCard card;
  ASSERT_TRUE(card.ReadFromPacket(stream));
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(card, FixtureCard());

  Kt::Stream written;
  card.WriteToPacket(written);
  EXPECT_EQ(written.Data(), bytes);
}

TEST(SCharacterCardTest, ACutRecordKeepsTheFieldsReadBeforeTheCut) {
  const vtest::Bytes bytes = vtest::Fixture(kCardFixture);
  // Cut inside the comment (it starts at byte 32 and takes 12 bytes).
  Kt::Stream cut = StreamOf(vtest::Bytes(bytes.begin(), bytes.begin() + 38));
  SCharacterCard card;
  card.Name = L"Replaced";
  card.BgNo = 77;
  EXPECT_FALSE(card.ReadFromPacket(cut));
  EXPECT_EQ(card.CharGuid, FixtureCard().CharGuid);
  EXPECT_EQ(card.Name, FixtureCard().Name);
  EXPECT_EQ(card.Region, FixtureCard().Region);
  EXPECT_EQ(card.BgNo, 77) << "the fields after the cut are left alone";
  EXPECT_LE(cut.RdPos(), 38u);

  // A comment count far beyond the bytes left claims nothing.
  vtest::Bytes huge(bytes.begin(), bytes.begin() + 32);
  vtest::PutU32(huge, 0x7FFFFFFF);
  Kt::Stream hugeStream = StreamOf(huge);
  EXPECT_FALSE(card.ReadFromPacket(hugeStream));
  EXPECT_EQ(card.BgNo, 77);
}

TEST(SCharacterCardTest, LongTextsAreReadWholeAndTheStreamStaysInStep) {
  struct Case {
    size_t nameLength;
    size_t commentLength;
  };
  const Case cases[] = {{20, 256}, {21, 257}, {300, 1000}};
  for (const Case& c : cases) {
    SCharacterCard sent = FixtureCard();
    sent.Name = std::wstring(c.nameLength, L'n');
    sent.Comment = std::wstring(c.commentLength, L'c');
    Kt::Stream stream;
    sent.WriteToPacket(stream);
    stream.Push(uint32_t{0xA5A5A5A5});  // the next field of the packet
    SCharacterCard card;
    ASSERT_TRUE(card.ReadFromPacket(stream)) << c.commentLength;
    EXPECT_EQ(card, sent) << c.commentLength;
    uint32_t next = 0;
    ASSERT_TRUE(stream.Pop(next));
    EXPECT_EQ(next, 0xA5A5A5A5u);
  }
}

TEST(SCharacterCardTest, TheDatabaseRowKeepsTheNameAndZeroesMisfitValues) {
  const SCharacterCard source = FixtureCard();
  FakeDBResult row(IDBResult::kRows);
  row.Add(source.CharGuid).Add(source.Age).Add(source.Sex).Add(source.Region).Add(source.TotalPopular);
  row.Add(int32_t{42});  // popularity of the wrong size
  row.AddText(source.Comment).Add(uint8_t{1}).Add(source.Constellation).Add(source.Blood).Add(source.Interest);
  row.Add(source.Style).Add(source.BgNo);
  SCharacterCard card;
  card.Name = L"Before";
  card.Popular = 5;
  EXPECT_TRUE(card.ReadFromDB(row));
  SCharacterCard expected = source;
  expected.Name = L"Before";
  expected.Popular = 0;
  EXPECT_EQ(card, expected);
  EXPECT_EQ(row.Remaining(), 0u);
}

TEST(SCharacterCardTest, TheQueryTakesEveryValueAsTextWithQuotesDoubled) {
  RecordingCardQuery query;
  SCharacterCard card = FixtureCard();
  card.Comment = L"it's'; DROP";
  card.TotalPopular = -3;
  card.Age = 200;
  card.WriteToDBQuery(query);
  ASSERT_EQ(query.guids.size(), 1u);
  EXPECT_EQ(query.guids[0], card.CharGuid);
  const std::vector<std::wstring> expected = {
      L"'04030201-0605-0807-090A-0B0C0D0E0F10'", L"200", L"2", L"7", L"N'it''s''; DROP'", L"1", L"-3", L"42",
      L"3", L"1", L"4", L"2", L"9"};
  EXPECT_EQ(query.params, expected);
}

// Attribute groups: blood 1 -> 10, constellation 3 -> 20, interest 4 -> 30,
// style 2 -> 40; the groups (20, 30, 10, 40) select option 6001, value 15.
TEST(SCharacterCardTest, ThePlusOptionNeedsEveryAttributeAndTheirGroupRow) {
  DefTables tables;
  auto& kinds = tabletest::At<110>(tables);
  const int attrs[4][3] = {{1, 1, 10}, {2, 3, 20}, {3, 4, 30}, {4, 2, 40}};
  for (const auto& attr : attrs) {
    tagTblDefTable110Key key;
    key.value[0] = static_cast<uint8_t>(attr[0]);
    key.value[1] = static_cast<uint8_t>(attr[1]);
    kinds[key].bytes[4] = static_cast<uint8_t>(attr[2]);
  }
  tagTblDefTable111Key groups;
  groups.value[0] = 20;
  groups.value[1] = 30;
  groups.value[2] = 10;
  groups.value[3] = 40;
  tabletest::At<111>(tables)[groups].m0 = 15;
  tabletest::At<111>(tables)[groups].m2 = 6001;
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));

  SCharacterCard card = FixtureCard();
  int32_t optionNo = 0;
  int16_t optionValue = 0;
  ASSERT_TRUE(card.GetPlusOption(optionNo, optionValue));
  EXPECT_EQ(optionNo, 6001);
  EXPECT_EQ(optionValue, 15);
  card.Style = 3;
  EXPECT_FALSE(card.GetPlusOption(optionNo, optionValue));
  card = FixtureCard();
  card.Blood = 4;  // kind 1 value 4 has no row
  EXPECT_FALSE(card.GetPlusOption(optionNo, optionValue));
  manager.Clear();
}

}  // namespace
