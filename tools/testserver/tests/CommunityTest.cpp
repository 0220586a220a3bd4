// Friends and trade on the demo map against the test server over the
// loopback address, bytes written by hand: a friend added by name is told
// back offline, or online on the map when it is the map's second player, a
// name of nobody or the player's own is refused; a trade
// item request of no open trade is refused as the partner is busy; bodies
// that do not hold what their type says close the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kCommunityAccountsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2" GUILD="Dawnwatch"/>
  </ACCOUNT>
  <ACCOUNT ID="Other" PASSWORD="other">
    <CHARACTER NAME="demo2" CLASS="2" GENDER="2" ELEMENT="1" LEVEL="5" SLOT="1"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// Wide texts as they travel: the count, then the UTF-16 units.
const Bytes kNoText = {0, 0, 0, 0};
const Bytes kDemo2 = {0x05, 0, 0, 0, 0x64, 0, 0x65, 0, 0x6D, 0, 0x6F, 0, 0x32, 0};
const Bytes kAldricName = {0x06, 0, 0, 0, 0x41, 0, 0x6C, 0, 0x64, 0, 0x72, 0, 0x69, 0, 0x63, 0};

// 50006 command 2 with one entry: no group, no GUID, the name, the rest 0
// but the link status offline.
Bytes AddByName(const Bytes& name) {
  const Bytes head = Join(Join({0x56, 0xC3, 0x02, 0x01, 0, 0, 0}, kNoText), Bytes(17, 0x00));
  return Join(Join(head, name), Join(Join(Bytes(6, 0x00), {0x07}), Bytes(30, 0x00)));
}

class CommunityTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kServer.Logged(" 21262: map ready"));
  }
  bool NextOfType(uint16_t type, Bytes& body) { return m_kClient.NextOfType(m_kSession, type, body); }

  RoadServer m_kServer{kCommunityAccountsXml};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(CommunityTest, AFriendAddedByNameIsToldBackOffline) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, AddByName(kDemo2)));
  EXPECT_TRUE(m_kServer.Logged(" 50006: friend add by name \"demo2\""));
  Bytes told;
  ASSERT_TRUE(NextOfType(50007, told));
  ASSERT_GT(told.size(), 28u);
  // Command 1, result 1, one entry: no group, demo2's GUID, no flags, the
  // name, no home, offline, nowhere, class 2, level 5, channel 0.
  const Bytes friendGuid = Slice(told, 12, 16);
  EXPECT_NE(friendGuid, Bytes(16, 0x00));
  EXPECT_NE(friendGuid, GuidBytes(m_kPlayer));
  const Bytes expected = Join(Join(Join(Join(Bytes{0x57, 0xC3, 0x01, 0x01, 0x01, 0, 0, 0}, kNoText), friendGuid),
                                   Join({0x00}, kDemo2)),
                              Join(Join(Bytes(6, 0x00), {0x07}), Join(Bytes(20, 0x00), {2, 0, 0, 0, 5, 0, 0, 0, 0, 0})));
  EXPECT_EQ(told, expected);
}

// The map's second player, who walks beside the player, is told online on
// the demo map: link status 1, ground 1; the rest as for anyone.
TEST(CommunityWalkerTest, TheSecondPlayerOfTheMapIsToldOnlineOnIt) {
  const char* const walker = R"(<?xml version="1.0" encoding="UTF-8"?>
<WALKER ACCOUNT="Other" X="150" Y="300" Z="26">
  <STOP MS="60000"/>
</WALKER>
)";
  RoadServer server(kCommunityAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                    &testserver::SteadyMilliseconds, {{"walker.xml", walker}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry, told;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  ASSERT_TRUE(client.Send(session, AddByName(kDemo2)));
  ASSERT_TRUE(client.NextOfType(session, 50007, told));
  ASSERT_GT(told.size(), 28u);
  const Bytes friendGuid = Slice(told, 12, 16);
  const Bytes expected = Join(Join(Join(Join(Bytes{0x57, 0xC3, 0x01, 0x01, 0x01, 0, 0, 0}, kNoText), friendGuid),
                                   Join({0x00}, kDemo2)),
                              Join(Join(Bytes(6, 0x00), {0x01, 0x01, 0, 0, 0}),
                                   Join(Bytes(16, 0x00), {2, 0, 0, 0, 5, 0, 0, 0, 0, 0})));
  EXPECT_EQ(told, expected);
  EXPECT_TRUE(server.Logged(" 50006: friend demo2 told online on map 1"));
}

TEST_F(CommunityTest, AFriendOfNobodyOrThePlayerIsRefused) {
  const Bytes nobody = {0x03, 0, 0, 0, 0x42, 0, 0x6F, 0, 0x62, 0};
  ASSERT_TRUE(m_kClient.Send(m_kSession, AddByName(nobody)));
  EXPECT_TRUE(m_kServer.Logged(" 50006: friend Bob refused: no demo character of that name"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, AddByName(kAldricName)));
  EXPECT_TRUE(m_kServer.Logged(" 50006: friend Aldric refused: the player of that name"));
  // A command other than the add is logged.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x56, 0xC3, 0x09, 0x01}));
  EXPECT_TRUE(m_kServer.Logged(" 50006: friend link status 1 not served on the demo map"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

// 13214: a trade, its sender, no items, no coins, not ready, not from the button.
const Bytes kTradeRequest = Join(Join({0x9E, 0x33}, Bytes(32, 0x11)), Bytes(4 + 8 + 2, 0x00));

TEST_F(CommunityTest, ATradeItemRequestIsRefusedAsThePartnerIsBusy) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kTradeRequest));
  EXPECT_TRUE(m_kServer.Logged(" 13214: trade 11111111-1111-1111-1111-111111111111 refused: partner busy"));
  Bytes answer;
  ASSERT_TRUE(NextOfType(13215, answer));
  EXPECT_EQ(answer, (Bytes{0x9F, 0x33, 0x05, 0, 0, 0}));
}

struct HostileCommunity {
  const char* what;
  Bytes body;
};

class CommunityHostileTest : public CommunityTest, public testing::WithParamInterface<HostileCommunity> {};

TEST_P(CommunityHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

Bytes WithByteAfter(Bytes body) { return Join(std::move(body), {0x00}); }

INSTANTIATE_TEST_SUITE_P(
    Community, CommunityHostileTest,
    testing::Values(
        HostileCommunity{"friend add with a byte after it", WithByteAfter(AddByName(kDemo2))},
        HostileCommunity{"friend add of two entries in one", {0x56, 0xC3, 0x02, 0x02, 0, 0, 0, 0, 0, 0, 0}},
        HostileCommunity{"friend count past the bytes", Join({0x56, 0xC3, 0x02, 0xFF, 0xFF, 0xFF, 0x7F}, Bytes(62, 0))},
        HostileCommunity{"friend command never sent", {0x56, 0xC3, 0x03, 0, 0, 0, 0}},
        HostileCommunity{"friend name past the bytes",
                         Join(Join({0x56, 0xC3, 0x02, 0x01, 0, 0, 0}, kNoText), Join(Bytes(17, 0), {0xFF, 0, 0, 0}))},
        HostileCommunity{"trade of eleven items",
                         Join(Join({0x9E, 0x33}, Bytes(32, 0x11)), Join({0x0B, 0, 0, 0}, Bytes(60, 0x00)))},
        HostileCommunity{"trade ready of two", Join(Join({0x9E, 0x33}, Bytes(32, 0x11)), Join(Bytes(12, 0), {2, 0}))},
        HostileCommunity{"trade of negative coins",
                         Join(Join({0x9E, 0x33}, Bytes(32, 0x11)), Join(Bytes(4, 0), Join(Bytes(8, 0xFF), {0, 0})))},
        HostileCommunity{"trade one byte short", Slice(kTradeRequest, 0, kTradeRequest.size() - 1)}),
    [](const testing::TestParamInfo<HostileCommunity>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace roadtest
