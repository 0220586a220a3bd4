// The handler records against bytes written out from their wire order.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/text/StreamRecords.h"
#include "base/util/HResult.h"
#include "client/net/records/SClientTryLoginEx.h"
#include "client/net/records/SEffectNotify.h"
#include "client/net/records/SItemLinkList.h"
#include "client/net/records/SOptionalGuid.h"
#include "client/net/records/SPartyListInfo.h"
#include "client/net/records/SPeopleSearchInfo.h"
#include "client/net/records/SResultWithFlag.h"
#include "client/net/records/SSummonPartyAnswer.h"
#include "client/net/records/SSwitchReserveInfo.h"
#include "client/net/records/tagStateChange.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "testing/Fixture.h"

namespace {

// Holds the record alone, without a packet number in front, so read positions in these tests count
// from the record's first byte.
Kt::Stream RecordStream(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

// Takes only the bytes up to the write position, since the stream's storage may be longer than
// what was written.
vtest::Bytes Written(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin(), stream.Data().begin() + stream.WrPos());
}

// The fields add up to 16 + 4 + 4 + 16 + 8 + 8 + 16 = 72 bytes. Each value is different, so two
// fields read in the wrong order show up as a mismatch.
TEST(HandlerRecords, EffectNotifyReadsValueABeforeTheEffectNumber) {
  const vtest::Bytes wire = vtest::HexBytes(R"(
    11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11  # target GUID
    0A 00 00 00                                      # value A (declared after the caster)
    65 00 00 00                                      # effect number 101
    22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22  # caster GUID
    0B 00 00 00  0C 00 00 00                         # values B, C
    0D 00 00 00  0E 00 00 00                         # values D, E
    E8 07 03 00 07 00 09 00 05 00 1E 00 00 00 00 00  # 2024-3-7 9:05:30
  )");
  ASSERT_EQ(wire.size(), 72u);
  Kt::Stream stream = RecordStream(wire);
  SEffectNotify notify;
  ASSERT_TRUE(notify.ReadFromPacket(stream));
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(notify.kKey.kTargetGuid, nettest::FilledGuid(0x11));
  const int32_t effectNo = notify.kKey.iEffectNo;  // packed: read through a copy
  EXPECT_EQ(effectNo, 101);
  EXPECT_EQ(notify.kCasterGuid, nettest::FilledGuid(0x22));
  const int32_t values[] = {notify.iValueA, notify.iValueB, notify.iValueC, static_cast<int32_t>(notify.dwValueD),
                            static_cast<int32_t>(notify.dwValueE)};
  EXPECT_EQ(std::vector<int32_t>(std::begin(values), std::end(values)), (std::vector<int32_t>{10, 11, 12, 13, 14}));
  const Kt::TimeStamp time = notify.kTime;
  // The time is made of 16-bit fields: E8 07 is 2024 and 1E 00 is 30. The text form does not pad
  // with zeros, so minute 5 prints as 5.
  EXPECT_EQ(time.str(), L"2024-3-7 9:5:30");
}

// One byte less than the 72 needed. The refusal must consume nothing and leave the record as
// constructed; a partly read target GUID would hold 0x11 bytes instead of being null.
TEST(HandlerRecords, EffectNotifyCutShortIsRefusedWhole) {
  const vtest::Bytes wire(71, 0x11);
  Kt::Stream stream = RecordStream(wire);
  SEffectNotify notify;
  EXPECT_FALSE(notify.ReadFromPacket(stream));
  EXPECT_EQ(stream.RemainSize(), 71u);
  EXPECT_EQ(notify.kKey.kTargetGuid, Kt::GUID());
}

// Reads a request and writes it back behind an answer byte, so reader and writer must agree on the
// field order. The size is 1 + 16 + 4 + 16 + 2 = 39.
TEST(HandlerRecords, SummonAnswerIsTheAnswerByteAndTheRequestIn39Bytes) {
  const vtest::Bytes request = vtest::HexBytes(R"(
    33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33  # summoner
    07 00 00 00                                      # ground index
    44 44 44 44 44 44 44 44 44 44 44 44 44 44 44 44  # instance GUID
    02 05                                            # item position (kind 2, slot 5)
  )");
  Kt::Stream in = RecordStream(request);
  SSummonPartyMember member;
  member.ReadFromPacket(in);
  EXPECT_EQ(in.RemainSize(), 0u);
  Kt::Stream out;
  SSummonPartyAnswer(1, member).WriteToPacket(out);
  vtest::Bytes expected{0x01};
  expected.insert(expected.end(), request.begin(), request.end());
  EXPECT_EQ(Written(out), expected);
  EXPECT_EQ(Written(out).size(), 39u);
}

TEST(HandlerRecords, OptionalGuidTakesOneByteWhenAbsentAndSeventeenWhenPresent) {
  // The two 55 bytes belong to whatever comes next and must stay unread when the presence byte is
  // 0.
  Kt::Stream absent = RecordStream(vtest::HexBytes("00 55 55"));
  SOptionalGuid none;
  EXPECT_TRUE(none.ReadFromPacket(absent));
  EXPECT_EQ(absent.RdPos(), 1u);
  EXPECT_TRUE(none.kGuid.IsNull());

  vtest::Bytes bytes{0x01};
  nettest::PutGuid(bytes, nettest::FilledGuid(0x55));
  // A byte after the GUID, to show that reading stops at 1 + 16 = 17.
  bytes.push_back(0x99);
  Kt::Stream present = RecordStream(bytes);
  SOptionalGuid some;
  EXPECT_TRUE(some.ReadFromPacket(present));
  EXPECT_EQ(present.RdPos(), 17u);
  EXPECT_EQ(some.kGuid, nettest::FilledGuid(0x55));

  Kt::Stream cut = RecordStream(vtest::HexBytes("01 55"));
  EXPECT_FALSE(SOptionalGuid().ReadFromPacket(cut)) << "presence set, GUID missing";
}

// With its three texts empty, each only a four-byte length, the entry is as short as it can be: 16
// + 16 + 4 + 12 + 8 + 2 + 4 + 1 + 12 = 75. Entries follow one another in a packet, so reading one
// byte too many or too few would shift all that come after.
TEST(HandlerRecords, PartyListEntryReadsExactlyItsOwn75Bytes) {
  const vtest::Bytes entry = vtest::HexBytes(R"(
    01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01  # party GUID
    02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02  # second GUID
    00 00 00 00                                      # leader name (empty)
    03 00 00 00  04 00 00 00  05 00 00 00            # class, level, value
    00 00 00 00  00 00 00 00                         # title, second text (empty)
    06 07                                            # two bytes
    08 00 00 00                                      # option word
    09                                               # third byte
    0A 00 00 00  0B 00 00 00  0C 00 00 00            # three values
    FE FE FE                                         # the next field of the packet
  )");
  Kt::Stream stream = RecordStream(entry);
  SPartyListInfo info;
  info.ReadFromPacket(stream);
  EXPECT_EQ(stream.RdPos(), SPartyListInfo::kMinWireSize);
  EXPECT_EQ(info.dwLevel, 4u);
  EXPECT_EQ(info.byThird, 9);
  EXPECT_EQ(info.adwValues[2], 12u);
}

// The result starts as a failure so that a record never filled cannot pass for success, which is
// 0. The two zero bytes would look like the beginning of a success, but are too few for the
// four-byte result.
TEST(HandlerRecords, ResultWithFlagUnreadIsTheFailureResult) {
  SResultWithFlag result;
  const int32_t unread = result.iResult;  // packed: read through a copy
  EXPECT_EQ(unread, Kt::E_FAIL);
  Kt::Stream cut = RecordStream(vtest::HexBytes("00 00"));
  result.ReadFromPacket(cut);
  const int32_t shortRead = result.iResult;
  EXPECT_EQ(shortRead, Kt::E_FAIL) << "a packet too short keeps the failure";
  EXPECT_EQ(SClientTryLoginEx().byFlag, 1);
}

// The wire form of SSwitchReserveInfo. Most fields are zero filler that only has to have the right
// length; the fields checked later carry distinct values (flag 1, port 0x51, key bytes 0x5A), so a
// wrong length before them is noticed.
vtest::Bytes SwitchReserveBytes() {
  vtest::Bytes bytes;
  nettest::PutText(bytes, u"id");
  nettest::PutText(bytes, u"pw");
  bytes.insert(bytes.end(), 4 + 30 + 30 + 2 + 2 + 8, 0);  // area, versions, realm, channel, patch
  bytes.insert(bytes.end(), 32, 0x21);                      // key pair
  bytes.insert(bytes.end(), {10, 0, 0, 1, 0x50, 0x00});     // address 10.0.0.1:80
  bytes.insert(bytes.end(), 8 + 4, 0);                      // 8-byte block, first value
  bytes.push_back(1);                                       // flag
  bytes.insert(bytes.end(), 4 + 4 + 4, 0);                  // second, third, value
  bytes.insert(bytes.end(), {10, 0, 0, 2, 0x51, 0x00});     // switch address
  nettest::PutGuid(bytes, nettest::FilledGuid(0x5A));       // switch key
  return bytes;
}

// Compares at every byte offset, so the text is found whatever its alignment within the record.
// The loop bound keeps each comparison inside the buffer, and text longer than the buffer is never
// found. The terminator is not part of the search.
bool HoldsWideText(const uint8_t* bytes, size_t size, const std::wstring& text) {
  const size_t length = text.size() * sizeof(wchar_t);
  for (size_t i = 0; i + length <= size; ++i) {
    if (std::memcmp(bytes + i, text.data(), length) == 0) return true;
  }
  return false;
}

TEST(HandlerRecords, SwitchHandOverKeepsThePasswordOutOfTextAndWipesIt) {
  // The record is built in storage owned by the test, so its bytes can still be examined after the
  // destructor has run. The alignment is needed because a plain byte array does not guarantee it.
  alignas(SSwitchReserveInfo) uint8_t storage[sizeof(SSwitchReserveInfo)];
  auto* info = new (storage) SSwitchReserveInfo;
  Kt::Stream stream = RecordStream(SwitchReserveBytes());
  info->ReadFromPacket(stream);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(info->GetPassword(), L"pw");
  EXPECT_EQ(info->kSwitchKey, nettest::FilledGuid(0x5A));
  EXPECT_EQ(info->kSwitchAddress.Port, 0x51);
  EXPECT_EQ(info->byFlag, 1);
  EXPECT_EQ(info->ToString().find(L"pw"), std::wstring::npos) << "never in a text form";
  // Confirms that the search can find the password before its absence is used as proof of wiping.
  // This holds only for text short enough to be stored inside the string object; longer text would
  // be allocated outside the record.
  ASSERT_TRUE(HoldsWideText(storage, sizeof(storage), L"pw")) << "a short password lies in the record itself";
  // Placement new has no matching delete, so the destructor is called by hand, and just once.
  info->~SSwitchReserveInfo();
  EXPECT_FALSE(HoldsWideText(storage, sizeof(storage), L"pw")) << "wiped on destruction";
}

// Counts come from the packet, so each is compared with what the remaining bytes could hold before
// room is made for it. Four bytes remain after the count of FFFFFFFF groups, enough for one group;
// twelve remain after the count of two links, enough for one link.
TEST(HandlerRecords, ItemLinkCountsTheBytesCannotHoldAreRefusedUnallocated) {
  struct Case {
    const char* name;
    const char* hex;
    bool read;
    size_t groups;
  };
  const Case cases[] = {
      {"no groups", "00 00 00 00", true, 0},
      {"one group, one link", "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 7F", true, 1},
      {"groups above bytes / 4", "FF FF FF FF 00 00 00 00", false, 0},
      {"links above bytes / 12", "01 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", false, 0},
  };
  for (const Case& c : cases) {
    Kt::Stream stream = RecordStream(vtest::HexBytes(c.hex));
    SItemLinkList links;
    EXPECT_EQ(links.ReadFromPacket(stream), c.read) << c.name;
    // A refused list must also be empty: in the last case the group count itself was acceptable,
    // yet no half-read group may remain.
    EXPECT_EQ(links.kGroups.size(), c.groups) << c.name;
    if (c.groups == 1) EXPECT_LE(links.kGroups[0].size(), 1u) << c.name;
  }
}

// A person takes at least 16 + 4 + 4 + 4 = 28 bytes, the last four being the length of an empty
// name. Ann's entry takes 34 because of three two-byte letters, so a count of 2, needing at least
// 56, is refused before anyone is added.
TEST(HandlerRecords, PeopleSearchCountIsCheckedAgainst28BytesAPerson) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 2);
  bytes.insert(bytes.end(), 16, 0x31);
  vtest::PutU32(bytes, 5);
  vtest::PutU32(bytes, 60);
  nettest::PutText(bytes, u"Ann");
  Kt::Stream tooShort = RecordStream(bytes);
  std::vector<SPeopleSearchInfo> people;
  EXPECT_FALSE(Kt::PopRecords(tooShort, people)) << "34 bytes cannot hold two people";
  EXPECT_TRUE(people.empty());

  // Lowers the count from 2 to 1 through its low byte; the entry itself is unchanged and now
  // enough.
  bytes[0] = 1;
  Kt::Stream one = RecordStream(bytes);
  ASSERT_TRUE(Kt::PopRecords(one, people));
  ASSERT_EQ(people.size(), 1u);
  EXPECT_EQ(people[0].kName, L"Ann");
  EXPECT_EQ(people[0].iLevel, 60);
}

// Made over memory that held something else, every byte is zero.
TEST(HandlerRecords, AStateChangeIsMadeAllZero) {
  alignas(tagStateChange) unsigned char storage[sizeof(tagStateChange)];
  // A non-zero fill, so that zeros found later must have been written by the construction and were
  // not there by chance.
  std::memset(storage, 0xAB, sizeof storage);
  // Written without parentheses or braces, which would zero a plain struct by themselves; this way
  // the zeros have to come from the type's own initialisation.
  new (storage) tagStateChange;
  // Comparing with 37 zero bytes also pins the size of the record.
  EXPECT_EQ(vtest::Bytes(storage, storage + sizeof storage), vtest::Bytes(37, 0));
}

}  // namespace
