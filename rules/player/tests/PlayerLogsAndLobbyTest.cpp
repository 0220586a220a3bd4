/*
 * Checks what the game logs record about chat, player events, numbers and items, then the list of
 * lobby user changes, the choice of a PvP ground and the extra player record. The log tests run
 * against LogServers, which keeps the raw packets and reads them back as containers in sending
 * order. Other log helpers fill a QdLogContMap directly, where the owner's guid decides which
 * container receives the entry. The lobby and record tests compare exact bytes, so a change of
 * field order or width shows up there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rules/items/ItemGameLog.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/player/PlayerGameLog.h"
#include "rules/player/PvPLobbyUser.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "testing/ServiceRegionScope.h"

namespace {

using playertest::GuidOf;
using playertest::PlayerTest;

// A server process whose log servers take everything, kept by type.
class LogServers : public playertest::RecordingServerProcess {
 public:
  // Returning true reports delivery. The server type is ignored, so a test sees the packets for
  // every type in one list.
  bool SendToServerType(int16_t, const Kt::Stream& packet) override {
    logs.push_back(WrittenBytes(packet));
    return true;
  }
  // The containers sent, read back.
  std::vector<QdLogCont> Containers() const {
    std::vector<QdLogCont> read;
    for (const vtest::Bytes& bytes : logs) {
      // Each packet starts with a 16-bit type that is not part of the container; it must be taken
      // off first or the container would be read two bytes out of place.
      Kt::Stream stream = StreamOf(bytes);
      uint16_t type = 0;
      stream.Pop(type);
      QdLogCont cont;
      cont.ReadFromPacket(stream);
      read.push_back(cont);
    }
    return read;
  }
  std::vector<vtest::Bytes> logs;
};

SUserInfo UserOf(const std::wstring& name, uint8_t first) {
  SUserInfo user;
  user.kName = name;
  // The two guids differ by 0x10, so a log that names the wrong one is noticed: user 2 has member
  // guid 0x02 and character guid 0x12.
  user.kMemberGuid = GuidOf(first);
  user.kCharGuid = GuidOf(static_cast<uint8_t>(first + 0x10));
  user.iValue = 7;
  user.sLevel = 12;
  // The high word is set on purpose, so that a log keeping only the low 16 bits shows 3 and not
  // 0x10003.
  user.iClass = 0x10003;
  user.kPlace.iIndex = 900;
  user.sChannel = 4;
  return user;
}

class PlayerLogTest : public PlayerTest {
 protected:
  LogServers servers;
};

TEST_F(PlayerLogTest, ChatSubTypesBelongToTheirOverload) {
  RuleLogCapture log;
  QdPlayer player;
  player.SetID(GuidOf(0x40));
  player.SetName(L"Ann");
  // Of these six calls the first, fifth and sixth are sent. The second and third use a sub type
  // that their overload does not take and are reported in the rule log. The fourth is dropped
  // because 1001 needs a receiver with a name, while 1002 in the sixth does without one.
  QdChatLogUtil::Log(1005, &player, L"hello", 3);
  QdChatLogUtil::Log(1011, &player, L"hello", 3);
  QdChatLogUtil::Log(1005, UserOf(L"a", 1), UserOf(L"b", 2), L"x");
  QdChatLogUtil::Log(1001, UserOf(L"a", 1), UserOf(L"", 2), L"x");
  QdChatLogUtil::Log(1001, UserOf(L"a", 1), UserOf(L"bo", 2), L"hi");
  QdChatLogUtil::Log(1002, UserOf(L"a", 1), UserOf(L"", 2), L"one");
  EXPECT_TRUE(log.Saw(L"[QdChatLogUtil::Log]-[227] ELogSubType[1011] is invalid no"));
  EXPECT_TRUE(log.Saw(L"[QdChatLogUtil::Log]-[182] ELogSubType[1005] is invalid no"));
  const std::vector<QdLogCont> sent = servers.Containers();
  ASSERT_EQ(sent.size(), 3u) << "1005 of the player, 1001 with a whole receiver, 1002";
  EXPECT_EQ(sent[0].LogSubType(), 1005);
  EXPECT_EQ(sent[0].SecondGuid(), GuidOf(0x40));
  EXPECT_EQ(sent[0].NumberD(), 3);
  std::wstring text;
  ASSERT_TRUE(sent[1].GetLog(0)->Get(0, text));
  EXPECT_EQ(text, L"bo");
  ASSERT_TRUE(sent[1].GetLog(0)->Get(3, text));
  EXPECT_EQ(text, GuidOf(0x12).str());
  EXPECT_EQ(sent[1].Channel(), 4);
  EXPECT_EQ(sent[1].NumberA(), 7);
  EXPECT_EQ(sent[1].NumberB(), 3) << "the low 16 bits of the class";
  EXPECT_EQ(sent[1].NumberD(), 900) << "the place's number";
  EXPECT_EQ(sent[2].LogSubType(), 1002);
}

TEST_F(PlayerLogTest, SomeRegionsLogNoChat) {
  // The region must be set before the first Log call and holds until the scope ends. Here a call
  // has to stop before the sub type is judged, so neither a packet nor an invalid-number line may
  // appear.
  vtest::ServiceRegionScope region("AMERICA");  // region 6
  RuleLogCapture log;
  QdChatLogUtil::Log(1011, UserOf(L"a", 1), UserOf(L"b", 2), L"x");
  QdChatLogUtil::Log(999, UserOf(L"a", 1), UserOf(L"b", 2), L"x");
  EXPECT_TRUE(servers.logs.empty());
  EXPECT_FALSE(log.Saw(L"is invalid no"));
}

TEST_F(PlayerLogTest, PlayerEventsCarryThePositionAndTheChange) {
  QdPlayer player;
  player.SetPos(POINT3(1.5f, -2.0f, 0.25f));
  player.SetAbil(3, 2, false, false);
  SIndexGuid place;
  place.Set(500, GuidOf(0x60));
  // The last two numbers are logged as first minus second: 1000 - 1500 gives -500.
  LogPlayerEvent64(&player, 9, place, L"why", GuidOf(0x61), 1000, 1500);
  // A null player is accepted and logs nothing, which is why one container is expected.
  LogPlayerEvent(nullptr, 9, place, L"why", GuidOf(0x61));
  const std::vector<QdLogCont> sent = servers.Containers();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].LogType(), 2100);
  EXPECT_EQ(sent[0].NumberD(), 500);
  const QdLog* log = sent[0].FindLog(900, 8);
  ASSERT_NE(log, nullptr);
  std::wstring text;
  ASSERT_TRUE(log->Get(1, text));
  EXPECT_EQ(text, L"1.5000, -2.0000, 0.2500");
  // Values are indexed separately by type: index 2 is the change when read as 64-bit and ability 3
  // when read as 32-bit. The overload picked by the variable's type decides which is meant.
  int64_t delta = 0;
  ASSERT_TRUE(log->Get(2, delta));
  EXPECT_EQ(delta, -500);
  int32_t abil3 = 0;
  ASSERT_TRUE(log->Get(2, abil3));
  EXPECT_EQ(abil3, 2);
}

TEST_F(PlayerLogTest, NumberLogsGoToTheContainerOfTheirKey) {
  QdLogContMap logs;
  logs.Insert(QdLogCont(1, 1, Kt::GUID(), GuidOf(0x10)));
  // The last argument is a value to leave out, not a count: from {3, 5, 3} only the 5 remains, and
  // it becomes number 0.
  AddIntLogs(logs, 7, GuidOf(0x10), {3, 5, 3}, 3);
  // Leaving number 1 free shifts the later values up by one, so the fourth value is found at index
  // 4.
  AddIntLog4Skip1(logs, 8, GuidOf(0x10), 1, 2, 3, 4);
  // No container was inserted for this guid, and the entry must not end up in the one of 0x10,
  // whose count stays 2.
  AddIntLog(logs, 9, GuidOf(0x11), 1);
  const QdLogCont* cont = logs.Find(GuidOf(0x10));
  ASSERT_EQ(cont->GetLogCount(), 2u);
  int32_t value = 0;
  ASSERT_TRUE(cont->GetLog(0)->Get(0, value));
  EXPECT_EQ(value, 5);
  EXPECT_EQ(cont->GetLog(1)->SubType(), 8);
  ASSERT_TRUE(cont->GetLog(1)->Get(1, value));
  EXPECT_EQ(value, 0) << "number 1 is skipped";
  ASSERT_TRUE(cont->GetLog(1)->Get(4, value));
  EXPECT_EQ(value, 4);
}

TEST_F(PlayerLogTest, ItemLogsNameTheItemAndItsPlace) {
  QdLogContMap logs;
  logs.Insert(QdLogCont(1, 1, Kt::GUID(), GuidOf(0x10)));
  QdBase_Item item;
  item.SetItemNo(300);
  item.SetCount(4);
  item.EnchantInfo().SetPlusLevel(2);
  // A place is logged as container times 10000 plus slot, so (2, 7) becomes 20007 and (3, 1)
  // becomes 30001. The first wrapper supplies the item fields, the second only its place here.
  const QdItemWrapper put(item, SItemPos(2, 7));
  const QdItemWrapper held(item, SItemPos(3, 1));
  AddItemModifyLog(GuidOf(0x10), logs, put, held);
  const QdLog* log = logs.Find(GuidOf(0x10))->FindLog(1300, 6);
  ASSERT_NE(log, nullptr);
  int32_t number = 0;
  ASSERT_TRUE(log->Get(4, number));
  EXPECT_EQ(number, 20007);
  ASSERT_TRUE(log->Get(3, number));
  EXPECT_EQ(number, 30001) << "the place of the item that was there";
  ASSERT_TRUE(log->Get(0, number));
  EXPECT_EQ(number, 300);
  int64_t word = 0;
  ASSERT_TRUE(log->Get(1, word));
  EXPECT_EQ(static_cast<uint64_t>(word), item.EnchantInfo().Word1());
  std::wstring guid;
  ASSERT_TRUE(log->Get(2, guid));
  EXPECT_EQ(guid, item.Guid().str());
  // The two owner texts differ for the same bits: the long form has a name for 0x30000, the short
  // form falls back to unknown.
  EXPECT_EQ(GetItemOwnerText(0x30000), L"ItemOwner=sequence");
  EXPECT_EQ(GetItemOwnerTextShort(0x30000), L"ItemOwner=unknown");
  EXPECT_EQ(GetPublicText(0x3000000), L"Private");
}

SPvPLobbyUser LobbyUserOf(uint8_t first, int32_t value) {
  SPvPLobbyUser user;
  user.kGuid = GuidOf(first);
  // The value tells the first addition from the second once both share a guid.
  user.iAbil65500 = value;
  return user;
}

TEST(PvPLobbyUserChanges, AdditionsAndRemovalsCancel) {
  // Both additions concern the same guid. 1 and 2 cancel in either order and leave no entry. 1
  // followed by 4 stays kind 1 but takes the newer user data, value 2. In the other pairs the
  // later kind replaces the earlier one.
  const struct {
    uint8_t first;
    uint8_t second;
    size_t left;
    uint8_t kind;
    int32_t value;
  } cases[] = {{1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}, {1, 4, 1, 1, 2}, {4, 8, 1, 8, 2}, {8, 2, 1, 2, 2}};
  for (const auto& c : cases) {
    QdPvPLobbyUserChanges changes;
    EXPECT_TRUE(changes.Add(LobbyUserOf(1, 1), c.first));
    EXPECT_TRUE(changes.Add(LobbyUserOf(1, 2), c.second));
    ASSERT_EQ(changes.GetChanges().size(), c.left) << int{c.first} << " then " << int{c.second};
    // With nothing left there is no first element to look at.
    if (c.left == 0) continue;
    EXPECT_EQ(changes.GetChanges().begin()->second.byKind, c.kind);
    EXPECT_EQ(changes.GetChanges().begin()->second.kUser.iAbil65500, c.value);
  }
}

TEST(PvPLobbyUserChanges, TheListMatchesItsBytes) {
  QdPvPLobbyUserChanges empty;
  Kt::Stream none;
  // An empty list still writes its count of 0; the false result is how a caller learns that there
  // is nothing to send.
  EXPECT_FALSE(empty.WriteToPacket(none));
  EXPECT_EQ(WrittenBytes(none), vtest::HexBytes("00 00 00 00"));

  QdPvPLobbyUserChanges changes;
  SPvPLobbyUser user = LobbyUserOf(1, 65);
  user.wLevel = 10;
  user.iClass = 3;
  user.kName = L"Jo";
  user.kGuildGuid = GuidOf(0x30);
  user.kReport.aiCounters[10] = 7;
  // Kind 1 carries the whole user, while kinds 2 and 16 write just the kind and the guid, as the
  // expected bytes show.
  changes.Add(user, 1);
  changes.Add(LobbyUserOf(0x20, 0), 2);
  changes.Add(LobbyUserOf(0x40, 0), 16);
  QdPvPLobbyUserChanges merged;
  merged.Merge(changes);
  Kt::Stream stream;
  EXPECT_TRUE(merged.WriteToPacket(stream));
  vtest::Bytes report(48, 0);
  // Counter 10 sits after 4 leading bytes and ten 4-byte counters, at offset 44, in the last four
  // of the 48 bytes.
  report[4 + 40] = 7;
  EXPECT_EQ(WrittenBytes(stream),
            playertest::JoinBytes({vtest::HexBytes("03 00 00 00  01  41 00 00 00"), playertest::GuidBytes(GuidOf(1)),
                                   vtest::HexBytes("0A 00  03 00 00 00  02 00 00 00 4A 00 6F 00"),
                                   playertest::GuidBytes(GuidOf(0x30)), report, vtest::HexBytes("02"),
                                   playertest::GuidBytes(GuidOf(0x20)), vtest::HexBytes("10")}));
}

TEST(PvPGrounds, PicksFromTheFirstMatchingType) {
  CONT_PVP_GROUND grounds;
  // Types match by shared bits. 0x4 has none in common with 0x2 but does with 0x6, giving 20. 0x2
  // fits both, and the first entry wins, where the scripted draw 2 picks index 2, the 12. A result
  // of 0 means no ground.
  grounds[0x2][1] = {10, 11, 12};
  grounds[0x6][1] = {20};
  ScriptedRandom draws{2};
  EXPECT_EQ(PickRandomPvPGround(&grounds, 0x4, 1), 20);
  EXPECT_EQ(PickRandomPvPGround(&grounds, 0x2, 1), 12);
  EXPECT_EQ(PickRandomPvPGround(&grounds, 0x8, 1), 0) << "no type matches";
  EXPECT_EQ(PickRandomPvPGround(&grounds, 0x2, 5), 0) << "no list under the key";
  EXPECT_EQ(PickRandomPvPGround(nullptr, 0x2, 1), 0);
  EXPECT_TRUE(IsNegative(-1));
}

TEST_F(PlayerLogTest, ThePlayerExtraRecordRoundTrips) {
  QdPlayer player;
  player.SetRandomSeed(99);
  // Each axis is one signed byte, lowest first: 01, FE for -2, and 03, the same order the record
  // shows.
  player.SetFrontDirection(0x03FE01);  // the facing (1, -2, 3)
  // The value needs more than 32 bits, so a narrowed field would not survive the round trip.
  player.SetAbil64(513, 0x123456789LL, false, false);
  player.SetExtraByte3(3);
  player.SetExtraInt64B(-8);
  player.SetExtraWordB(11);
  player.SetExtraWordC(12);
  player.aiCounters[2] = 5;
  Kt::Stream stream;
  WritePlayerExtra(player, stream);
  const vtest::Bytes bytes = WrittenBytes(stream);
  EXPECT_EQ(vtest::Bytes(bytes.begin(), bytes.begin() + 8), vtest::HexBytes("63 00 00 00  01 FE 03 00"));
  QdPlayer read;
  ReadPlayerExtra(read, stream);
  EXPECT_EQ(read.GetRandomSeed(), 99u);
  EXPECT_EQ(read.GetFrontDirection(), 0x03FE01);
  EXPECT_EQ(read.GetAbil64(513), 0x123456789LL);
  EXPECT_EQ(read.GetExtraByte3(), 3);
  EXPECT_EQ(read.GetExtraInt64B(), -8);
  EXPECT_EQ(read.GetExtraWordC(), 12);
  EXPECT_EQ(read.GetCount(2, false), 5);
  // Cut in the last value: that one keeps what the player held, every
  // value before it is read.
  QdPlayer cutRead;
  // 77 differs from both the written 12 and a cleared 0, so an untouched value can be told from
  // either.
  cutRead.SetExtraWordC(77);
  Kt::Stream cut = StreamOf(vtest::Bytes(bytes.begin(), bytes.end() - 1));
  ReadPlayerExtra(cutRead, cut);
  EXPECT_EQ(cutRead.GetExtraWordC(), 77);
  EXPECT_EQ(cutRead.GetExtraWordB(), 11);
  EXPECT_EQ(cutRead.GetRandomSeed(), 99u);
  EXPECT_EQ(cutRead.GetAbil64(513), 0x123456789LL);
}

}  // namespace
