// Game-log records and containers: their packet, their query form, the
// merge rule and the commit to the log servers.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/net/IServerProcess.h"
#include "base/text/Stream.h"
#include "rules/realm/IDBResult.h"
#include "rules/units/QdLog.h"
#include "rules/units/QdLogCont.h"
#include "rules/units/QdLogContMap.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// The digits are chosen so that the packet bytes count upwards. The first three groups are stored
// low byte first, so 04030201 becomes 01 02 03 04, and the three GUIDs run 01 to 10, 11 to 20 and
// 21 to 30 in hex.
const Kt::GUID kLogGuid(L"04030201-0605-0807-090A-0B0C0D0E0F10");
const Kt::GUID kFirstGuid(L"14131211-1615-1817-191A-1B1C1D1E1F20");
const Kt::GUID kSecondGuid(L"24232221-2625-2827-292A-2B2C2D2E2F30");

// A record as built: five zero ints, five zero 64-bit values, no text.
const char kFreshRecordHex[] =
    "00 00 00 00"                      // main and sub type
    "05 00 00 00" "00000000 00000000 00000000 00000000 00000000"
    "05 00 00 00" "0000000000000000 0000000000000000 0000000000000000 0000000000000000 0000000000000000"
    "00 00 00 00";                     // no text

// The count of records comes first, then 76 bytes of the container's own fields, 80 in all. The
// records follow directly, so a test makes a whole packet by appending the hex of one record. An
// empty text is just its length of zero.
const char kContainerHex[] =
    "01 00 00 00"                                        // one record
    "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10"    // log GUID
    "c1 0b e9 03"                                        // type 3009, sub type 1001
    "11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20"    // first GUID
    "21 22 23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f 30"    // second GUID
    "00 00 00 00"                                        // first text
    "07 00 00 00"                                        // number A
    "00 00 00 00"                                        // second text
    "03 00 02 00"                                        // realm 3, channel 2
    "44 33 22 11"                                        // number D
    "05 00 06 00";                                       // numbers B and C

// The container of the fixture, one fresh record in it.
QdLogCont FixtureContainer() {
  // The last four arguments are the numbers B, C, D and E. The 99 of number E has no place in the
  // packet bytes above.
  QdLogCont cont(3009, 1001, kFirstGuid, kSecondGuid, L"", L"", 5, 6, 0x11223344, 99);
  // The log GUID, realm and channel are set by hand so that the bytes are the same on each run and
  // do not depend on an installed server process.
  cont.SetLogGuid(kLogGuid);
  cont.SetNumberA(7);
  cont.SetRealm(3);
  cont.SetChannel(2);
  cont.Add(QdLog());
  return cont;
}

class RecordingLogQuery : public IDBQuery {
 public:
  // ADD_FAILURE marks the test as failed but lets it run on, so the other parameters are still
  // recorded.
  void PushParam(const void*, size_t) override { ADD_FAILURE() << "game logs push texts only"; }
  void PushParam(const std::wstring& text) override { params.push_back(text); }
  void AddGuid(const Kt::GUID&) override { ADD_FAILURE() << "game logs name no key"; }
  std::vector<std::wstring> params;
};

// A server process whose log servers take or refuse what is sent.
class FakeLogServerProcess : public IServerProcess {
 public:
  SERVER_IDENTITY OwnIdentity() const override { return SERVER_IDENTITY{4, 9, 1, 2}; }
  uint16_t RunFlags() const override { return 0; }
  uint32_t NoticeSwitch() const override { return 0; }
  bool SendToServerType(int16_t serverType, const Kt::Stream& packet) override {
    // Recorded before the answer is given, so a refused packet counts as sent too.
    sent.push_back({serverType, WrittenBytes(packet)});
    return attached;
  }
  bool SendToServer(const SERVER_IDENTITY&, const Kt::Stream&) override { return false; }

  struct Sent {
    int16_t type;
    vtest::Bytes bytes;
  };
  bool attached = true;
  std::vector<Sent> sent;
};

class GameLogCommitTest : public ::testing::Test {
 protected:
  // Installed before the test body runs, because containers built there take their realm and
  // channel from the process. TearDown removes it again, so that tests without the fixture find
  // none.
  void SetUp() override { IServerProcess::Install(&process_); }
  void TearDown() override { IServerProcess::Install(nullptr); }
  FakeLogServerProcess process_;
};

TEST(GameLogRecordTest, FreshRecordMatchesItsBytes) {
  Kt::Stream stream;
  QdLog().WriteToPacket(stream);
  EXPECT_EQ(WrittenBytes(stream), vtest::HexBytes(kFreshRecordHex));
  // The types take 4 bytes, the ints 4 + 5 * 4, the 64-bit values 4 + 5 * 8 and the text count 4,
  // together 76.
  EXPECT_EQ(stream.Size(), 76u);
}

TEST(GameLogRecordTest, ValuesReadFromHandMadeBytes) {
  // Each block starts with its own count, and numbers are stored low byte first, so e8 03 is 1000.
  // A text is its slot index, its length in characters and then two bytes for each character.
  Kt::Stream stream = StreamOf(vtest::HexBytes(
      "e8 03 06 00"
      "01 00 00 00" "fe ff ff ff"                                   // one int: -2
      "02 00 00 00" "0807060504030201 0100000000000000"            // two 64-bit values
      "03 00 00 00"                                                 // three texts
      "02 00 00 00" "02 00 00 00 61 00 62 00"                      // 2: "ab"
      "00 00 00 00" "01 00 00 00 7a 00"                            // 0: "z"
      "02 00 00 00" "01 00 00 00 79 00"));                         // 2 again: dropped
  QdLog record;
  ASSERT_TRUE(record.ReadFromPacket(stream));
  EXPECT_EQ(record.MainType(), 1000);
  EXPECT_EQ(record.SubType(), 6);
  int32_t number = 0;
  int64_t wide = 0;
  std::wstring text;
  EXPECT_TRUE(record.Get(0, number));
  EXPECT_EQ(number, -2);
  EXPECT_TRUE(record.Get(0, wide));
  EXPECT_EQ(wide, 0x0102030405060708);
  // For a slot that comes twice in a packet the first text stays, so the later "y" is not seen.
  // Set works the other way round and replaces.
  EXPECT_TRUE(record.Get(2, text));
  EXPECT_EQ(text, L"ab");
  EXPECT_TRUE(record.Get(0, text));
  EXPECT_EQ(text, L"z");
  // Only as many slots as the packet brought.
  RuleLogCapture log;
  // Slot 1 exists in a fresh record, but reading replaced the five ints with the single one of the
  // packet.
  EXPECT_FALSE(record.Get(1, number));
  EXPECT_TRUE(log.Saw(L"int Index error =1, OrderMainType = 1000, OrderSubType = 6"));
}

TEST(GameLogRecordTest, CountsBeyondTheBytesLeaveTheValuesEmpty) {
  // The count 0x40000000 would need 4 GiB of ints. It is held against the bytes left, and the read
  // still succeeds with the types taken and no int slot, so that even index 0 fails below.
  Kt::Stream stream = StreamOf(vtest::HexBytes(
      "01 00 02 00"
      "00 00 00 40"                // a billion ints: refused
      "ff ff ff ff"));
  QdLog record;
  ASSERT_TRUE(record.ReadFromPacket(stream));
  int32_t number = 0;
  EXPECT_FALSE(record.Get(0, number));
}

TEST(GameLogRecordTest, IndicesOutsideTheSlotsAreRefusedAndLogged) {
  struct Case {
    int32_t index;
    bool stored;
    const wchar_t* error;
  };
  // Index 4 is the last of the five slots. The log prints the index as unsigned, so -1 shows as
  // 4294967295.
  const Case cases[] = {
      {4, true, nullptr},
      {5, false, L"[QdLog::Set]-["},
      {-1, false, L"int Index error =4294967295, OrderMainType = 7, OrderSubType = 8"},
  };
  for (const Case& c : cases) {
    QdLog record(7, 8);
    RuleLogCapture log;
    record.Set(c.index, int32_t{42});
    int32_t read = 0;
    EXPECT_EQ(record.Get(c.index, read), c.stored) << c.index;
    // A refused Get leaves the output alone, so read still has its starting 0.
    EXPECT_EQ(read, c.stored ? 42 : 0) << c.index;
    if (c.error != nullptr) EXPECT_TRUE(log.Saw(c.error)) << c.index;
  }
}

TEST(GameLogRecordTest, TextsTakeIndicesZeroToThree) {
  QdLog record(1, 2);
  RuleLogCapture log;
  record.Set(3, std::wstring(L"three"));
  record.Set(2, std::wstring(L"first"));
  record.Set(2, std::wstring(L"second"));
  // Texts have four slots where the numbers have five, so index 4 is valid for a number and
  // refused here.
  record.Set(4, std::wstring(L"four"));
  EXPECT_TRUE(log.Saw(L"std::wstring Index error =4, OrderMainType = 1, OrderSubType = 2"));
  std::wstring text;
  EXPECT_TRUE(record.Get(2, text));
  EXPECT_EQ(text, L"second");
  // Slot 1 is in range but was never set. For texts that is a failed read too, which is logged and
  // keeps the previous content of the output.
  EXPECT_FALSE(record.Get(1, text));
  EXPECT_EQ(text, L"second");
  EXPECT_TRUE(log.Saw(L"[QdLog::Get]-["));
}

TEST(GameLogContainerTest, ContainerMatchesItsBytesBothWays) {
  const vtest::Bytes expected = vtest::HexBytes(std::string(kContainerHex) + kFreshRecordHex);
  Kt::Stream written;
  FixtureContainer().WriteToPacket(written);
  EXPECT_EQ(WrittenBytes(written), expected);
  EXPECT_EQ(expected.size(), 156u);

  Kt::Stream stream = StreamOf(expected);
  QdLogCont read;
  ASSERT_TRUE(read.ReadFromPacket(stream));
  // Nothing may be left over: the reader has to consume exactly the bytes the writer produced, or
  // whatever follows in a stream would be misread.
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(read.LogGuid(), kLogGuid);
  EXPECT_EQ(read.LogType(), 3009);
  EXPECT_EQ(read.LogSubType(), 1001);
  EXPECT_EQ(read.FirstGuid(), kFirstGuid);
  EXPECT_EQ(read.SecondGuid(), kSecondGuid);
  EXPECT_EQ(read.NumberA(), 7);
  EXPECT_EQ(read.Realm(), 3);
  EXPECT_EQ(read.Channel(), 2);
  EXPECT_EQ(read.NumberB(), 5);
  EXPECT_EQ(read.NumberC(), 6);
  EXPECT_EQ(read.NumberD(), 0x11223344);
  EXPECT_EQ(read.GetLogCount(), 1u);
}

TEST(GameLogContainerTest, TextsAndRecordsSurviveARoundTrip) {
  // The negative numbers check that signs survive the packet. The closing 4 is number E, which the
  // reading side does not get back.
  QdLogCont cont(3009, 1002, kFirstGuid, kSecondGuid, L"from", L"to", -1, -2, -3, 4);
  QdLog record(1300, 6);
  record.Set(1, std::wstring(L"it's"));
  record.Set(4, int64_t{-5});
  cont.Add(record);
  cont.Add(QdLog(9, 9));
  Kt::Stream stream;
  cont.WriteToPacket(stream);
  QdLogCont read;
  ASSERT_TRUE(read.ReadFromPacket(stream));
  EXPECT_EQ(read.FirstText(), L"from");
  EXPECT_EQ(read.SecondText(), L"to");
  EXPECT_EQ(read.NumberD(), -3);
  EXPECT_EQ(read.NumberE(), 0);  // never written
  ASSERT_EQ(read.GetLogCount(), 2u);
  std::wstring text;
  int64_t wide = 0;
  EXPECT_TRUE(read.GetLog(0)->Get(1, text));
  EXPECT_EQ(text, L"it's");
  EXPECT_TRUE(read.GetLog(0)->Get(4, wide));
  EXPECT_EQ(wide, -5);
  EXPECT_EQ(read.GetLog(1)->MainType(), 9);
  // An index past the end or below zero gives null, so callers have to test the pointer.
  EXPECT_EQ(read.GetLog(2), nullptr);
  EXPECT_EQ(read.GetLog(-1), nullptr);
}

TEST(GameLogContainerTest, EmptyPacketAndUnfittingCountsChangeNothing) {
  QdLogCont held = FixtureContainer();
  Kt::Stream empty = StreamOf(vtest::HexBytes("00 00 00 00"));
  // A count of zero ends the read at once: it succeeds although no fields follow, and the held
  // container keeps its type 3009.
  EXPECT_TRUE(held.ReadFromPacket(empty));
  EXPECT_EQ(held.LogType(), 3009);

  // A count of records that the bytes left cannot hold at 16 bytes each.
  vtest::Bytes huge = vtest::HexBytes(kContainerHex);
  // Changing the first and last byte of the count turns 1 into 0x0F0000FF, about 251 million
  // records.
  huge[0] = 0xff;
  huge[3] = 0x0f;
  vtest::Bytes oneRecordShort = vtest::HexBytes(kContainerHex);
  // Two records are claimed but one follows. Its 76 bytes would be enough for two at 16 bytes
  // each, so the size check alone lets this through; the second record then finds no bytes left.
  oneRecordShort[0] = 2;
  for (const vtest::Bytes& bytes : {huge, oneRecordShort}) {
    vtest::Bytes withRecord = bytes;
    const vtest::Bytes record = vtest::HexBytes(kFreshRecordHex);
    withRecord.insert(withRecord.end(), record.begin(), record.end());
    Kt::Stream stream = StreamOf(withRecord);
    QdLogCont read(1, 2);
    EXPECT_FALSE(read.ReadFromPacket(stream));
    // A failed read changes nothing: the types given at construction stay, and the first record,
    // although whole, is not kept.
    EXPECT_EQ(read.LogType(), 1);
    EXPECT_EQ(read.GetLogCount(), 0u);
  }
}

TEST(GameLogContainerTest, APacketCutShortIsRefusedUntilItsRecordHasItsTypes) {
  // The same length as the fixture packet, but with types and ints that are not zero, so that a
  // value really read can be told from a default one.
  const vtest::Bytes whole = vtest::HexBytes(std::string(kContainerHex) +
                                             "14 05 06 00"  // main type 1300, sub type 6
                                             "05 00 00 00" "01000000 02000000 03000000 04000000 05000000"
                                             "05 00 00 00" "0000000000000000 0000000000000000 0000000000000000"
                                             "0000000000000000 0000000000000000"
                                             "00 00 00 00");
  ASSERT_EQ(whole.size(), 156u);
  RuleLogCapture log;
  // Tries each length from 0 to 155 bytes, so each field is cut at each of its bytes once.
  for (size_t kept = 0; kept < whole.size(); ++kept) {
    Kt::Stream stream = StreamOf(vtest::Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(kept)));
    QdLogCont read(1, 2);
    const bool taken = read.ReadFromPacket(stream);
    // The container's own fields take 80 bytes; then 16 for the one record.
    EXPECT_EQ(taken, kept >= 96) << kept;
    if (!taken) {
      EXPECT_EQ(read.LogType(), 1) << kept;
      EXPECT_EQ(read.GetLogCount(), 0u) << kept;
      continue;
    }
    // With 96 to 107 bytes the container is taken although the int block of its record is cut: the
    // types are right and the fifth int is missing. From 80 + 28 = 108 bytes on the ints are
    // whole, even while the values after them are still cut.
    ASSERT_EQ(read.GetLogCount(), 1u) << kept;
    EXPECT_EQ(read.GetLog(0)->MainType(), 1300) << kept;
    int32_t fifth = 0;
    // The five ints end 28 bytes into the record.
    EXPECT_EQ(read.GetLog(0)->Get(4, fifth), kept >= 108) << kept;
  }
}

TEST(GameLogContainerTest, QueryParametersInTheirOrder) {
  QdLogCont cont = FixtureContainer();
  RecordingLogQuery own;
  EXPECT_TRUE(cont.WriteToQuery(own));
  // The order differs from the packet: after the two texts come the channel, number D (0x11223344
  // is 287454020), then B and C. Number A, the realm and number E are not pushed. GUIDs and texts
  // arrive as finished SQL literals with their quotes.
  const std::vector<std::wstring> ownParams = {
      L"'04030201-0605-0807-090A-0B0C0D0E0F10'", L"3009", L"1001", L"'14131211-1615-1817-191A-1B1C1D1E1F20'",
      L"'24232221-2625-2827-292A-2B2C2D2E2F30'", L"N''", L"N''", L"2", L"287454020", L"5", L"6"};
  EXPECT_EQ(own.params, ownParams);

  QdLog record(1300, 4);
  record.Set(1, int32_t{11});
  record.Set(2, int64_t{22});
  record.Set(3, std::wstring(L"it's"));
  cont.Add(record);
  RecordingLogQuery log;
  // The fixture already holds a fresh record at index 0, so the new one is index 1 and index 2 is
  // past the end. The refusal comes before anything is pushed, which keeps the query usable.
  EXPECT_FALSE(cont.WriteLogToQuery(2, log));
  EXPECT_TRUE(log.params.empty());
  EXPECT_TRUE(cont.WriteLogToQuery(1, log));
  // The container's log GUID leads and ties the row to its container. Then come the two types,
  // five ints, five 64-bit values and four texts, 17 in all. A text never set becomes NULL, not an
  // empty literal, and a quote inside a text is doubled.
  const std::vector<std::wstring> logParams = {
      L"'04030201-0605-0807-090A-0B0C0D0E0F10'", L"1300", L"4", L"0", L"11", L"0", L"0", L"0",
      L"0", L"0", L"22", L"0", L"0", L"NULL", L"NULL", L"NULL", L"N'it''s'"};
  EXPECT_EQ(log.params, logParams);
}

TEST(GameLogContainerTest, WithoutAServerProcessNothingIsSent) {
  QdLogCont cont(3009, 1, kFirstGuid, kSecondGuid);
  EXPECT_EQ(cont.Realm(), 0);
  // With a record in place, the missing process is what makes the commit fail, not an empty
  // container.
  cont.Add(QdLog(1, 1));
  EXPECT_FALSE(cont.Commit());
}

TEST_F(GameLogCommitTest, CommitSendsOnePacketToTheLogServers) {
  QdLogCont cont(3009, 1, kFirstGuid, kSecondGuid);
  EXPECT_EQ(cont.Realm(), 4);
  EXPECT_EQ(cont.Channel(), 9);
  EXPECT_FALSE(cont.Commit());  // no record
  cont.Add(QdLog(1, 1));
  EXPECT_TRUE(cont.Commit());
  ASSERT_EQ(process_.sent.size(), 1u);
  EXPECT_EQ(process_.sent[0].type, 10);
  // The packet number 63005 is 0xF61D and leads the bytes as 1d f6. The container's own bytes
  // follow, and writing them again gives the same result because a commit leaves the container as
  // it was.
  Kt::Stream expected(63005);
  cont.WriteToPacket(expected);
  EXPECT_EQ(process_.sent[0].bytes, WrittenBytes(expected));
  EXPECT_EQ(vtest::Bytes(process_.sent[0].bytes.begin(), process_.sent[0].bytes.begin() + 2),
            vtest::HexBytes("1d f6"));

  process_.attached = false;
  EXPECT_FALSE(cont.Commit());
  // Log type 0 stops the commit before the process is asked. The count of two below is the
  // accepted packet and the refused one; a third would mean that this commit was sent.
  cont.SetLogType(0);
  EXPECT_FALSE(cont.Commit());
  EXPECT_EQ(process_.sent.size(), 2u);
}

TEST_F(GameLogCommitTest, CommitAllCommitsEveryContainerInKeyOrder) {
  QdLogContMap map;
  // Inserted with the larger key first, so sorted keys at the end come from the map and not from
  // the order of insertion. The key of a container is its second GUID.
  for (const Kt::GUID& key : {kSecondGuid, kFirstGuid}) {
    QdLogCont cont(3009, 1, Kt::GUID(), key);
    cont.Add(QdLog(1, 1));
    ASSERT_TRUE(map.Insert(cont));
  }
  map.Insert(QdLogCont(3009, 1, Kt::GUID(), kLogGuid));  // no record: not sent
  map.CommitAll();
  ASSERT_EQ(process_.sent.size(), 2u);
  std::vector<Kt::GUID> keys;
  // Committing does not empty the map: all three containers are still there, including the one
  // that was not sent.
  map.CollectKeys(keys);
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST(GameLogMapTest, MergeKeepsTheHeldHeadAndTakesTheGivenTail) {
  QdLog held(1000, 6);
  QdLog given(1000, 1);
  // The held record gets 1 to 5 and the given one 10 to 50, so each merged value shows which
  // record it came from.
  for (int32_t i = 0; i < 5; ++i) {
    held.Set(i, int64_t{i + 1});
    given.Set(i, int64_t{(i + 1) * 10});
  }
  // Set on the held record alone, to show that the merge does not keep its ints: slot 0 reads 0
  // afterwards.
  held.Set(0, int32_t{77});
  QdLogContMap map;
  map.Insert(QdLogCont(1, 0, Kt::GUID(), kSecondGuid));
  ASSERT_TRUE(map.AddLog(kSecondGuid, held));
  // The sub types 6 and 1 differ, yet the records merge because both have main type 1000. The
  // count stays at one, and the held sub type stays.
  ASSERT_TRUE(map.AddLogMerged(kSecondGuid, given));
  const QdLogCont* cont = map.Find(kSecondGuid);
  ASSERT_EQ(cont->GetLogCount(), 1u);
  const QdLog* merged = cont->GetLog(0);
  EXPECT_EQ(merged->SubType(), 6);
  std::vector<int64_t> values;
  for (int32_t i = 0; i < 5; ++i) {
    int64_t value = 0;
    merged->Get(i, value);
    values.push_back(value);
  }
  // Slots 0 to 2 come from the held record, slots 3 and 4 from the given one.
  EXPECT_EQ(values, (std::vector<int64_t>{1, 2, 3, 40, 50}));
  int32_t number = -1;
  EXPECT_TRUE(merged->Get(0, number));
  EXPECT_EQ(number, 0);

  // Nothing to merge with: appended as given.
  QdLogContMap plain;
  plain.Insert(QdLogCont(1, 0, Kt::GUID(), kSecondGuid));
  ASSERT_TRUE(plain.AddLogMerged(kSecondGuid, held));
  // The sub type equals the held one but main type 999 does not match 1000, so this becomes a
  // second record.
  ASSERT_TRUE(plain.AddLogMerged(kSecondGuid, QdLog(999, 6)));
  EXPECT_EQ(plain.Find(kSecondGuid)->GetLogCount(), 2u);
  // No container has this key. The call fails and does not create one.
  EXPECT_FALSE(plain.AddLogMerged(kFirstGuid, held));
}

TEST(GameLogMapTest, InsertKeepsTheFirstAndLogsGoOnlyWhereAContainerIs) {
  QdLogContMap map;
  EXPECT_TRUE(map.Insert(QdLogCont(1, 0, Kt::GUID(), kSecondGuid)));
  // The second container with the same key is dropped whole; the type 1 read next shows that the
  // first was not overwritten.
  EXPECT_FALSE(map.Insert(QdLogCont(2, 0, Kt::GUID(), kSecondGuid)));
  EXPECT_EQ(map.Find(kSecondGuid)->LogType(), 1);
  EXPECT_FALSE(map.AddLog(kFirstGuid, QdLog(1, 1)));
  EXPECT_EQ(map.Find(kFirstGuid), nullptr);

  QdLogContMap other;
  other.Insert(QdLogCont(5, 0, Kt::GUID(), kSecondGuid));
  other.Insert(QdLogCont(5, 0, Kt::GUID(), kFirstGuid));
  other.AddLog(kSecondGuid, QdLog(1, 1));
  other.AddLog(kSecondGuid, QdLog(1, 2));
  // This container exists in the source map alone, so its record is passed over when the logs are
  // added, and no container is made for it.
  other.AddLog(kFirstGuid, QdLog(1, 3));
  map.AddLogsFrom(other);
  // Both records are appended in their order, so sub type 2 ends up at index 1.
  ASSERT_EQ(map.Find(kSecondGuid)->GetLogCount(), 2u);
  EXPECT_EQ(map.Find(kSecondGuid)->GetLog(1)->SubType(), 2);
  EXPECT_EQ(map.Find(kFirstGuid), nullptr);
  // Each map has a GUID of its own, and taking over logs from another map does not take over its
  // GUID.
  EXPECT_NE(map.Guid(), other.Guid());
}

}  // namespace
