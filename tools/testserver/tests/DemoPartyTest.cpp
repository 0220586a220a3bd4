// The demo map's party against the test server over the loopback address,
// bytes written by hand: a party request makes a party of the player alone
// as its master, an invitation of the character of an account nobody
// plays joins it with its state, an invitation of anybody else or twice
// is refused, a party's information is told by its GUID, leaving ends the
// party; such an account logs nobody in, with
// or without a password; a
// body shorter or longer than its type says closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/PartyBytes.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kPartyAccountsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2"/>
  </ACCOUNT>
  <ACCOUNT ID="friends" PLAYABLE="0">
    <CHARACTER NAME="Bryn" CLASS="2" GENDER="2" ELEMENT="4" LEVEL="5" SLOT="1"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// Wide texts: the count, then the UTF-16 units.
const Bytes& kAb = kPartyNameAb;
const Bytes kAldricText = {0x06, 0, 0, 0, 0x41, 0, 0x6C, 0, 0x64, 0, 0x72, 0, 0x69, 0, 0x63, 0};
const Bytes kBryn = {0x04, 0, 0, 0, 0x42, 0, 0x72, 0, 0x79, 0, 0x6E, 0};
const Bytes kBrynLower = {0x04, 0, 0, 0, 0x62, 0, 0x72, 0, 0x79, 0, 0x6E, 0};
const Bytes& kOption = kPartyOption;
const Bytes& kCreate = kCreatePartyAb;
const Bytes kLeave = {0x9F, 0x3A, 0x01};

Bytes InviteByName(const Bytes& name) { return Join({0x99, 0x3A, 0x02}, name); }

class DemoPartyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
  }
  // Creates the party "Ab"; its GUID.
  Bytes Create() {
    Bytes joined;
    if (!m_kClient.Send(m_kSession, kCreate) || !m_kClient.NextOfType(m_kSession, 15006, joined)) return {};
    return Slice(joined, 2, 16);
  }

  RoadServer m_kServer{kPartyAccountsXml};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(DemoPartyTest, ThePlayerMastersANewPartyInvitesBrynAndLeaves) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kCreate));
  EXPECT_TRUE(m_kServer.Logged(" 15027: body 0200000041006200"
                               "0300030103000000000000000100000001000000040000000000000000"));
  EXPECT_TRUE(m_kServer.Logged(" 15027: party create \"Ab\""));
  Bytes joined;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15006, joined));
  const Bytes party = Slice(joined, 2, 16);
  ASSERT_EQ(party.size(), 16u);
  EXPECT_NE(party, Bytes(16, 0));
  const Bytes aldric = Join(GuidBytes(m_kPlayer), MemberRest(3, 1, kAldricText));
  EXPECT_EQ(joined, Join(Join(Join(Join(Join(Join(Bytes{0x9E, 0x3A}, party), {0x01, 0, 0, 0, 0x01}), aldric), kAb),
                              GuidBytes(m_kPlayer)),
                         kOption));

  // By name, whatever its case: the member record, then its hit points.
  ASSERT_TRUE(m_kClient.Send(m_kSession, InviteByName(kBrynLower)));
  EXPECT_TRUE(m_kServer.Logged(" 15001: body 02040000006200720079006E00"));
  EXPECT_TRUE(m_kServer.Logged(" 15001: party invite bryn"));
  EXPECT_TRUE(m_kServer.Logged(" 15001: party member Bryn joined (15005, 15019)"));
  Bytes added;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15005, added));
  const Bytes bryn = Slice(added, 18, 16);
  ASSERT_EQ(bryn.size(), 16u);
  EXPECT_EQ(added, Join(Join(Join(Bytes{0x9D, 0x3A}, party), bryn), MemberRest(5, 2, kBryn)));
  Bytes state;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15019, state));
  EXPECT_EQ(state, Join(Join(Bytes{0xAB, 0x3A}, bryn), {0x04, 0x4C, 0x1D}));

  // By GUID again: a member already.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x99, 0x3A, 0x01}, bryn)));
  Bytes refused;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15003, refused));
  EXPECT_EQ(refused, (Bytes{0x9B, 0x3A, 24, 0, 0, 0}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kLeave));
  EXPECT_TRUE(m_kServer.Logged(" 15007: party \"Ab\" left: ended (15015)"));
  Bytes ended;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15015, ended));
  EXPECT_EQ(ended, Join({0xA7, 0x3A}, party));
}

TEST_F(DemoPartyTest, InvitationsOfPlayersOrWithoutAPartyAndASecondPartyAreRefused) {
  // Without a party of one's own.
  ASSERT_TRUE(m_kClient.Send(m_kSession, InviteByName(kBryn)));
  EXPECT_TRUE(m_kServer.Logged(" 15001: party invite of Bryn refused: in no party; 15003 0 sent"));
  Bytes refused;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15003, refused));
  EXPECT_EQ(refused, (Bytes{0x9B, 0x3A, 0, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kLeave));
  EXPECT_TRUE(m_kServer.Logged(" 15007: party leave refused: in no party"));

  ASSERT_EQ(Create().size(), 16u);
  // Aldric plays his account: nobody to invite; nor is a stranger.
  ASSERT_TRUE(m_kClient.Send(m_kSession, InviteByName(kAldricText)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15003, refused));
  EXPECT_EQ(refused, (Bytes{0x9B, 0x3A, 0, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, InviteByName(kAb)));
  EXPECT_TRUE(m_kServer.Logged(" 15001: party invite of Ab refused: nobody to invite; 15003 0 sent"));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15003, refused));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kCreate));
  EXPECT_TRUE(m_kServer.Logged(" 15027: party create refused: in a party already; 15028 24 sent"));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15028, refused));
  EXPECT_EQ(refused, (Bytes{0xB4, 0x3A, 24, 0, 0, 0}));
}

TEST_F(DemoPartyTest, APartysInformationIsToldByItsGuid) {
  const Bytes party = Create();
  ASSERT_EQ(party.size(), 16u);
  const Bytes ask = Join({0xB5, 0x3A}, party);
  ASSERT_TRUE(m_kClient.Send(m_kSession, ask));
  EXPECT_TRUE(m_kServer.Logged(" 15029: party info of \"Ab\": 1 members (15030)"));
  Bytes info;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15030, info));
  // The party, its name, one member, the option byte 0, the master, the
  // option as the request carried it.
  const Bytes master = GuidBytes(m_kPlayer);
  EXPECT_EQ(info, Join(Join(Join(Join(Join(Bytes{0xB6, 0x3A}, party), kAb), {0x01, 0x00}), master), kOption));

  ASSERT_TRUE(m_kClient.Send(m_kSession, InviteByName(kBryn)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, ask));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15030, info));
  EXPECT_EQ(info, Join(Join(Join(Join(Join(Bytes{0xB6, 0x3A}, party), kAb), {0x02, 0x00}), master), kOption));

  // Another party is unknown: logged, nothing told.
  Bytes other = party;
  other[0] ^= 0xFF;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0xB5, 0x3A}, other)));
  EXPECT_TRUE(m_kServer.Logged(": no such party"));
}

TEST(DemoPartyAccountTest, AnUnplayableAccountLogsNobodyIn) {
  std::string accounts = kPartyAccountsXml;
  accounts.replace(accounts.find(" PASSWORD=\"x\""), 13, " PLAYABLE=\"0\"");
  RoadServer server(accounts);
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY login;
  Bytes got;
  ASSERT_TRUE(client.Connect(server.LoginAddress(), login));
  ASSERT_TRUE(client.Next(login, got));
  Bytes empty = RoadFixture("try_login_ab_x.hex");
  empty[10] = 0;  // the password's count: none
  empty.erase(empty.begin() + 14, empty.begin() + 16);
  for (const Bytes& attempt : {RoadFixture("try_login_ab_x.hex"), empty}) {
    ASSERT_TRUE(client.Send(login, attempt));
    ASSERT_TRUE(client.Next(login, got));
    EXPECT_EQ(TypeOf(got), 23);
  }
  EXPECT_TRUE(server.Logged("account AB refused (wrong account or password); 23 sent", 2));
}

struct HostileParty {
  const char* what;
  Bytes body;
};

class DemoPartyHostileTest : public DemoPartyTest, public testing::WithParamInterface<HostileParty> {};

TEST_P(DemoPartyHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(
    DemoParty, DemoPartyHostileTest,
    testing::Values(HostileParty{"create without the state byte", Slice(kCreate, 0, kCreate.size() - 1)},
                    HostileParty{"create with a byte after it", Join(kCreate, {0x00})},
                    HostileParty{"create whose name runs past the body", {0xB3, 0x3A, 0x09, 0, 0, 0, 0x41, 0}},
                    HostileParty{"invite of kind 3", Join({0x99, 0x3A, 0x03}, kBryn)},
                    HostileParty{"invite by GUID one byte short", Join({0x99, 0x3A, 0x01}, Bytes(15, 0))},
                    HostileParty{"invite with a byte after it", Join(InviteByName(kBryn), {0x00})},
                    HostileParty{"leave of 2", {0x9F, 0x3A, 0x02}},
                    HostileParty{"leave without its byte", {0x9F, 0x3A}},
                    HostileParty{"info one byte short", Join({0xB5, 0x3A}, Bytes(15, 0))},
                    HostileParty{"answer of 2", Join({0x9C, 0x3A, 0x02}, Bytes(16, 0))},
                    HostileParty{"answer one byte short", Join({0x9C, 0x3A, 0x01}, Bytes(15, 0))}),
    [](const testing::TestParamInfo<HostileParty>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace roadtest
