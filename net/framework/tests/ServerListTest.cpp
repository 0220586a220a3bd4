// The server table: reading the centre's list, writing it back by realm,
// lookups and the connection slots taken from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log/InfoLogGroups.h"
#include "base/text/Stream.h"
#include "net/framework/CProcessConfig.h"
#include "testing/Fixture.h"
#include "testing/LogCapture.h"

namespace {

const char kServerListFixture[] = "net/framework/tests/data/server_list.hex";

Kt::Stream ServerListStream(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

// A map server of realm 1 on the channel.
void MakeMapServer(CProcessConfig& config, int16_t channel) {
  const std::wstring channelArg = L"/CHANNEL=" + std::to_wstring(channel);
  const wchar_t* arguments[] = {L"map", L"/SERVER_NO=1", L"/REALM=1", channelArg.c_str(), L"/CENTER_ADDR=10.0.0.1:1"};
  config.Locked_SetServerType(CProcessConfig::kMap);
  ASSERT_TRUE(config.ParseArg(5, arguments));
  config.SwitchConnectorGuid() = Kt::GUID(L"00000000-0000-0000-0000-000000000004");
  config.LoginConnectorGuid() = Kt::GUID(L"00000000-0000-0000-0000-000000000003");
  config.LogConnectorGuid() = Kt::GUID(L"00000000-0000-0000-0000-00000000000A");
}

std::vector<std::string> SlotAddresses(const CProcessConfig::CONT_CONNECT_SLOT& slots) {
  std::vector<std::string> addresses;
  for (const auto& entry : slots) addresses.push_back(entry.first.Text());
  return addresses;
}

TBL_SERVERLIST ServerEntry(int16_t realm, int16_t channel, int16_t number, int16_t type) {
  TBL_SERVERLIST info;
  info.kIdentity = SERVER_IDENTITY{realm, channel, number, type};
  info.kAddr1.Set("10.9.9." + std::to_string(number), 100);
  return info;
}

TEST(ServerListTest, HandMadeListFillsTheTableAndTheSlots) {
  CProcessConfig config;
  MakeMapServer(config, 2);
  vtest::LogCapture log({Kt::kInfoLogId});
  Kt::Stream stream = ServerListStream(vtest::Fixture(kServerListFixture));
  ASSERT_EQ(config.Locked_Read_ServerList(stream), Kt::S_OK);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_TRUE(log.Saw(L"[CProcessConfig::Locked_Read_ServerList]-["));
  EXPECT_TRUE(log.Saw(L"] Server information received : server_num[5]"));

  CProcessConfig::CONT_SERVER_TABLE table;
  ASSERT_EQ(config.Locked_GetServerList(0, table), Kt::S_OK);
  ASSERT_EQ(table.size(), 5u);
  const TBL_SERVERLIST& centre = table.at(SERVER_IDENTITY{1, 0, 1, 1});
  EXPECT_EQ(centre.kText, L"C");
  EXPECT_EQ(centre.kAddr2.Text(), "10.0.0.1:7000");
  const TBL_SERVERLIST& switch2 = table.at(SERVER_IDENTITY{1, 2, 1, 4});
  EXPECT_EQ(switch2.kText, L"");  // the first entry of a key wins
  EXPECT_EQ(switch2.kAddr1.Text(), "10.0.0.2:8000");
  EXPECT_EQ(switch2.kAddr2.Text(), "10.0.0.2:8100");
  EXPECT_EQ(switch2.kAddr4.Text(), "10.0.0.9:1");
  EXPECT_EQ(table.at(SERVER_IDENTITY{1, 3, 1, 4}).kAddr2.Text(), "10.0.1.3:8000");

  EXPECT_EQ(config.GetPublicCenterAddr().Text(), "10.0.0.1:7000");
  EXPECT_EQ(SlotAddresses(config.SwitchSlots()), std::vector<std::string>{"10.0.0.2:8100"});
  EXPECT_EQ(SlotAddresses(config.LoginSlots()), std::vector<std::string>{"10.0.0.4:9000"});
  EXPECT_EQ(SlotAddresses(config.LogSlots()), std::vector<std::string>{"10.0.0.5:9500"});
  EXPECT_EQ(config.SwitchSlots().begin()->second.kSessionKey.WorkerGuid, config.SwitchConnectorGuid());
  EXPECT_TRUE(config.SwitchSlots().begin()->second.kConnectGuid.IsNull());
  EXPECT_EQ(config.LoginSlots().begin()->second.kSessionKey.WorkerGuid, config.LoginConnectorGuid());
  EXPECT_EQ(config.LogSlots().begin()->second.kSessionKey.WorkerGuid, config.LogConnectorGuid());

  CProcessConfig::CONT_AUX_SET first, second;
  EXPECT_EQ(config.Locked_GetAuxSets(&first, &second), Kt::S_OK);
  EXPECT_EQ(first.size(), 1u);
  const int32_t value4 = first.begin()->iValue4;  // packed: read by copy
  EXPECT_EQ(value4, 4);
  EXPECT_EQ(second.size(), 2u);

  // A later list is not read, even a different one.
  vtest::LogCapture later({Kt::kInfoLogId});
  Kt::Stream again = ServerListStream(vtest::HexBytes("00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(config.Locked_Read_ServerList(again), Kt::S_FALSE);
  EXPECT_TRUE(later.Saw(L"] Server information received : Yet"));
  EXPECT_EQ(config.Locked_GetServerList(0, table), Kt::S_OK);
  EXPECT_EQ(table.size(), 5u);
}

TEST(ServerListTest, PublicChannelProcessReachesTheSwitchesOfEveryChannel) {
  CProcessConfig config;
  MakeMapServer(config, 0);
  Kt::Stream stream = ServerListStream(vtest::Fixture(kServerListFixture));
  ASSERT_EQ(config.Locked_Read_ServerList(stream), Kt::S_OK);
  EXPECT_EQ(SlotAddresses(config.SwitchSlots()), (std::vector<std::string>{"10.0.0.2:8100", "10.0.1.3:8000"}));
}

TEST(ServerListTest, RefusedTableCountKeepsReadingTheSets) {
  CProcessConfig config;
  MakeMapServer(config, 2);
  vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
  Kt::Stream stream = ServerListStream(vtest::HexBytes(
      "05 00 00 00"                                    // five entries, no bytes for them
      "01 00 00 00 01 00 02 00 03 00 04 00 00 00"      // first set
      "00 00 00 00"));                                 // second set
  EXPECT_EQ(config.Locked_Read_ServerList(stream), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"] Server information received : but server_num is ZERO"));
  CProcessConfig::CONT_AUX_SET first;
  config.Locked_GetAuxSets(&first, nullptr);
  EXPECT_EQ(first.size(), 1u);
}

TEST(ServerListTest, WritingForARealmKeepsRealmZeroAndCountsWhatItWrote) {
  CProcessConfig config;
  for (const TBL_SERVERLIST& info : {ServerEntry(0, 0, 1, 3), ServerEntry(1, 0, 2, 1), ServerEntry(3, 1, 3, 2),
                                     ServerEntry(3, 2, 4, 2)}) {
    ASSERT_TRUE(config.Locked_AddServerInfo(info));
  }
  EXPECT_FALSE(config.Locked_AddServerInfo(ServerEntry(3, 2, 4, 2)));
  EXPECT_EQ(config.Locked_AddAuxEntry1({3, 0, 0, 1}), Kt::S_OK);
  EXPECT_EQ(config.Locked_AddAuxEntry1({3, 0, 0, 1}), Kt::E_FAIL);
  EXPECT_EQ(config.Locked_AddAuxEntry1({1, 0, 0, 1}), Kt::S_OK);
  EXPECT_EQ(config.Locked_AddAuxEntry2({1, 0, 0, 2}), Kt::S_OK);

  Kt::Stream stream(0x1234);  // the list follows whatever the packet holds
  ASSERT_TRUE(config.Locked_Write_ServerList(stream, 3));
  uint16_t type = 0;
  uint32_t count = 0;
  ASSERT_TRUE(stream.Pop(type));
  ASSERT_TRUE(stream.Pop(count));
  EXPECT_EQ(count, 3u);

  CProcessConfig reader;
  MakeMapServer(reader, 0);
  Kt::Stream whole;
  ASSERT_TRUE(config.Locked_Write_ServerList(whole, 3));
  ASSERT_EQ(reader.Locked_Read_ServerList(whole), Kt::S_OK);
  EXPECT_EQ(whole.RemainSize(), 0u);
  std::vector<SERVER_IDENTITY> identities;
  EXPECT_EQ(reader.Locked_GetServerIdentityList(3, -1, 2, identities), Kt::S_OK);
  EXPECT_EQ(identities.size(), 2u);
  TBL_SERVERLIST found;
  EXPECT_EQ(reader.Locked_GetServerInfo(SERVER_IDENTITY{1, 0, 2, 1}, found), Kt::E_FAIL);
  EXPECT_EQ(reader.Locked_GetServerInfo(SERVER_IDENTITY{0, 0, 1, 3}, found), Kt::S_OK);
  EXPECT_EQ(found.kAddr1.Text(), "10.9.9.1:100");
  CProcessConfig::CONT_AUX_SET first, second;
  reader.Locked_GetAuxSets(&first, &second);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 0u);

  Kt::Stream all;
  ASSERT_TRUE(config.Locked_Write_ServerList(all, 0));
  ASSERT_TRUE(all.Pop(count));
  EXPECT_EQ(count, 4u);
}

TEST(ServerListTest, LookupsByTypeRealmChannelAndIdentity) {
  CProcessConfig config;
  for (const TBL_SERVERLIST& info : {ServerEntry(1, 1, 1, 2), ServerEntry(1, 2, 2, 2), ServerEntry(1, 2, 3, 4)}) {
    config.Locked_AddServerInfo(info);
  }
  std::vector<SERVER_IDENTITY> identities;
  EXPECT_EQ(config.Locked_GetServerIdentityList(1, -1, 2, identities), Kt::S_OK);
  EXPECT_EQ(identities.size(), 2u);
  identities.clear();
  EXPECT_EQ(config.Locked_GetServerIdentityList(1, 2, 2, identities), Kt::S_OK);
  EXPECT_EQ(identities, std::vector<SERVER_IDENTITY>{(SERVER_IDENTITY{1, 2, 2, 2})});
  identities.clear();
  EXPECT_EQ(config.Locked_GetServerIdentityList(2, -1, 2, identities), Kt::E_FAIL);

  CProcessConfig::CONT_SERVER_TABLE table;
  EXPECT_EQ(config.Locked_GetServerList(4, table), Kt::S_OK);
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(config.Locked_GetServerList(10, table), Kt::E_FAIL);
  EXPECT_TRUE(table.empty());

  EXPECT_EQ(config.Locked_SetServerState(SERVER_IDENTITY{1, 2, 3, 4}, 77), Kt::S_OK);
  EXPECT_EQ(config.Locked_SetServerState(SERVER_IDENTITY{9, 2, 3, 4}, 77), Kt::E_FAIL);
  TBL_SERVERLIST found;
  config.Locked_GetServerInfo(SERVER_IDENTITY{1, 2, 3, 4}, found);
  EXPECT_EQ(found.dwState, 77u);
}

TEST(ServerListTest, LogServersMustBeSingleAndOnThePublicChannel) {
  CProcessConfig config;
  MakeMapServer(config, 2);
  for (const TBL_SERVERLIST& info : {ServerEntry(1, 0, 1, 10), ServerEntry(1, 0, 2, 10), ServerEntry(1, 3, 3, 10),
                                     ServerEntry(2, 0, 4, 10)}) {
    config.Locked_AddServerInfo(info);
  }
  vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
  config.Locked_SetLogServer();
  EXPECT_TRUE(log.Saw(L"[CProcessConfig::SetLogServer]-["));
  EXPECT_TRUE(log.SawTimes(L"] Log server Set No Channel", 2));
  EXPECT_TRUE(log.SawTimes(L"] Log server Must Single at Realm", 2));
  EXPECT_EQ(SlotAddresses(config.LogSlots()), (std::vector<std::string>{"10.9.9.1:100", "10.9.9.2:100"}));

  vtest::LogCapture connect({Kt::kInfoLogId, Kt::kCautionLogId});
  EXPECT_TRUE(config.Locked_ConnectLog());
  EXPECT_TRUE(connect.SawTimes(L"] Incorrect Log Server Count[2]", 4));  // once per entry, in both logs
  EXPECT_TRUE(config.LogSlots().begin()->second.kConnectGuid.IsNull());
}

}  // namespace
