// Server sessions on sessions of our own making: key answer, greeting,
// attaching and detaching, and the sends by identity, type, channel, realm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log/InfoLogGroups.h"
#include "base/text/Stream.h"
#include "net/framework/CProcessConfig.h"
#include "net/framework/tests/FakeServerSession.h"
#include "testing/Fixture.h"
#include "testing/LogCapture.h"

namespace {

using frameworktest::FakeServerSession;

// The greeting of map server 2 of realm 1, channel 1.
const char kMapGreetingHex[] =
    "01 00"                                           // packet type 1
    "01 00 01 00 02 00 02 00"                         // realm 1, channel 1, number 2, type 2
    "0a 00 00 00"                                     // ten characters
    "31 00 30 00 2e 00 30 00 34 00 2e 00 30 00 36 00 2e 00 31 00";  // "10.04.06.1"

// Sets the server type, then parses a command line. The default server number 2 is added only when
// extra is empty, so a caller with extra arguments has to give its own SERVER_NO. A failed
// assertion returns from this helper alone; the calling test runs on.
void MakeServer(CProcessConfig& config, int16_t type, const std::vector<std::wstring>& extra = {}) {
  std::vector<std::wstring> arguments = {L"server", L"/REALM=1", L"/CENTER_ADDR=10.0.0.1:1"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  if (extra.empty()) arguments.push_back(L"/SERVER_NO=2");
  std::vector<const wchar_t*> pointers;
  // The pointers are taken after the last argument has been added. Growing the vector later could
  // move the strings and leave these pointers dangling.
  for (const std::wstring& argument : arguments) pointers.push_back(argument.c_str());
  config.Locked_SetServerType(type);
  ASSERT_TRUE(config.ParseArg(static_cast<int>(pointers.size()), pointers.data()));
}

// Lists the identity without a session. Outside the consent server a greeting attaches only to an
// identity listed this way, so this comes before Locked_OnGreetingServer.
void AddServer(CProcessConfig& config, const SERVER_IDENTITY& identity) {
  TBL_SERVERLIST info;
  info.kIdentity = identity;
  ASSERT_TRUE(config.Locked_AddServerInfo(info));
}

// Holds the packet as it stands once its type has been popped. The bytes go in raw, with no length
// added, so a test that wants a length field puts it in the bytes itself.
Kt::Stream KeyBody(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

TEST(ServerSessionTest, KeyPacketIsAnsweredWithTheGreeting) {
  CProcessConfig config;
  MakeServer(config, CProcessConfig::kMap, {L"/SERVER_NO=2", L"/CHANNEL=1"});
  // A four-byte length, low byte first, followed by 118 key bytes. The fill value also lands in
  // the length field, so all four of its bytes are overwritten below.
  vtest::Bytes block(4 + 118, 0x5a);
  block[0] = 118;
  block[1] = block[2] = block[3] = 0;
  FakeServerSession session;
  Kt::Stream body = KeyBody(block);
  EXPECT_EQ(config.Recv_PT_A_ENCRYPT_KEY(&session, body), Kt::S_OK);
  // The session gets the key bytes alone, without the length in front of them.
  EXPECT_EQ(session.importedKey, vtest::Bytes(118, 0x5a));
  ASSERT_EQ(session.sent.size(), 1u);
  EXPECT_EQ(session.sent[0], vtest::HexBytes(kMapGreetingHex));
  EXPECT_EQ(session.terminated, 0);
}

TEST(ServerSessionTest, OnlyARefusedKeyEndsTheSession) {
  struct Case {
    const char* body;
    bool accepts;
    const wchar_t* reason;
    int terminated;
  };
  const Case cases[] = {
      {"75 00 00 00", true, L"Error[2]", 1},              // a block of the wrong size, refused
      {"76 00 00 00 01 02 03 04 05 06 07 08", true, L"Error[1]", 0},  // cut short: left open
      {"", true, L"Error[1]", 0},
  };
  for (const Case& c : cases) {
    vtest::Bytes bytes = vtest::HexBytes(c.body);
    // The first row gives just the length 0x75, which is 117; it is filled up here to 4 + 117 =
    // 121 bytes. The packet is then complete and fails for its size. The second row announces 118
    // bytes and brings eight, so it stays as it is.
    if (bytes.size() == 4 && bytes[0] == 0x75) bytes.resize(4 + 0x75, 1);
    FakeServerSession session;
    session.acceptsKey = c.accepts;
    vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
    Kt::Stream body = KeyBody(bytes);
    CProcessConfig config;
    // Both kinds of failure return the same code. What tells them apart is the termination count
    // and the number in the log text.
    EXPECT_EQ(config.Recv_PT_A_ENCRYPT_KEY(&session, body), Kt::E_FAIL) << c.body;
    EXPECT_EQ(session.terminated, c.terminated) << c.body;
    EXPECT_TRUE(session.sent.empty());
    EXPECT_TRUE(log.Saw(std::wstring(L"[CProcessConfig::Recv_PT_A_ENCRYPT_KEY]-[")));
    EXPECT_TRUE(log.Saw(std::wstring(L"Incoreect EncodeKey Session Terminate ") + c.reason)) << c.body;
  }
  // Here the size is right and the session itself turns the key down, which ends the connection
  // just as a wrong size does.
  FakeServerSession refusing;
  refusing.acceptsKey = false;
  vtest::Bytes good(4 + 118, 0);
  good[0] = 118;
  Kt::Stream body = KeyBody(good);
  CProcessConfig config;
  EXPECT_EQ(config.Recv_PT_A_ENCRYPT_KEY(&refusing, body), Kt::E_FAIL);
  EXPECT_EQ(refusing.terminated, 1);
}

// The flag selects which version text is expected, and the comparison is exact: one trailing blank
// is enough to fail.
TEST(ServerSessionTest, VersionTexts) {
  EXPECT_TRUE(CProcessConfig::CheckVersionText(L"10.04.06.1", false));
  EXPECT_FALSE(CProcessConfig::CheckVersionText(L"10.04.06.1", true));
  EXPECT_TRUE(CProcessConfig::CheckVersionText(L"10.02.28.2", true));
  EXPECT_FALSE(CProcessConfig::CheckVersionText(L"10.04.06.1 ", false));
}

TEST(ServerSessionTest, GreetingsAttachKnownServersOnce) {
  CProcessConfig centre;
  MakeServer(centre, CProcessConfig::kCenter, {L"/SERVER_NO=1"});
  const SERVER_IDENTITY map{1, 1, 2, 2};
  AddServer(centre, map);
  FakeServerSession first("10.0.0.2", 7000);
  FakeServerSession second("10.0.0.3", 7001);
  vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
  EXPECT_EQ(centre.Locked_OnGreetingServer(map, &first), Kt::S_OK);
  EXPECT_EQ(centre.Locked_OnGreetingServer(map, &second), Kt::E_FAIL);
  // The one refused greeting is expected to give this text twice over the two captured logs. It
  // carries the address of the second session, the one turned away.
  EXPECT_TRUE(log.SawTimes(L"\tWARNING..... Already Connected Server No[2] Type[2] ADDR[10.0.0.3:7001]", 2));
  TBL_SERVERLIST found;
  centre.Locked_GetServerInfo(map, found);
  // The refused greeting must not replace the session already attached, neither in the server
  // table nor in the list kept for the type.
  EXPECT_EQ(found.pkSession, &first);
  const CProcessConfig::CONT_SERVER_SESSION* maps = nullptr;
  ASSERT_EQ(centre.GetSessionList(CProcessConfig::kMap, maps), Kt::S_OK);
  ASSERT_EQ(maps->size(), 1u);
  EXPECT_EQ(maps->front().pkSession, &first);

  EXPECT_EQ(centre.Locked_OnGreetingServer(SERVER_IDENTITY{1, 1, 9, 2}, &second), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"\tWARNING..... Incorrect Server Identity No[9] Type[2] ADDR[10.0.0.3:7001]"));
  EXPECT_EQ(centre.Locked_OnGreetingServer(map, nullptr), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[CProcessConfig::Locked_OnGreetingServer]-["));
  EXPECT_TRUE(log.Saw(L"\tWARNING.....Session is NULL"));
  // The centre keeps no session list for log servers, so asking for one fails instead of giving an
  // empty list.
  EXPECT_EQ(centre.GetSessionList(CProcessConfig::kLog, maps), Kt::E_FAIL);
}

TEST(ServerSessionTest, DisconnectDetachesAndAnswersFailOutsideConsent) {
  CProcessConfig centre;
  MakeServer(centre, CProcessConfig::kCenter, {L"/SERVER_NO=1"});
  const SERVER_IDENTITY map{1, 1, 2, 2};
  AddServer(centre, map);
  centre.Locked_SetServerState(map, 5);
  FakeServerSession session;
  ASSERT_EQ(centre.Locked_OnGreetingServer(map, &session), Kt::S_OK);
  // Set once more after the greeting, so the state is 5 just before the disconnect whatever the
  // greeting did to it. The zero found later is then the work of the disconnect.
  centre.Locked_SetServerState(map, 5);

  vtest::LogCapture log({Kt::kInfoLogId});
  SERVER_IDENTITY gone;
  // The failure code comes back although the session was found and detached. On a centre the
  // returned identity and the log line show that, not the result.
  EXPECT_EQ(centre.Locked_OnDisconnectServer(&session, &gone), Kt::E_FAIL);
  EXPECT_EQ(gone, map);
  EXPECT_TRUE(log.Saw(L"] ServerSession Clear Realm[1] Channel[1] ServerNo[2] ServerType[2]"));
  TBL_SERVERLIST found;
  centre.Locked_GetServerInfo(map, found);
  EXPECT_EQ(found.pkSession, nullptr);
  EXPECT_EQ(found.dwState, 0u);
  const CProcessConfig::CONT_SERVER_SESSION* maps = nullptr;
  centre.GetSessionList(CProcessConfig::kMap, maps);
  EXPECT_TRUE(maps->empty());
  // Nothing held it any more.
  EXPECT_EQ(centre.Locked_OnDisconnectServer(&session, nullptr), Kt::E_FAIL);
  EXPECT_FALSE(centre.Locked_SendToServer(map, Kt::Stream(5)));
}

TEST(ServerSessionTest, ConsentServerTakesStrangersAndLetsThemGoEverywhere) {
  CProcessConfig consent;
  MakeServer(consent, CProcessConfig::kConsent, {L"/SERVER_NO=1"});
  const SERVER_IDENTITY known{1, 0, 3, 1};
  AddServer(consent, known);
  FakeServerSession stranger;
  FakeServerSession centre;
  // Neither identity is listed, yet the consent server takes both. They share one session, which
  // therefore stands in two lists and has to leave both on a single disconnect.
  EXPECT_EQ(consent.Locked_OnGreetingServer(SERVER_IDENTITY{2, 0, 7, 14}, &stranger), Kt::S_OK);
  EXPECT_EQ(consent.Locked_OnGreetingServer(SERVER_IDENTITY{2, 0, 8, 4}, &stranger), Kt::S_OK);
  EXPECT_EQ(consent.Locked_OnGreetingServer(known, &centre), Kt::S_OK);
  const CProcessConfig::CONT_SERVER_SESSION* list = nullptr;
  consent.GetSessionList(CProcessConfig::kImmigration, list);
  EXPECT_EQ(list->size(), 1u);

  EXPECT_EQ(consent.Locked_OnDisconnectServer(&stranger, nullptr), Kt::S_OK);
  // The pointer refers to the configuration's own list, so it shows the removal without being
  // fetched again.
  EXPECT_TRUE(list->empty());
  consent.GetSessionList(CProcessConfig::kSwitch, list);
  EXPECT_TRUE(list->empty());
  // A listed server is treated differently from a stranger: its entry stays in the table and only
  // loses its session.
  EXPECT_EQ(consent.Locked_OnDisconnectServer(&centre, nullptr), Kt::S_OK);
  TBL_SERVERLIST found;
  consent.Locked_GetServerInfo(known, found);
  EXPECT_EQ(found.pkSession, nullptr);
  consent.GetSessionList(CProcessConfig::kCenter, list);
  EXPECT_TRUE(list->empty());
}

TEST(ServerSessionTest, DisconnectMakesTheSlotOfTheSessionIdle) {
  CProcessConfig map;
  MakeServer(map, CProcessConfig::kMap, {L"/SERVER_NO=2"});
  FakeServerSession session;
  // The slot is matched by session key, and a connect GUID that is not null marks it as in use.
  // The map has no servers attached, so clearing this slot is all the disconnect can do.
  map.CenterSlot().kSessionKey = session.Key;
  map.CenterSlot().kConnectGuid = Kt::GUID::Create();
  EXPECT_EQ(map.Locked_OnDisconnectServer(&session, nullptr), Kt::E_FAIL);
  EXPECT_TRUE(map.CenterSlot().kConnectGuid.IsNull());

  vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
  EXPECT_EQ(map.Locked_OnDisconnectServer(&session, nullptr), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[ClearSession]-["));
  // The second disconnect finds the slot idle and says so in the log; the result is the same
  // failure code as before.
  EXPECT_TRUE(log.Saw(L"] None Connect Obj"));

  tagConnectSlot other;
  other.kConnectGuid = Kt::GUID::Create();
  // The slot holds a different key, so a request outstanding on it must survive the end of this
  // session.
  EXPECT_FALSE(ClearSession(session.Key, other));
  EXPECT_TRUE(other.kConnectGuid.IsNotNull());
}

// A centre with attached servers of several types, channels and realms.
class ServerSendTest : public ::testing::Test {
 protected:
  // Identities are realm, channel, number and type. The set covers what the sends tell apart:
  // channels 0, 1 and 2, two realms for the contents servers, several servers of one type, and one
  // listed server without a session.
  void SetUp() override {
    MakeServer(config_, CProcessConfig::kCenter, {L"/SERVER_NO=1"});
    Attach({1, 1, 1, 2}, map1_);
    Attach({1, 2, 2, 2}, map2_);
    Attach({1, 0, 3, 2}, mapPublic_);
    Attach({1, 0, 4, 10}, log1_);
    Attach({1, 0, 5, 10}, log2_);
    Attach({1, 0, 6, 9}, contents1_);
    Attach({2, 0, 7, 9}, contents2_);
    Attach({1, 2, 8, 12}, gm2_);
    AddServer(config_, {1, 2, 9, 12});  // never attached
  }

  void Attach(const SERVER_IDENTITY& identity, FakeServerSession& session) {
    AddServer(config_, identity);
    ASSERT_EQ(config_.Locked_OnGreetingServer(identity, &session), Kt::S_OK);
  }

  // Which sessions got a packet since the last look.
  std::vector<const FakeServerSession*> Receivers() {
    std::vector<const FakeServerSession*> receivers;
    for (FakeServerSession* session : {&map1_, &map2_, &mapPublic_, &log1_, &log2_, &contents1_, &contents2_, &gm2_}) {
      if (!session->sent.empty()) receivers.push_back(session);
      // Emptied after the look, so the next check sees new packets only. A bare call to
      // Receivers() serves to discard what was sent. The result follows the order of the array,
      // not the order of sending.
      session->sent.clear();
    }
    return receivers;
  }

  CProcessConfig config_;
  FakeServerSession map1_, map2_, mapPublic_, log1_, log2_, contents1_, contents2_, gm2_;
  const Kt::Stream packet_{Kt::Stream(4242)};
};

TEST_F(ServerSendTest, ByIdentityAndByType) {
  EXPECT_TRUE(config_.Locked_SendToServer({1, 1, 1, 2}, packet_));
  EXPECT_EQ(Receivers(), std::vector<const FakeServerSession*>{&map1_});
  // A listed server without a session fails in the same way as an identity nobody listed.
  EXPECT_FALSE(config_.Locked_SendToServer({1, 2, 9, 12}, packet_));
  EXPECT_FALSE(config_.Locked_SendToServer({5, 5, 5, 5}, packet_));

  EXPECT_TRUE(config_.Locked_SendToServerType(CProcessConfig::kLog, packet_, true));  // no list: all of them
  EXPECT_EQ(Receivers(), (std::vector<const FakeServerSession*>{&log1_, &log2_}));
  EXPECT_TRUE(config_.Locked_SendToServerType(CProcessConfig::kMap, packet_, true));
  // Maps do have a list at the centre, and there the flag limits the send to one server. Which of
  // the three maps gets it is left open.
  EXPECT_EQ(Receivers().size(), 1u);
  EXPECT_FALSE(config_.Locked_SendToServerType(CProcessConfig::kSwitch, packet_, true));
  // With the flag off, the send reports success even though no switch server is attached, so true
  // is no proof of delivery here.
  EXPECT_TRUE(config_.Locked_SendToServerType(CProcessConfig::kSwitch, packet_, false));
  // Type 0 stands for all types. Nine servers are listed and eight have a session, so the count is
  // 8.
  EXPECT_EQ(config_.Locked_SendToEveryServerOfType(0, packet_), 8u);
  Receivers();
  EXPECT_EQ(config_.Locked_SendToEveryServerOfType(CProcessConfig::kConsent, packet_), 0u);
}

TEST_F(ServerSendTest, ByChannel) {
  // With the flag on, channel 0 is served along with the one asked for: map2_ is on channel 2 and
  // mapPublic_ on channel 0. With it off, map2_ alone is left, and channel -1 reaches all three
  // maps.
  EXPECT_TRUE(config_.Locked_SendToChannel(CProcessConfig::kMap, packet_, 2, true));
  EXPECT_EQ(Receivers(), (std::vector<const FakeServerSession*>{&map2_, &mapPublic_}));
  config_.Locked_SendToChannel(CProcessConfig::kMap, packet_, 2, false);
  EXPECT_EQ(Receivers(), std::vector<const FakeServerSession*>{&map2_});
  config_.Locked_SendToChannel(CProcessConfig::kMap, packet_, -1, false);
  EXPECT_EQ(Receivers().size(), 3u);
  config_.Locked_SendToChannel(12, packet_, 2, true);  // no list: the channel only
  EXPECT_EQ(Receivers(), std::vector<const FakeServerSession*>{&gm2_});
  // Type 0 with channel 0 crosses both types and realms: contents2_ belongs to realm 2 and still
  // gets the packet.
  config_.Locked_SendToChannel(0, packet_, 0, false);
  EXPECT_EQ(Receivers(), (std::vector<const FakeServerSession*>{&mapPublic_, &log1_, &log2_, &contents1_,
                                                                &contents2_}));
}

TEST_F(ServerSendTest, ToContentsAndToTheConsentServer) {
  // The first argument is a realm and 0 means every realm. Realm 3 has no contents server, so that
  // send fails.
  EXPECT_TRUE(config_.Locked_SendToContents(0, packet_));
  EXPECT_EQ(Receivers(), (std::vector<const FakeServerSession*>{&contents1_, &contents2_}));
  EXPECT_TRUE(config_.Locked_SendToContents(2, packet_));
  EXPECT_EQ(Receivers(), std::vector<const FakeServerSession*>{&contents2_});
  EXPECT_FALSE(config_.Locked_SendToContents(3, packet_));

  vtest::LogCapture log({Kt::kInfoLogId});
  // Asked before a consent server is attached, to see the failure and its log line; the same send
  // succeeds once one has greeted.
  EXPECT_FALSE(config_.Locked_SendToConsentServer(packet_));
  EXPECT_TRUE(log.Saw(L"] cannot find ConsentServer Session..."));
  FakeServerSession consent;
  Attach({1, 0, 10, 11}, consent);
  EXPECT_TRUE(config_.Locked_SendToConsentServer(packet_));
  EXPECT_EQ(consent.sent.size(), 1u);

  CProcessConfig none;
  EXPECT_FALSE(none.Locked_SendToContents(0, packet_));
}

TEST(ServerConnectTest, FixedSlotsNeedAValidAddressAndAPrivateChannel) {
  CProcessConfig map;
  MakeServer(map, CProcessConfig::kMap, {L"/SERVER_NO=2", L"/CHANNEL=0"});
  vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
  EXPECT_FALSE(map.Locked_ConnectImmigration());
  EXPECT_TRUE(log.Saw(L"[CProcessConfig::Locked_ConnectImmigration]-["));
  EXPECT_TRUE(log.Saw(L"] Address[0.0.0.0:0] is invalid"));
  // A valid address is needed to get past the address check, so that the refusal is down to
  // channel 0.
  map.SetPublicCenterAddr(Tesk::tagAddress("10.0.0.7", 7));
  EXPECT_FALSE(map.Locked_ConnectPublicCenter());
  EXPECT_TRUE(log.Saw(L"] Error Call Public Channel"));
  // No core: nothing can be asked for.
  EXPECT_FALSE(map.Locked_ConnectCenter());
  // MakeServer supplied a centre address, so the missing core is what stops the call. The slot
  // must stay idle, or a later attempt would look like a request still outstanding.
  EXPECT_TRUE(map.CenterSlot().kConnectGuid.IsNull());
  EXPECT_FALSE(map.Locked_ConnectSwitch());
  EXPECT_FALSE(map.Locked_ConnectLogin());
  EXPECT_FALSE(map.Locked_ConnectLog());
}

}  // namespace
