// The demo map's guild against the test server over the loopback address,
// bytes written by hand: the player's guild (its GUID read from the map
// entry's record) is answered with its short record, information, members,
// applicants and inventory gold, another guild is refused; its leader
// expels a member and ends the guild, a member leaves it, and what they did
// lasts for the session; what a player may not do is refused with the
// guild's no-right result; bodies that do not hold what their command says
// close the session.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kGuildOneMemberXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2" GUILD="Dawnwatch"/>
  </ACCOUNT>
  <ACCOUNT ID="Other" PASSWORD="other">
    <CHARACTER NAME="demo2" CLASS="2" GENDER="2" ELEMENT="1" LEVEL="5" SLOT="1"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// The player Aldric leads Dawnwatch, of which Bryn and Oswin are members.
const char* const kGuildLeaderXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2" GUILD="Dawnwatch"/>
  </ACCOUNT>
  <ACCOUNT ID="friends" PLAYABLE="0">
    <CHARACTER NAME="Bryn" CLASS="2" GENDER="2" ELEMENT="4" LEVEL="5" SLOT="1" GUILD="Dawnwatch"/>
  </ACCOUNT>
  <ACCOUNT ID="Other" PASSWORD="other">
    <CHARACTER NAME="Oswin" CLASS="1" GENDER="1" ELEMENT="1" LEVEL="2" SLOT="1" GUILD="Dawnwatch"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// The player Oswin is a member of Dawnwatch, which Aldric leads.
const char* const kGuildMemberXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="lead" PLAYABLE="0">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="1" GUILD="Dawnwatch"/>
  </ACCOUNT>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Oswin" CLASS="1" GENDER="1" ELEMENT="1" LEVEL="2" SLOT="2" GUILD="Dawnwatch"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// Wide texts as they travel: the count, then the UTF-16 units.
const Bytes kGuildNoText = {0, 0, 0, 0};
const Bytes kGuildAldric = {0x06, 0, 0, 0, 0x41, 0, 0x6C, 0, 0x64, 0, 0x72, 0, 0x69, 0, 0x63, 0};
const Bytes kGuildBryn = {0x04, 0, 0, 0, 0x42, 0, 0x72, 0, 0x79, 0, 0x6E, 0};
const Bytes kGuildOswin = {0x05, 0, 0, 0, 0x4F, 0, 0x73, 0, 0x77, 0, 0x69, 0, 0x6E, 0};
const Bytes kGuildDawnwatch = {0x09, 0, 0, 0, 0x44, 0, 0x61, 0, 0x77, 0, 0x6E, 0, 0x77, 0, 0x61, 0, 0x74, 0, 0x63, 0, 0x68, 0};

Bytes GuildCommand(uint8_t command, const Bytes& guild) { return Join({0xB5, 0xC3, command}, guild); }
Bytes GuildAnswer(uint8_t command, uint8_t result, const Bytes& rest) { return Join({0xB6, 0xC3, command, result}, rest); }

class DemoGuildTest : public testing::Test {
 protected:
  explicit DemoGuildTest(const char* accountsXml = kGuildOneMemberXml) : m_kServer(accountsXml) {}
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    m_kGuild = GuildInEntry(entry, m_kPlayer);
    ASSERT_EQ(m_kGuild.size(), 16u);
    ASSERT_NE(m_kGuild, Bytes(16, 0x00));
    ASSERT_TRUE(m_kServer.Logged(" 21262: map ready"));
  }
  bool NextOfType(uint16_t type, Bytes& body) { return m_kClient.NextOfType(m_kSession, type, body); }
  // The member list's answer, and in it the GUID of the member of the name
  // (it stands twice right before the name).
  Bytes Members() {
    Bytes answer;
    EXPECT_TRUE(m_kClient.Send(m_kSession, GuildCommand(2, m_kGuild)));
    EXPECT_TRUE(NextOfType(50102, answer));
    return answer;
  }
  static Bytes MemberGuid(const Bytes& members, const Bytes& name) {
    const auto at = std::search(members.begin(), members.end(), name.begin(), name.end());
    if (at == members.end() || at - members.begin() < 16) return Bytes();
    return Bytes(at - 16, at);
  }
  static bool Lists(const Bytes& members, const Bytes& name) { return !MemberGuid(members, name).empty(); }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kGuild;
};

TEST_F(DemoGuildTest, ThePlayersGuildIsAnsweredWithItsOneMember) {
  Bytes answer;
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(22, m_kGuild)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, Join(Join(Join(Bytes{0xB6, 0xC3, 0x16, 0x01}, m_kGuild), kGuildDawnwatch), {0x00, 0x00}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(43, m_kGuild)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, (Bytes{0xB6, 0xC3, 0x2B, 0x01, 0, 0, 0, 0}));

  // The inventory's gold: none.
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(54, m_kGuild)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, (Bytes{0xB6, 0xC3, 0x36, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));

  // One record of grade names (block 0), then Aldric, the leader (grade
  // 0), level 3, class 1, on ground 1 of channel 1, no house.
  const Bytes grades = {0x06, 0, 0, 0, 'L', 0, 'e', 0, 'a', 0, 'd', 0, 'e', 0, 'r', 0,
                        0x07, 0, 0, 0, 'O', 0, 'f', 0, 'f', 0, 'i', 0, 'c', 0, 'e', 0, 'r', 0,
                        0x06, 0, 0, 0, 'M', 0, 'e', 0, 'm', 0, 'b', 0, 'e', 0, 'r', 0,
                        0x06, 0, 0, 0, 'N', 0, 'o', 0, 'v', 0, 'i', 0, 'c', 0, 'e', 0,
                        0x07, 0, 0, 0, 'R', 0, 'e', 0, 'c', 0, 'r', 0, 'u', 0, 'i', 0, 't', 0};
  const Bytes player = GuidBytes(m_kPlayer);
  const Bytes member = Join(Join(Join(player, player), kGuildAldric),
                            Join(Join({0x00, 0x03, 0x00, 0x01, 0x01, 0, 0, 0}, Bytes(16, 0x00)), Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Members(), Join(Join(Join(Join(Bytes{0xB6, 0xC3, 0x02, 0x01, 0x01}, m_kGuild), Join({0x00}, grades)),
                                 {0, 0, 0, 0, 0x01, 0, 0, 0}),
                            member));

  // The information: the guild, Aldric its owner, its name, level 1,
  // nothing else but the inventory tables' types, the notice.
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(3, m_kGuild)));
  ASSERT_TRUE(NextOfType(50102, answer));
  Bytes tables;
  for (uint8_t type = 1; type <= 20; ++type) tables = Join(tables, {type, 0});
  const Bytes notice = {0x15, 0, 0, 0, 'W', 0, 'e', 0, 'l', 0, 'c', 0, 'o', 0, 'm', 0, 'e', 0, ' ', 0, 't', 0,
                        'o', 0, ' ', 0, 'D', 0, 'a', 0, 'w', 0, 'n', 0, 'w', 0, 'a', 0, 't', 0, 'c', 0, 'h', 0, '.', 0};
  Bytes expected = Join(Join(Join(Bytes{0xB6, 0xC3, 0x03, 0x01}, m_kGuild), player), kGuildDawnwatch);
  expected = Join(expected, Join({0, 0, 0x01, 0}, Bytes(8 + 1 + 4 + 200 + 8, 0x00)));
  expected = Join(Join(Join(expected, tables), tables), Bytes(4 + 16 + 1 + 2 + 8 + 8, 0x00));
  // The emporia record: the Reed Keep, whose battle may be joined (state 1).
  const Bytes emporia = {0x21, 0x7C, 0x3A, 0x0E, 0x60, 0x1F, 0x5B, 0x4D, 0x13, 0x9A, 0x2E, 0x8C, 0xF7, 0xD6, 0xB4, 0x01,
                         0x00, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
  expected = Join(Join(Join(expected, kGuildNoText), notice), emporia);
  EXPECT_EQ(answer, expected);
}

TEST_F(DemoGuildTest, AnotherGuildIsRefusedAndItsShortRecordNotFound) {
  Bytes other = m_kGuild;
  other[0] ^= 0xFF;
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(3, other)));
  EXPECT_TRUE(m_kServer.Logged("refused: not the player's guild"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(22, other)));
  Bytes answer;
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, Join(Bytes{0xB6, 0xC3, 0x16, 0x00}, other));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB5, 0xC3, 0x1F, 0x01}));
  EXPECT_TRUE(m_kServer.Logged(" 50101: guild command 31 not served on the demo map"));
}

class DemoGuildLeaderTest : public DemoGuildTest {
 protected:
  DemoGuildLeaderTest() : DemoGuildTest(kGuildLeaderXml) {}
};

// Aldric expels Bryn (13: her GUID) and is told of her exit with her name
// (result 3); he may neither expel himself nor leave, and ends the guild
// (14: its GUID), told of his own exit (result 1): the guild is his no
// more.
TEST_F(DemoGuildLeaderTest, TheLeaderExpelsAMemberAndEndsTheGuild) {
  const Bytes player = GuidBytes(m_kPlayer);
  const Bytes listed = Members();
  ASSERT_TRUE(Lists(listed, kGuildOswin));
  const Bytes bryn = MemberGuid(listed, kGuildBryn);
  ASSERT_EQ(bryn.size(), 16u);
  ASSERT_NE(bryn, player);

  Bytes answer;
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(13, bryn)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(13, 3, Join(bryn, kGuildBryn)));
  EXPECT_TRUE(m_kServer.Logged(" 50101: guild kick of Bryn by Aldric"));
  const Bytes after = Members();
  EXPECT_FALSE(Lists(after, kGuildBryn));
  EXPECT_TRUE(Lists(after, kGuildOswin));
  // Bryn is no member now: nothing answers.
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(13, bryn)));
  EXPECT_TRUE(m_kServer.Logged("refused: no member of Dawnwatch"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(13, player)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(13, 10, player));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB5, 0xC3, 0x07}));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(7, 8, player));
  EXPECT_TRUE(m_kServer.Logged(" 50101: guild leave of Aldric refused: the leader stays"));
  Bytes other = m_kGuild;
  other[0] ^= 0xFF;
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(14, other)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(14, 8, player));

  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(14, m_kGuild)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(14, 1, player));
  EXPECT_TRUE(m_kServer.Logged(" 50101: guild Dawnwatch destroyed by Aldric"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(22, m_kGuild)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(22, 0, m_kGuild));
}

class DemoGuildMemberTest : public DemoGuildTest {
 protected:
  DemoGuildMemberTest() : DemoGuildTest(kGuildMemberXml) {}
};

// Oswin may not expel Aldric nor end the guild, and leaves it (7, no
// body), told of his own exit; the guild is his no more, and leaving again
// is refused.
TEST_F(DemoGuildMemberTest, AMemberLeavesTheGuild) {
  const Bytes player = GuidBytes(m_kPlayer);
  const Bytes aldric = MemberGuid(Members(), kGuildAldric);
  ASSERT_EQ(aldric.size(), 16u);
  Bytes answer;
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(13, aldric)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(13, 8, aldric));
  EXPECT_TRUE(m_kServer.Logged(" leads no guild"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(14, m_kGuild)));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(14, 8, player));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB5, 0xC3, 0x07}));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(7, 1, player));
  EXPECT_TRUE(m_kServer.Logged(" 50101: guild leave of Oswin from Dawnwatch"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, GuildCommand(2, m_kGuild)));
  EXPECT_TRUE(m_kServer.Logged("refused: not the player's guild"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB5, 0xC3, 0x07}));
  ASSERT_TRUE(NextOfType(50102, answer));
  EXPECT_EQ(answer, GuildAnswer(7, 8, player));
  EXPECT_TRUE(m_kServer.Logged(" 50101: guild leave of Oswin refused: in no guild"));
}

struct HostileGuild {
  const char* what;
  Bytes body;
};

class DemoGuildHostileTest : public DemoGuildTest, public testing::WithParamInterface<HostileGuild> {};

TEST_P(DemoGuildHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(
    DemoGuild, DemoGuildHostileTest,
    testing::Values(HostileGuild{"request of a short GUID", {0xB5, 0xC3, 0x03, 0x01, 0x02}},
                    HostileGuild{"request with a byte after it", Join({0xB5, 0xC3, 0x02}, Bytes(17, 0x00))},
                    HostileGuild{"leave with a byte after it", {0xB5, 0xC3, 0x07, 0x00}},
                    HostileGuild{"kick of a short GUID", Join({0xB5, 0xC3, 0x0D}, Bytes(15, 0x11))},
                    HostileGuild{"kick with a byte after it", Join({0xB5, 0xC3, 0x0D}, Bytes(17, 0x11))},
                    HostileGuild{"destruction of a short GUID", Join({0xB5, 0xC3, 0x0E}, Bytes(15, 0x11))},
                    HostileGuild{"command alone", {0xB5, 0xC3}},
                    // Read as strictly as every other request, never passed over.
                    HostileGuild{"invitation whose name counts 0x7FFFFFFF units",
                                 {0xB5, 0xC3, 0x05, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}},
                    HostileGuild{"invitation whose name runs past the body", {0xB5, 0xC3, 0x05, 0x02, 0, 0, 0, 0x41, 0}},
                    HostileGuild{"invitation with a byte after the name", {0xB5, 0xC3, 0x05, 0x01, 0, 0, 0, 0x41, 0, 0}},
                    HostileGuild{"invitation of a short GUID", Join({0xB5, 0xC3, 0x04}, Bytes(15, 0x11))},
                    HostileGuild{"answer without its byte", Join({0xB5, 0xC3, 0x06}, Bytes(16, 0x11))},
                    HostileGuild{"answer of 2", Join(Join({0xB5, 0xC3, 0x06}, Bytes(16, 0x11)), {0x02})}),
    [](const testing::TestParamInfo<HostileGuild>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace roadtest
