#include "rules/realm/QdRealmManager.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

TBL_SERVERLIST RealmServer(int16_t realm, int16_t channel, int16_t number, int16_t type,
                           const std::wstring& channelName = L"") {
  TBL_SERVERLIST server;
  server.kIdentity = SERVER_IDENTITY{realm, channel, number, type};
  server.kChannelName = channelName;
  return server;
}

CONT_SERVER_LIST RealmServerList(std::initializer_list<TBL_SERVERLIST> servers) {
  CONT_SERVER_LIST list;
  for (const TBL_SERVERLIST& server : servers) list.emplace(server.kIdentity, server);
  return list;
}

// Realm 1 "A" with channels 1 to 3, each with a centre server.
QdRealmManager ThreeChannelRealm() {
  QdRealmManager manager;
  CONT_REALM_ROW rows{{1, SRealmRow{1, L"A"}}};
  EXPECT_TRUE(manager.Init(rows, RealmServerList({RealmServer(1, 1, 1, 1, L"C1"), RealmServer(1, 2, 1, 1, L"C2"),
                                                  RealmServer(1, 3, 1, 1, L"C3")})));
  return manager;
}

TEST(QdRealmManagerTest, LoadPercentTable) {
  struct Case {
    int32_t maxUsers, users, percent;
  };
  const Case cases[] = {{200, 50, 26}, {200, 200, 100}, {200, 0, 0}, {100, 150, 151}, {0, 10, 0}, {-5, 10, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(QdChannel::LoadPercent(c.maxUsers, c.users), c.percent) << c.users << "/" << c.maxUsers;
  }
}

TEST(QdRealmManagerTest, WritesTheRealmListOfItsByteForm) {
  QdRealmManager manager;
  ASSERT_TRUE(manager.Init({{1, SRealmRow{1, L"A"}}}, RealmServerList({RealmServer(1, 1, 1, 1, L"C1")})));
  manager.SetRealmAlive(1, true);
  manager.SetRealmState(1, 1);
  manager.UpdateUserCount(1, 1, 200, 50);
  manager.UpdatePrimeChannel(1, 1);

  Kt::Stream stream;
  ASSERT_TRUE(manager.WriteToPacket(stream, 0, QdRealm::kWithChannels | QdChannel::kLoadPercent));
  EXPECT_EQ(stream.Data(), vtest::Fixture("rules/realm/tests/data/realm_list.hex"));
}

TEST(QdRealmManagerTest, ReadsTheRealmListOfItsByteForm) {
  QdRealmManager manager;
  Kt::Stream stream = StreamOf(vtest::Fixture("rules/realm/tests/data/realm_list.hex"));
  ASSERT_TRUE(manager.ReadFromPacket(stream));
  QdChannel channel;
  ASSERT_EQ(manager.GetChannel(1, 1, channel), 0);
  EXPECT_EQ(channel.GetName(), L"C1");
  EXPECT_EQ(channel.GetMaxUser(), 100);
  EXPECT_EQ(channel.GetCurrentUser(), 26);
  EXPECT_TRUE(channel.IsPrime());
  EXPECT_EQ(manager.GetRealmState(1), 1);
  EXPECT_EQ(manager.GetFirstOpenRealm(), 1);
}

TEST(QdRealmManagerTest, RefusesCountsTheBytesCannotHold) {
  vtest::Bytes bytes = vtest::Fixture("rules/realm/tests/data/realm_list.hex");
  // Realm count 0x7000: far more than 33 bytes can hold.
  bytes[1] = 0x00;
  bytes[2] = 0x70;
  QdRealmManager manager;
  Kt::Stream stream = StreamOf(bytes);
  EXPECT_FALSE(manager.ReadFromPacket(stream));
  QdRealmManager::CONT_REALM realms;
  manager.GetRealmCont(realms);
  EXPECT_TRUE(realms.empty());

  // A channel count of 2 with one channel's bytes: the realm record is
  // refused whole.
  bytes = vtest::Fixture("rules/realm/tests/data/realm_list.hex");
  bytes[14] = 0x02;
  stream = StreamOf(bytes);
  EXPECT_FALSE(manager.ReadFromPacket(stream));
  QdRealm realm(0, L"");
  EXPECT_EQ(manager.GetRealm(1, realm), Kt::E_FAIL);
}

TEST(QdRealmManagerTest, TruncatedListsStopWithoutInventedEntries) {
  const vtest::Bytes full = vtest::Fixture("rules/realm/tests/data/realm_list.hex");
  for (size_t size = 3; size < full.size(); ++size) {
    QdRealmManager manager;
    Kt::Stream stream = StreamOf(vtest::Bytes(full.begin(), full.begin() + size));
    EXPECT_FALSE(manager.ReadFromPacket(stream)) << size;
    QdRealm realm(0, L"");
    QdRealm::CONT_CHANNEL channels;
    if (manager.GetRealm(1, realm) == 0) realm.GetChannelCont(channels);
    EXPECT_TRUE(channels.empty()) << size;
  }
}

TEST(QdRealmManagerTest, ServersAndTheirAddressDefaults) {
  QdChannel channel;
  Kt::Stream record;
  record.Push(int16_t{2});
  record.Push(std::wstring(L"C2"));
  record.Push(uint8_t{1});
  record.Push(int32_t{10});
  record.Push(int32_t{5});
  record.Push(uint8_t{0});
  record.Push(uint32_t{1});
  const vtest::Bytes server = vtest::Fixture("rules/realm/tests/data/server_entry.hex");
  record.Push(server.data(), server.size());
  ASSERT_TRUE(channel.ReadFromPacket(record, QdChannel::kWithServers));
  ASSERT_EQ(channel.GetServers().size(), 1u);
  const TBL_SERVERLIST& entry = channel.GetServers().begin()->second;
  EXPECT_EQ(entry.kChannelName, L"C2");
  EXPECT_EQ(entry.kAddr2.IP, 0x0100000au);
  EXPECT_EQ(entry.kAddr2.Port, 10001);
  EXPECT_EQ(entry.kAddr4.IP, 0x0100000bu);
  EXPECT_EQ(entry.kAddr4.Port, 10002);

  // Without the server flag the stored servers stay.
  Kt::Stream again;
  channel.WriteToPacket(again, 0);
  ASSERT_TRUE(channel.ReadFromPacket(again, 0));
  EXPECT_EQ(channel.GetServers().size(), 1u);
}

TEST(QdRealmManagerTest, PrimeChannelElection) {
  QdRealmManager manager = ThreeChannelRealm();
  manager.UpdateUserCount(1, 1, 100, 10);
  manager.UpdateUserCount(1, 2, 100, 5);
  manager.UpdateUserCount(1, 3, 100, 5);
  EXPECT_EQ(manager.SetAlive(1, 1, true), 2);
  EXPECT_EQ(manager.GetPrimeChannel(1), 2);
  EXPECT_EQ(manager.SetAlive(1, 2, false), 3);
  QdChannel channel;
  ASSERT_EQ(manager.GetChannel(1, 2, channel), 0);
  EXPECT_FALSE(channel.IsPrime());
  EXPECT_EQ(channel.GetCurrentUser(), 0);
  // A flagged channel answers without an election.
  EXPECT_EQ(manager.SetAlive(1, 1, true), 3);
  EXPECT_EQ(manager.SetAlive(7, 1, true), 0);
}

TEST(QdRealmManagerTest, InitPlacesServersAndSkipsRealmZero) {
  RuleLogCapture log;
  QdRealmManager manager;
  CONT_REALM_ROW rows{{1, SRealmRow{1, L"A"}}};
  ASSERT_TRUE(manager.Init(rows, RealmServerList({RealmServer(0, 1, 1, 1), RealmServer(1, 0, 1, 2),
                                                  RealmServer(1, 4, 1, 1, L"first"),
                                                  RealmServer(1, 4, 2, 1, L"second")})));
  QdRealm realm(0, L"");
  ASSERT_EQ(manager.GetRealm(1, realm), 0);
  QdRealm::CONT_CHANNEL channels;
  realm.GetChannelCont(channels);
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels.at(4).GetName(), L"second");
  EXPECT_EQ(channels.at(4).GetChannelNo(), 4);
  EXPECT_TRUE(log.Saw(L"[QdRealmManager] Add Server  SERVER.ID[R:1,C:4,S:2,T:1]"));

  QdRealmManager unknown;
  EXPECT_FALSE(unknown.Init(rows, RealmServerList({RealmServer(2, 1, 1, 1)})));
  EXPECT_TRUE(log.Saw(L"[QdRealmManager::Init]-[65] Realm insert failed, I think this situation is impossible RealmNo[2]"));
}

TEST(QdRealmManagerTest, ServerSideUpdates) {
  RuleLogCapture log;
  QdRealmManager manager = ThreeChannelRealm();
  manager.UpdateUserCount(1, 1, 100, 10);
  manager.UpdateUserCount(1, 2, 100, 5);
  manager.UpdateUserCount(1, 9, 100, 5);
  manager.UpdateUserCount(4, 1, 100, 5);
  EXPECT_TRUE(log.Saw(L"[QdRealm::UpdateUserCount]-[237] Cannot find Channel[9]"));
  EXPECT_TRUE(log.Saw(L"[QdRealmManager::UpdateUserCount]-[288] Cannot find Realm[4]"));

  // An explicit prime channel; every realm for a negative realm number.
  manager.UpdatePrimeChannel(1, 2);
  EXPECT_EQ(manager.GetPrimeChannel(1), 2);
  manager.UpdatePrimeChannel(-1, 1);
  EXPECT_EQ(manager.GetPrimeChannel(1), 1);
  manager.UpdatePrimeChannel(4, 1);
  EXPECT_TRUE(log.Saw(L"[QdRealmManager::UpdatePrimeChannel]-[316] Cannot find Realm[4]"));

  // A negative channel number takes the whole realm down.
  manager.SetRealmAlive(1, true);
  EXPECT_EQ(manager.GetClosedRealmCount(), 0);
  EXPECT_EQ(manager.SetAlive(1, -1, false), 0);
  EXPECT_EQ(manager.GetClosedRealmCount(), 1);
  EXPECT_EQ(manager.GetPrimeChannel(1), 0);
  QdChannel channel;
  ASSERT_EQ(manager.GetChannel(1, 1, channel), 0);
  EXPECT_FALSE(channel.IsAlive());
  EXPECT_EQ(channel.GetCurrentUser(), 0);
  EXPECT_EQ(manager.SetAlive(0, 1, true), 0);

  EXPECT_EQ(manager.SetRealmState(4, 1), Kt::E_FAIL);
  EXPECT_EQ(manager.GetRealmState(4), 0);
  EXPECT_EQ(manager.GetFirstOpenRealm(), 0) << "state 0 is not open";
  EXPECT_EQ(manager.SetChannelText(1, 9, L"L", L"N"), Kt::E_FAIL);
  EXPECT_EQ(manager.SetChannelText(4, 1, L"L", L"N"), Kt::E_FAIL);

  SERVER_IDENTITY centre;
  ASSERT_EQ(channel.FindServerByType(1, centre), 0);
  EXPECT_EQ(centre.nChannel, 1);
  EXPECT_EQ(channel.FindServerByType(7, centre), Kt::E_FAIL);
}

TEST(QdRealmManagerTest, OneRealmOrNoneIsWritten) {
  QdRealmManager manager;
  ASSERT_TRUE(manager.Init({{1, SRealmRow{1, L"A"}}, {2, SRealmRow{2, L"B"}}}, CONT_SERVER_LIST()));
  manager.SetRealmState(2, 3);
  Kt::Stream one;
  ASSERT_TRUE(manager.WriteToPacket(one, 2, QdRealm::kWithChannels));
  // flags, count 1, realm 2, name "B", not alive, state 3, no channel.
  EXPECT_EQ(one.Data(), vtest::HexBytes("01 0100 0200 01000000 4200 00 0300 0000"));
  Kt::Stream none;
  ASSERT_TRUE(manager.WriteToPacket(none, 5, 0));
  EXPECT_EQ(none.Data(), vtest::HexBytes("00 0000"));
}

TEST(QdRealmManagerTest, AServerTheChannelHoldsAlreadyIsLoggedAndSkipped) {
  RuleLogCapture log;
  QdRealmManager manager;
  CONT_SERVER_LIST servers = RealmServerList({RealmServer(1, 1, 1, 1, L"C1")});
  // A second key naming the same process.
  servers.emplace(SERVER_IDENTITY{1, 1, 2, 1}, RealmServer(1, 1, 1, 1, L"C1"));
  ASSERT_TRUE(manager.Init({{1, SRealmRow{1, L"A"}}}, servers));
  EXPECT_TRUE(log.Saw(L"[QdChannel::AddServer]-[64] Server insert failed, Already Use RealmNo[1] ServerNo[1] ChannelNo[1]"));
  EXPECT_TRUE(log.Saw(L"[QdRealmManager] Add Server Failed  SERVER.ID[R:1,C:1,S:1,T:1]"));
  QdChannel channel;
  ASSERT_EQ(manager.GetChannel(1, 1, channel), 0);
  EXPECT_EQ(channel.GetServers().size(), 1u);
}

TEST(QdRealmManagerTest, CopiedChannelsCarryNoRestriction) {
  QdRealm realm(1, L"A");
  ASSERT_TRUE(realm.AddServer(RealmServer(1, 1, 1, 1, L"C1")));
  ASSERT_TRUE(realm.SetRestrictions(CONT_DEF_RESTRICTION(), SChannelRestriction{1, 1, 50, {}}));
  QdChannel* stored = nullptr;
  ASSERT_EQ(realm.FindChannel(1, stored), 0);
  EXPECT_EQ(stored->GetEntryLimit(), 50);

  QdChannel copied;
  ASSERT_EQ(realm.GetChannel(1, copied), 0);
  EXPECT_EQ(copied.GetEntryLimit(), 0);
  QdChannel assigned;
  ASSERT_TRUE(assigned.Set(CONT_DEF_RESTRICTION(), SChannelRestriction{1, 1, 7, {}}));
  assigned = *stored;
  EXPECT_EQ(assigned.GetEntryLimit(), 7);
  EXPECT_EQ(assigned.GetName(), L"");
}

}  // namespace
