// Two players on the demo map against one test server over the loopback
// address, each its own client, bytes written by hand: each is shown the
// other in the public form only and told when the other leaves; what one
// sends the other reaches it: a gift into its gift box, a letter into its
// mailbox (one to a character nobody plays waits for its next session), a
// party, guild or friend invitation and the answer back, a trade whose
// halves change hands, a whisper; the event quest's state after a
// gathering is whole for each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/text/TextConvert.h"
#include "testing/Fixture.h"
#include "tools/testserver/tests/CashShopRoad.h"
#include "tools/testserver/tests/PartyBytes.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace twoplayers {
namespace {

// Aldric leads Dawnwatch, of which Oswin is a member; Mirelle is in no
// guild. Oswin is played only where a test says so.
const char* const kTwoPlayersAccountsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2" GUILD="Dawnwatch"/>
  </ACCOUNT>
  <ACCOUNT ID="Other" PASSWORD="other">
    <CHARACTER NAME="Mirelle" CLASS="2" GENDER="2" ELEMENT="3" LEVEL="1" SLOT="1"/>
  </ACCOUNT>
  <ACCOUNT ID="far" PASSWORD="far">
    <CHARACTER NAME="Oswin" CLASS="1" GENDER="1" ELEMENT="1" LEVEL="2" SLOT="1" GUILD="Dawnwatch"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// Names as wide texts: the count, then the UTF-16 units.
const Bytes kAldricName = {0x06, 0, 0, 0, 'A', 0, 'l', 0, 'd', 0, 'r', 0, 'i', 0, 'c', 0};
const Bytes kMirelleName = {0x07, 0, 0, 0, 'M', 0, 'i', 0, 'r', 0, 'e', 0, 'l', 0, 'l', 0, 'e', 0};
const Bytes kMirelleLower = {0x07, 0, 0, 0, 'm', 0, 'i', 0, 'r', 0, 'e', 0, 'l', 0, 'l', 0, 'e', 0};
const Bytes kDawnwatch = {0x09, 0, 0, 0, 'D', 0, 'a', 0, 'w', 0, 'n', 0, 'w', 0, 'a', 0, 't', 0, 'c', 0, 'h', 0};
const Bytes kOswinName = {0x05, 0, 0, 0, 'O', 0, 's', 0, 'w', 0, 'i', 0, 'n', 0};
const Bytes kNoText = {0, 0, 0, 0};

// One player's client on the demo map.
struct Player {
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID guid;
  Bytes entry;  // the map-entry notice

  bool Send(const Bytes& body) { return client.Send(session, body); }
  Bytes Next(uint16_t type) {
    Bytes body;
    return client.NextOfType(session, type, body) ? body : Bytes();
  }
};

class TwoPlayersTest : public testing::Test {
 protected:
  TwoPlayersTest()
      : m_kServer{kTwoPlayersAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                  &testserver::SteadyMilliseconds, {{"inventory.xml", kShopInventoryXml}, {"bag.xml", kOneStoneBagXml}}} {}

  void SetUp() override { ASSERT_TRUE(m_kServer.Started()); }

  // The player of the account walks onto the map (its log-in fixtures'
  // name) and stands there.
  bool Enter(Player& player, const std::string& account) {
    Bytes catalogue;
    return WalkToDemoMap(player.client, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), player.session,
                         player.guid, player.entry, &catalogue, account);
  }
  // Both stand on the map, each shown the other.
  void EnterBoth() {
    ASSERT_TRUE(Enter(m_kAldric, "ab_x"));
    ASSERT_TRUE(Enter(m_kMirelle, "other_other"));
    ASSERT_FALSE(m_kAldric.Next(60).empty());
    ASSERT_FALSE(m_kMirelle.Next(60).empty());
  }

  RoadServer m_kServer;
  Player m_kAldric;
  Player m_kMirelle;
  Player m_kOswin;
};

// The add-unit notice of one player as the other is shown it: the public
// form (flags 2), the character's GUID, its name and class on the spawn
// point; no own form's base record after the position.
void ExpectShownInPublic(const Bytes& add, const Kt::GUID& shown, const Bytes& name, uint8_t classNo) {
  const size_t units = (name.size() - 4) / 2;
  ASSERT_GT(add.size(), 6 + PublicHitPointsAt(units) + 4);
  EXPECT_EQ(Slice(add, 0, 6), (Bytes{0x3C, 0x00, 0x01, 0, 0, 0})) << "one unit";
  EXPECT_EQ(Slice(add, 6 + kUnitGuidAt, 16), GuidBytes(shown));
  EXPECT_EQ(Slice(add, 6 + kFlagsAt, 2), (Bytes{0x02, 0x00})) << "the public form, never the own one (01 00)";
  EXPECT_EQ(Slice(add, 6 + kUnitClassAt, 4), (Bytes{classNo, 0, 0, 0}));
  EXPECT_EQ(Slice(add, 6 + kPublicCharacterGuidAt, 16), GuidBytes(shown));
  EXPECT_EQ(Slice(add, 6 + kPublicNameAt, name.size()), name);
  EXPECT_EQ(Slice(add, 6 + PublicPositionAt(units), 12), FloatBytes(120.0f, 80.0f, 26.0f));
  EXPECT_NE(Slice(add, 6 + kBaseGuidAt, 16), GuidBytes(shown)) << "no base record of the own form";
}

TEST_F(TwoPlayersTest, EachIsShownTheOtherInThePublicFormAndToldWhenItLeaves) {
  ASSERT_TRUE(Enter(m_kAldric, "ab_x"));
  ASSERT_TRUE(Enter(m_kMirelle, "other_other"));
  ExpectShownInPublic(m_kAldric.Next(60), m_kMirelle.guid, kMirelleName, 2);
  ExpectShownInPublic(m_kMirelle.Next(60), m_kAldric.guid, kAldricName, 1);
  EXPECT_TRUE(m_kServer.Logged("the player Mirelle of switch#2 is shown on (120, 80, 26) (60)"));

  Centre().Terminate(m_kMirelle.session);
  ASSERT_TRUE(m_kMirelle.client.WaitClosed(m_kMirelle.session));
  EXPECT_EQ(m_kAldric.Next(12336), Join({0x30, 0x30, 0x01, 0, 0, 0}, GuidBytes(m_kMirelle.guid)));
}

// Aldric's run (13110 of his GUID, action 100000201 from (1.5, -2, 3))
// reaches Mirelle as his action notice (13112, no results), his direction
// change (13116) as his direction update (13117); a request naming her
// GUID, or from no place, is not told. Shown anew, he stands where his
// run started.
TEST_F(TwoPlayersTest, WhatAPlayerDoesIsToldToTheOtherAsItsOwnMoves) {
  EnterBoth();
  const Bytes run = RoadFixture("action_request_run_rest.hex");
  ASSERT_TRUE(m_kAldric.Send(Join(Join({0x36, 0x33}, GuidBytes(m_kAldric.guid)), run)));
  Bytes rest = Join({0x01, 0x02}, FloatBytes(1.5f, -2.0f, 3.0f));
  rest = Join(rest, vtest::HexBytes("00 00 00 00 C9 E1 F5 05 07 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(m_kMirelle.Next(13112), Join(Join(Join({0x38, 0x33}, GuidBytes(m_kAldric.guid)), rest),
                                         Join(Bytes(12, 0x00), {0x00, 0x00})));
  ASSERT_TRUE(m_kAldric.Send(Join(Join({0x36, 0x33}, GuidBytes(m_kMirelle.guid)), run)));
  EXPECT_TRUE(m_kServer.Logged(" 13110: action 100000201 of " + MB(m_kMirelle.guid.str())));
  EXPECT_TRUE(m_kMirelle.client.Quiet(m_kMirelle.session)) << "nobody moves another's unit";

  // A start whose x is no number is no place to tell.
  Bytes nowhere = run;
  for (size_t at = 5; at < 9; ++at) nowhere[at] = 0xFF;
  ASSERT_TRUE(m_kAldric.Send(Join(Join({0x36, 0x33}, GuidBytes(m_kAldric.guid)), nowhere)));
  EXPECT_TRUE(m_kServer.Logged(" 13110: action 100000201 of " + MB(m_kAldric.guid.str()), 2));
  EXPECT_TRUE(m_kMirelle.client.Quiet(m_kMirelle.session));

  // Direction 0x22, moving, no path normal, term 0, at (10, 20, 26).
  ASSERT_TRUE(m_kAldric.Send(Join({0x3C, 0x33, 0x22, 0x78, 0, 0, 0, 0, 0, 0, 0, 0}, FloatBytes(10, 20, 26))));
  EXPECT_EQ(m_kMirelle.Next(13117), Join(Join({0x3D, 0x33}, GuidBytes(m_kAldric.guid)),
                                         Join({0x22, 0, 0, 0, 0}, FloatBytes(10, 20, 26))));

  Centre().Terminate(m_kMirelle.session);
  ASSERT_TRUE(m_kMirelle.client.WaitClosed(m_kMirelle.session));
  ASSERT_TRUE(Enter(m_kMirelle, "other_other"));
  const Bytes shown = m_kMirelle.Next(60);
  EXPECT_EQ(Slice(shown, 6 + PublicPositionAt(6), 12), FloatBytes(1.5f, -2.0f, 28.0f));
}

// Goods 103 (item 30302 for 10 cash) given to "mirelle": the receiver's
// shop lists it received from Aldric, and she takes it into her cash
// inventory; it is gone from her box then.
TEST_F(TwoPlayersTest, AGiftReachesTheReceiversGiftBox) {
  EnterBoth();
  ASSERT_TRUE(m_kAldric.Send(Gift(Slice(kMirelleLower, 4, 14), 103)));
  EXPECT_EQ(m_kAldric.Next(16217), (Bytes{0x59, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0}));

  ASSERT_TRUE(m_kMirelle.Send(EnterShop()));
  const Bytes entered = m_kMirelle.Next(16221);
  // Result 0, one gift: its GUID, "Aldric", the send time, goods 103, no
  // message, received, a zero flag and value; no ranking.
  ASSERT_EQ(entered.size(), 2u + 4 + 4 + 16 + 16 + 16 + 4 + 4 + 1 + 1 + 4 + 4);
  EXPECT_EQ(Slice(entered, 0, 10), (Bytes{0x5D, 0x3F, 0, 0, 0, 0, 0x01, 0, 0, 0}));
  const Bytes gift = Slice(entered, 10, 16);
  EXPECT_EQ(Slice(entered, 26, 16), kAldricName);
  EXPECT_EQ(Slice(entered, 58, 18), (Bytes{0x67, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  ASSERT_TRUE(m_kMirelle.Send(Join({0x5E, 0x3F}, gift)));
  EXPECT_EQ(m_kMirelle.Next(16225), Join({0x61, 0x3F, 0, 0, 0, 0}, gift));
  QdItemChangeEvent event;
  ASSERT_TRUE(ReadOnlyItemChange(m_kMirelle.Next(12348), event));
  EXPECT_EQ(event.GetItemAfter().Pos(), SItemPos(4, 0));
  EXPECT_EQ(event.GetItemAfter().ItemNo(), 30302);
  EXPECT_TRUE(m_kServer.Logged("the player takes the gift of goods 103 from Aldric (item 30302 into (4, 0))"));
  ASSERT_TRUE(m_kMirelle.Send(Join({0x5E, 0x3F}, gift)));
  EXPECT_EQ(m_kMirelle.Next(16225), Join({0x61, 0x3F, 0x05, 0, 0, 0}, gift)) << "taken once";
}

// 16002 at the demo's mailbox to the name, titled "Hi", no text, no item,
// no money, no payment.
Bytes Letter(const Bytes& receiver) {
  const Bytes postBox = vtest::HexBytes("C5 B0 11 5A 3E 0D 21 4F 8C 47 2E 6B 9D 0A 1F 01");
  return Join(Join(Join({0x82, 0x3E}, postBox), receiver),
              Join(Join({0x02, 0, 0, 0, 'H', 0, 'i', 0}, kNoText), Bytes(2 + 8 + 1, 0)));
}

// A letter to Mirelle before she comes waits for her session; one while
// she stands on the map arrives at once (16033: letter key 3, after the
// welcome letter and the one that waited, from Aldric).
TEST_F(TwoPlayersTest, ALetterReachesTheReceiversMailboxOnlineOrLater) {
  ASSERT_TRUE(Enter(m_kAldric, "ab_x"));
  ASSERT_TRUE(m_kAldric.Send(Letter(kMirelleName)));
  EXPECT_EQ(m_kAldric.Next(16005), (Bytes{0x85, 0x3E, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("letter \"Hi\" sent to Mirelle, kept for the character's next session"));
  ASSERT_TRUE(m_kAldric.Send(Letter(vtest::HexBytes(UnitBytes("Oswin")))));
  EXPECT_EQ(m_kAldric.Next(16005), (Bytes{0x85, 0x3E, 0x00})) << "a character nobody plays now";

  ASSERT_TRUE(Enter(m_kMirelle, "other_other"));
  ASSERT_TRUE(m_kAldric.Send(Letter(kMirelleLower)));
  EXPECT_EQ(m_kAldric.Next(16005), (Bytes{0x85, 0x3E, 0x00}));
  const Bytes arrived = m_kMirelle.Next(16033);
  const Bytes head = vtest::HexBytes("A1 3E 00 E8 77 1E 00 00 00 40 80 00 00 00 00 00 00 03 03 00 00 00 00 00 00 00");
  ASSERT_GT(arrived.size(), head.size() + kAldricName.size());
  EXPECT_EQ(Slice(arrived, 0, head.size()), head);
  EXPECT_EQ(Slice(arrived, head.size(), kAldricName.size() + 8), Join(kAldricName, {0x02, 0, 0, 0, 'H', 0, 'i', 0}));
  EXPECT_TRUE(m_kServer.Logged("letter 3 \"Hi\" sent to Mirelle (16033 to switch#2)"));
  // Key 0, count -8: the three letters.
  ASSERT_TRUE(m_kMirelle.Send(vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8")));
  EXPECT_EQ(Slice(m_kMirelle.Next(16009), 0, 9), vtest::HexBytes("89 3E 00 03 03 03 00 00 00"));
}

// Aldric's party "Ab" invites Mirelle by name: she is asked (15002: his
// name, the party, his GUID, the party's name, level 3, class 1) and he
// told it went (15003 14, her GUID and name); her no tells him (15003 13);
// asked again, her yes gives her the party whole (15006: Aldric, then her)
// and him his new member (15005); her leaving tells both (15012).
TEST_F(TwoPlayersTest, APartyInvitationReachesTheOtherPlayerAndItsAnswerComesBack) {
  EnterBoth();
  ASSERT_TRUE(m_kAldric.Send(kCreatePartyAb));
  const Bytes party = Slice(m_kAldric.Next(15006), 2, 16);
  ASSERT_EQ(party.size(), 16u);
  const Bytes invite = Join({0x99, 0x3A, 0x02}, kMirelleLower);
  const Bytes asked = Join(Join(Join(Join(Join(Bytes{0x9A, 0x3A}, kAldricName), party), GuidBytes(m_kAldric.guid)),
                                kPartyNameAb),
                           {0x03, 0x00, 0x01, 0, 0, 0});
  const Bytes sent = Join(Join(Bytes{0x9B, 0x3A, 14, 0, 0, 0}, GuidBytes(m_kMirelle.guid)), kMirelleName);

  ASSERT_TRUE(m_kAldric.Send(invite));
  EXPECT_EQ(m_kAldric.Next(15003), sent);
  EXPECT_EQ(m_kMirelle.Next(15002), asked);
  ASSERT_TRUE(m_kMirelle.Send(Join({0x9C, 0x3A, 0x00}, party)));
  EXPECT_EQ(m_kAldric.Next(15003), (Bytes{0x9B, 0x3A, 13, 0, 0, 0}));

  ASSERT_TRUE(m_kAldric.Send(invite));
  EXPECT_EQ(m_kAldric.Next(15003), sent);
  EXPECT_EQ(m_kMirelle.Next(15002), asked);
  ASSERT_TRUE(m_kMirelle.Send(Join({0x9C, 0x3A, 0x01}, party)));
  const Bytes aldric = Join(GuidBytes(m_kAldric.guid), MemberRest(3, 1, kAldricName));
  const Bytes mirelle = Join(GuidBytes(m_kMirelle.guid), MemberRest(1, 2, kMirelleName));
  EXPECT_EQ(m_kMirelle.Next(15006),
            Join(Join(Join(Join(Join(Join(Join(Bytes{0x9E, 0x3A}, party), {0x01, 0, 0, 0, 0x02}), aldric), mirelle),
                           kPartyNameAb),
                      GuidBytes(m_kAldric.guid)),
                 kPartyOption));
  EXPECT_EQ(m_kAldric.Next(15005), Join(Join(Bytes{0x9D, 0x3A}, party), mirelle));
  ASSERT_TRUE(m_kAldric.Send(invite));
  EXPECT_EQ(m_kAldric.Next(15003), (Bytes{0x9B, 0x3A, 24, 0, 0, 0})) << "a member already";

  ASSERT_TRUE(m_kMirelle.Send({0x9F, 0x3A, 0x01}));
  const Bytes left = Join(Join(Bytes{0xA4, 0x3A}, GuidBytes(m_kMirelle.guid)), {0x00});
  EXPECT_EQ(m_kMirelle.Next(15012), left);
  EXPECT_EQ(m_kAldric.Next(15012), left);
}

// 50101 of the command and its body.
Bytes Guild(uint8_t command, const Bytes& body) { return Join({0xB5, 0xC3, command}, body); }
// 50102 of the command and result, then its body.
Bytes GuildTold(uint8_t command, uint8_t result, const Bytes& body) { return Join({0xB6, 0xC3, command, result}, body); }

// A member record as the guild's answers carry it: the character's GUID,
// its name, grade, level (16 bits), class, where it is (the map number, 1
// on the demo map, 0 offline, and a null ground GUID), its channel (16
// bits, 1 or 0) and its house (16-bit town and 32-bit house, none).
Bytes MemberRecord(const Kt::GUID& guid, const Bytes& name, uint8_t grade, uint8_t level, uint8_t classNo,
                   bool online) {
  const uint8_t at = online ? 1 : 0;
  return Join(Join(GuidBytes(guid), name),
              Join({grade, level, 0x00, classNo, at, 0, 0, 0}, Join(Bytes(16, 0x00), {at, 0, 0, 0, 0, 0, 0, 0})));
}

// The full member list (2, result 1) of the guild: one record of grade
// names (the guild, block 0, "Leader" to "Recruit", no time), then the
// members' count and each member behind its GUID.
Bytes MemberList(const Bytes& guild, const std::vector<std::pair<Kt::GUID, Bytes>>& members) {
  const Bytes grades = Join(Join(Join(Wide("Leader"), Wide("Officer")), Join(Wide("Member"), Wide("Novice"))),
                            Wide("Recruit"));
  Bytes list = Join(Join(Join(GuildTold(2, 1, {0x01}), guild), Join({0x00}, grades)),
                    {0, 0, 0, 0, static_cast<uint8_t>(members.size()), 0, 0, 0});
  for (const auto& [guid, record] : members) list = Join(Join(list, GuidBytes(guid)), record);
  return list;
}

// The update of one member of the list (2, result 18): a count of one,
// the member's GUID and record.
Bytes MemberUpdate(const Kt::GUID& guid, const Bytes& record) {
  return Join(Join(GuildTold(2, 18, {0x01, 0, 0, 0}), GuidBytes(guid)), record);
}

// Aldric invites Mirelle by name (5) into the guild his entry names; her
// yes joins her.
void JoinMirelle(Player& aldric, Player& mirelle) {
  ASSERT_TRUE(aldric.Send(Guild(5, kMirelleLower)));
  ASSERT_FALSE(mirelle.Next(50102).empty());
  ASSERT_TRUE(mirelle.Send(Guild(6, Join(GuidBytes(aldric.guid), {0x01}))));
  ASSERT_FALSE(mirelle.Next(50102).empty());
}

// Mirelle, of no guild, cannot invite; Aldric invites "mirelle" into
// Dawnwatch (5): she is asked (50102 4, result
// 0: his name and GUID, the guild's name); her yes (6: his GUID, 1) tells
// her the guild (6, result 1: her GUID and the guild's short record) and him
// his new member (6, result 3: her member record), whom his member list
// holds then.
TEST_F(TwoPlayersTest, AGuildInvitationReachesTheOtherPlayerAndItsAnswerComesBack) {
  EnterBoth();
  // Mirelle of no guild has nobody to invite into one (4, 12).
  ASSERT_TRUE(m_kMirelle.Send(Guild(5, kAldricName)));
  EXPECT_EQ(m_kMirelle.Next(50102), (Bytes{0xB6, 0xC3, 0x04, 12}));
  ASSERT_TRUE(m_kAldric.Send(Guild(5, kMirelleLower)));
  EXPECT_EQ(m_kMirelle.Next(50102),
            Join(Join(Join(Bytes{0xB6, 0xC3, 0x04, 0x00}, kAldricName), GuidBytes(m_kAldric.guid)), kDawnwatch));
  ASSERT_TRUE(m_kMirelle.Send(Guild(6, Join(GuidBytes(m_kAldric.guid), {0x01}))));
  const Bytes joined = m_kMirelle.Next(50102);
  ASSERT_EQ(joined.size(), 4u + 16 + 16 + kDawnwatch.size() + 2);
  EXPECT_EQ(Slice(joined, 0, 20), Join({0xB6, 0xC3, 0x06, 0x01}, GuidBytes(m_kMirelle.guid)));
  const Bytes guild = Slice(joined, 20, 16);
  EXPECT_EQ(guild, GuildInEntry(m_kAldric.entry, m_kAldric.guid));
  EXPECT_EQ(Slice(joined, 36, kDawnwatch.size() + 2), Join(kDawnwatch, {0x00, 0x00}));
  // Her record alone, as the client reads a new member: her GUID once, her
  // name, the member grade 2, level 1, class 2, on the demo map's ground 1,
  // channel 1.
  const Bytes mirelle = MemberRecord(m_kMirelle.guid, kMirelleName, 2, 1, 2, true);
  EXPECT_EQ(m_kAldric.Next(50102), GuildTold(6, 3, mirelle));
  ASSERT_TRUE(m_kAldric.Send(Guild(2, guild)));
  EXPECT_TRUE(m_kServer.Logged(" 50101: guild command 2 for "));
  const Bytes list = m_kAldric.Next(50102);
  EXPECT_TRUE(Holds(list, Join(GuidBytes(m_kMirelle.guid), mirelle))) << "her GUID, then her record";

  // In a guild now: a second invitation is refused to the inviter (4, 13).
  ASSERT_TRUE(m_kAldric.Send(Guild(4, GuidBytes(m_kMirelle.guid))));
  EXPECT_EQ(m_kAldric.Next(50102), (Bytes{0xB6, 0xC3, 0x04, 13}));
  // Nobody of that name on the map (4, 2).
  ASSERT_TRUE(m_kAldric.Send(Guild(5, vtest::HexBytes(UnitBytes("Oswin")))));
  EXPECT_EQ(m_kAldric.Next(50102), (Bytes{0xB6, 0xC3, 0x04, 2}));
}

// Aldric's list shows Oswin offline, then told online as he comes onto the
// map (2, 18) and offline as he leaves it; Mirelle's joining reaches both
// members, and her leaving (7: told to her as her own exit, result 1) both
// as another member's exit with her name (result 3); the list holds her no
// more.
TEST_F(TwoPlayersTest, EveryMemberOnTheMapIsToldWhoJoinsLeavesAndStandsThere) {
  EnterBoth();
  const Bytes guild = GuildInEntry(m_kAldric.entry, m_kAldric.guid);
  ASSERT_EQ(guild.size(), 16u);
  const Bytes aldric = MemberRecord(m_kAldric.guid, kAldricName, 0, 3, 1, true);
  ASSERT_TRUE(m_kAldric.Send(Guild(2, guild)));
  const Bytes first = m_kAldric.Next(50102);
  const auto named = std::search(first.begin(), first.end(), kOswinName.begin(), kOswinName.end());
  ASSERT_NE(named, first.end());
  const Kt::GUID oswin = GuidOf(Bytes(named - 16, named));
  EXPECT_EQ(first, MemberList(guild, {{m_kAldric.guid, aldric},
                                      {oswin, MemberRecord(oswin, kOswinName, 2, 2, 1, false)}}));

  ASSERT_TRUE(Enter(m_kOswin, "far_far"));
  ASSERT_EQ(m_kOswin.guid, oswin);
  EXPECT_EQ(m_kAldric.Next(50102), MemberUpdate(oswin, MemberRecord(oswin, kOswinName, 2, 2, 1, true)));
  EXPECT_TRUE(m_kServer.Logged("guild member Oswin told online (50102 2 18)"));

  JoinMirelle(m_kAldric, m_kMirelle);
  const Bytes mirelle = MemberRecord(m_kMirelle.guid, kMirelleName, 2, 1, 2, true);
  EXPECT_EQ(m_kAldric.Next(50102), GuildTold(6, 3, mirelle));
  EXPECT_EQ(m_kOswin.Next(50102), GuildTold(6, 3, mirelle));

  ASSERT_TRUE(m_kMirelle.Send({0xB5, 0xC3, 0x07}));
  EXPECT_EQ(m_kMirelle.Next(50102), GuildTold(7, 1, GuidBytes(m_kMirelle.guid)));
  const Bytes left = GuildTold(7, 3, Join(GuidBytes(m_kMirelle.guid), kMirelleName));
  EXPECT_EQ(m_kAldric.Next(50102), left);
  EXPECT_EQ(m_kOswin.Next(50102), left);
  ASSERT_TRUE(m_kOswin.Send(Guild(2, guild)));
  EXPECT_EQ(m_kOswin.Next(50102), MemberList(guild, {{m_kAldric.guid, aldric},
                                                     {oswin, MemberRecord(oswin, kOswinName, 2, 2, 1, true)}}));

  Centre().Terminate(m_kOswin.session);
  ASSERT_TRUE(m_kOswin.client.WaitClosed(m_kOswin.session));
  EXPECT_EQ(m_kAldric.Next(50102), MemberUpdate(oswin, MemberRecord(oswin, kOswinName, 2, 2, 1, false)));
}

// With Oswin and Mirelle members on the map, Aldric expels Oswin (13): he
// is told his own exit (result 1), Aldric and Mirelle his exit with his
// name (result 3); Aldric ends the guild (14) and each member left is told
// it as its own exit (result 1, its own GUID). Oswin, out before, is told
// nothing; his next session's record names no guild.
TEST_F(TwoPlayersTest, AnExpulsionAndTheGuildsEndAreToldToEveryMemberOnTheMap) {
  EnterBoth();
  ASSERT_TRUE(Enter(m_kOswin, "far_far"));
  const Bytes guild = GuildInEntry(m_kAldric.entry, m_kAldric.guid);
  JoinMirelle(m_kAldric, m_kMirelle);
  ASSERT_FALSE(m_kAldric.Next(50102).empty());
  ASSERT_FALSE(m_kOswin.Next(50102).empty());

  ASSERT_TRUE(m_kAldric.Send(Guild(13, GuidBytes(m_kOswin.guid))));
  const Bytes expelled = GuildTold(13, 3, Join(GuidBytes(m_kOswin.guid), kOswinName));
  EXPECT_EQ(m_kAldric.Next(50102), expelled);
  EXPECT_EQ(m_kMirelle.Next(50102), expelled);
  EXPECT_EQ(m_kOswin.Next(50102), GuildTold(13, 1, GuidBytes(m_kOswin.guid)));

  ASSERT_TRUE(m_kAldric.Send(Guild(14, guild)));
  EXPECT_EQ(m_kAldric.Next(50102), GuildTold(14, 1, GuidBytes(m_kAldric.guid)));
  EXPECT_EQ(m_kMirelle.Next(50102), GuildTold(14, 1, GuidBytes(m_kMirelle.guid)));
  ASSERT_TRUE(m_kOswin.Send(Guild(22, guild)));
  EXPECT_EQ(m_kOswin.Next(50102), GuildTold(22, 0, guild)) << "his first guild answer since his own exit";

  Centre().Terminate(m_kOswin.session);
  ASSERT_TRUE(m_kOswin.client.WaitClosed(m_kOswin.session));
  ASSERT_TRUE(Enter(m_kOswin, "far_far"));
  EXPECT_EQ(GuildInEntry(m_kOswin.entry, m_kOswin.guid), Bytes(16, 0x00)) << "his record names no guild";
  ASSERT_TRUE(m_kOswin.Send(Guild(22, guild)));
  EXPECT_EQ(m_kOswin.Next(50102), GuildTold(22, 0, guild));
}

// 50006 of the command with one entry: no group, the GUID, no flags, the
// name, the rest 0 but the link status offline.
Bytes FriendCommand(uint8_t command, const Bytes& guid, const Bytes& name) {
  const Bytes head = Join(Join(Join({0x56, 0xC3, command, 0x01, 0, 0, 0}, kNoText), guid), {0x00});
  return Join(Join(head, name), Join(Join(Bytes(6, 0x00), {0x07}), Bytes(30, 0x00)));
}

// 50007 command 1, result 1, one entry: no group, the GUID, the flags, the
// name, no home, online on map 1, the class and level, channel 0.
Bytes FriendTold(const Kt::GUID& guid, uint8_t flags, const Bytes& name, uint8_t classNo, uint8_t level) {
  return Join(Join(Join(Join(Bytes{0x57, 0xC3, 0x01, 0x01, 0x01, 0, 0, 0}, kNoText), GuidBytes(guid)),
                   Join({flags}, name)),
              Join(Join(Bytes(6, 0x00), {0x01, 0x01, 0, 0, 0}),
                   Join(Bytes(16, 0x00), {classNo, 0, 0, 0, level, 0, 0, 0, 0, 0})));
}

// Aldric adds "mirelle": he is told her waiting (flag 0x10), she him asking
// (0x20); her acceptance with his entry makes each the other's friend and
// tells him (50007 5, her name).
TEST_F(TwoPlayersTest, AFriendRequestReachesTheOtherPlayerAndItsAnswerComesBack) {
  EnterBoth();
  ASSERT_TRUE(m_kAldric.Send(FriendCommand(2, Bytes(16, 0), kMirelleLower)));
  EXPECT_EQ(m_kAldric.Next(50007), FriendTold(m_kMirelle.guid, 0x10, kMirelleName, 2, 1));
  EXPECT_EQ(m_kMirelle.Next(50007), FriendTold(m_kAldric.guid, 0x20, kAldricName, 1, 3));
  ASSERT_TRUE(m_kMirelle.Send(FriendCommand(5, GuidBytes(m_kAldric.guid), kAldricName)));
  EXPECT_EQ(m_kMirelle.Next(50007), FriendTold(m_kAldric.guid, 0x00, kAldricName, 1, 3));
  EXPECT_EQ(m_kAldric.Next(50007), FriendTold(m_kMirelle.guid, 0x00, kMirelleName, 2, 1));
  EXPECT_EQ(m_kAldric.Next(50007), Join({0x57, 0xC3, 0x05, 0x01}, kMirelleName));
  ASSERT_TRUE(m_kMirelle.Send(FriendCommand(5, GuidBytes(m_kAldric.guid), kAldricName)));
  EXPECT_TRUE(m_kServer.Logged("friend request accepted: no request of ")) << "answered once";
}

// The plus stone at the other items' slot 11: no GUID, item 30002, one,
// state 0, no date, no further records.
const Bytes kStoneAt11 = Join({0x03, 0x0B}, Join(Bytes(16, 0x00), {0x32, 0x75, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
                                                                   0x00, 0x00, 0x00}));

// 13214 of the trade from the sender: the items, no coins, ready, from the
// ready button.
Bytes Half(const Bytes& trade, const Kt::GUID& sender, const Bytes& items, uint8_t count, uint8_t ready) {
  return Join(Join(Join(Join({0x9E, 0x33}, trade), GuidBytes(sender)), Join({count, 0, 0, 0}, items)),
              Join(Bytes(8, 0x00), {ready, ready}));
}

// Aldric asks "mirelle" to trade: both are told the trade open with the
// other; his half of the stone is told to both, her empty half too; once
// both confirm, his stone goes into her first free slot and the trade ends
// done for both.
TEST_F(TwoPlayersTest, ATradeBetweenThePlayersChangesHands) {
  EnterBoth();
  ASSERT_TRUE(m_kAldric.Send(Join({0x9A, 0x33}, kMirelleLower)));
  const Bytes opened = m_kAldric.Next(13211);
  ASSERT_EQ(opened.size(), 34u);
  const Bytes trade = Slice(opened, 2, 16);
  EXPECT_EQ(Slice(opened, 18, 16), GuidBytes(m_kMirelle.guid));
  EXPECT_EQ(m_kMirelle.Next(13211), Join(Join({0x9B, 0x33}, trade), GuidBytes(m_kAldric.guid)));

  const Bytes his = Join(Join(Join({0x9F, 0x33, 0x04, 0, 0, 0}, trade), GuidBytes(m_kAldric.guid)),
                         Join(Join({0x01, 0, 0, 0}, kStoneAt11), Join(Bytes(8, 0x00), {0x01})));
  ASSERT_TRUE(m_kAldric.Send(Half(trade, m_kAldric.guid, kStoneAt11, 1, 1)));
  EXPECT_EQ(m_kAldric.Next(13215), his);
  EXPECT_EQ(m_kMirelle.Next(13215), his);
  ASSERT_TRUE(m_kMirelle.Send(Half(trade, m_kMirelle.guid, {}, 0, 1)));
  const Bytes hers = Join(Join(Join({0x9F, 0x33, 0x04, 0, 0, 0}, trade), GuidBytes(m_kMirelle.guid)),
                          Join({0, 0, 0, 0}, Join(Bytes(8, 0x00), {0x01})));
  EXPECT_EQ(m_kMirelle.Next(13215), hers);
  EXPECT_EQ(m_kAldric.Next(13215), hers);

  ASSERT_TRUE(m_kAldric.Send({0xA0, 0x33}));
  EXPECT_EQ(m_kMirelle.Next(13217), Join({0xA1, 0x33}, GuidBytes(m_kAldric.guid)));
  ASSERT_TRUE(m_kMirelle.Send({0xA0, 0x33}));
  QdItemChangeEvent gone, come;
  ASSERT_TRUE(ReadOnlyItemChange(m_kAldric.Next(12348), gone));
  EXPECT_EQ(gone.GetKind(), QdItemChangeEvent::kRemoved);
  EXPECT_EQ(gone.GetItemBefore().Pos(), SItemPos(3, 11));
  ASSERT_TRUE(ReadOnlyItemChange(m_kMirelle.Next(12348), come));
  EXPECT_EQ(come.GetKind(), QdItemChangeEvent::kInserted);
  EXPECT_EQ(come.GetItemAfter().Pos(), SItemPos(3, 0));
  EXPECT_EQ(come.GetItemAfter().ItemNo(), 30002);
  EXPECT_EQ(m_kAldric.Next(13218), (Bytes{0xA2, 0x33, 0x04, 0, 0, 0}));
  EXPECT_EQ(m_kMirelle.Next(13218), (Bytes{0xA2, 0x33, 0x04, 0, 0, 0}));
}

// Mirelle gives up the trade Aldric opened with her: it ends quietly for
// her (13218 9) and cancelled for him (13218 6), both naming her; he may
// ask her again.
TEST_F(TwoPlayersTest, ATradeGivenUpEndsForBoth) {
  EnterBoth();
  ASSERT_TRUE(m_kAldric.Send(Join({0x9A, 0x33}, kMirelleName)));
  ASSERT_FALSE(m_kAldric.Next(13211).empty());
  ASSERT_FALSE(m_kMirelle.Next(13211).empty());
  ASSERT_TRUE(m_kMirelle.Send({0x9C, 0x33}));
  EXPECT_EQ(m_kMirelle.Next(13218), Join({0xA2, 0x33, 0x09, 0, 0, 0}, GuidBytes(m_kMirelle.guid)));
  EXPECT_EQ(m_kAldric.Next(13218), Join({0xA2, 0x33, 0x06, 0, 0, 0}, GuidBytes(m_kMirelle.guid)));
  ASSERT_TRUE(m_kAldric.Send(Join({0x9A, 0x33}, kMirelleName)));
  EXPECT_EQ(m_kAldric.Next(13211).size(), 34u) << "the trade is over: a new one opens";
}

// Aldric, master of the party Mirelle joined and trading with her, leaves
// the map: at the server's next round he is taken from her map (12336),
// her trade fails naming him (13218 10) and her party ends (15015).
TEST_F(TwoPlayersTest, APlayerWhoLeavesTheMapEndsThePartyAndTheTradeOfTheOther) {
  EnterBoth();
  ASSERT_TRUE(m_kAldric.Send(kCreatePartyAb));
  const Bytes party = Slice(m_kAldric.Next(15006), 2, 16);
  ASSERT_TRUE(m_kAldric.Send(Join({0x99, 0x3A, 0x02}, kMirelleName)));
  ASSERT_FALSE(m_kMirelle.Next(15002).empty());
  ASSERT_TRUE(m_kMirelle.Send(Join({0x9C, 0x3A, 0x01}, party)));
  ASSERT_FALSE(m_kMirelle.Next(15006).empty());
  ASSERT_TRUE(m_kAldric.Send(Join({0x9A, 0x33}, kMirelleName)));
  ASSERT_FALSE(m_kMirelle.Next(13211).empty());

  Centre().Terminate(m_kAldric.session);
  ASSERT_TRUE(m_kAldric.client.WaitClosed(m_kAldric.session));
  EXPECT_EQ(m_kMirelle.Next(12336), Join({0x30, 0x30, 0x01, 0, 0, 0}, GuidBytes(m_kAldric.guid)));
  EXPECT_EQ(m_kMirelle.Next(13218), Join({0xA2, 0x33, 0x0A, 0, 0, 0}, GuidBytes(m_kAldric.guid)));
  EXPECT_EQ(m_kMirelle.Next(15015), Join({0xA7, 0x3A}, party));
}

// "/w mirelle hi": the whisper reaches her under his name and comes back to
// him; the gathering's event quest state is whole for each.
TEST_F(TwoPlayersTest, AWhisperReachesTheOtherAndTheGatheringsEventQuestStateIsWholeForEach) {
  EnterBoth();
  const Bytes whisper = Join({0x53, 0xC3, 0x04, 0x02, 0, 0, 0, 'h', 0, 'i', 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
                             kMirelleLower);
  ASSERT_TRUE(m_kAldric.Send(whisper));
  const Bytes told = Join(Join(Join(Bytes{0x54, 0xC3, 0x04}, GuidBytes(m_kAldric.guid)), kAldricName),
                          {0x02, 0, 0, 0, 'h', 0, 'i', 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
  EXPECT_EQ(m_kMirelle.Next(50004), told);
  EXPECT_EQ(m_kAldric.Next(50004), told);

  const Bytes gather = vtest::HexBytes("25 4E 65 27 B9 29 09 00 00 00 74 72 67 5F 68 65 72 62 73");
  for (Player* player : {&m_kAldric, &m_kMirelle}) {
    ASSERT_TRUE(player->Send(gather));
    EXPECT_EQ(player->Next(17401), EventQuestState(false));
  }
}

// A text of so many UTF-16 units "A", its count first.
Bytes LongText(uint32_t units) {
  Bytes text = {static_cast<uint8_t>(units), static_cast<uint8_t>(units >> 8), static_cast<uint8_t>(units >> 16),
                static_cast<uint8_t>(units >> 24)};
  for (uint32_t unit = 0; unit < units; ++unit) text.insert(text.end(), {'A', 0});
  return text;
}

struct OverLongRequest {
  const char* what;
  Bytes body;
  const char* logged;  // the close's line
};

// Invitations naming somebody by a name of 10 kB, and a letter of 64 kB:
// nothing the client's windows could send, and no answer of these requests
// refuses an over-long text, so the session closes as at any body past the
// road's text limit; the other player's session goes on.
class OverLongRequestTest : public TwoPlayersTest, public testing::WithParamInterface<OverLongRequest> {};

TEST_P(OverLongRequestTest, ClosesOnlyTheSenderSession) {
  EnterBoth();
  ASSERT_TRUE(m_kMirelle.Send(GetParam().body));
  EXPECT_TRUE(m_kMirelle.client.WaitClosed(m_kMirelle.session));
  EXPECT_TRUE(m_kServer.Logged(GetParam().logged));
  ASSERT_TRUE(m_kAldric.Send(Guild(5, kOswinName)));
  EXPECT_EQ(m_kAldric.Next(50102), (Bytes{0xB6, 0xC3, 0x04, 2})) << "the other session goes on";
}

INSTANTIATE_TEST_SUITE_P(
    TwoPlayers, OverLongRequestTest,
    testing::Values(
        OverLongRequest{"guild invitation of a 10 kB name", Guild(5, LongText(5120)), "switch#2 50101: closed: malformed body"},
        OverLongRequest{"party invitation of a 10 kB name", Join({0x99, 0x3A, 0x02}, LongText(5120)),
                        "switch#2 15001: closed: malformed body"},
        OverLongRequest{"friend request of a 10 kB name", FriendCommand(2, Bytes(16, 0), LongText(5120)),
                        "switch#2 50006: closed: malformed body"},
        OverLongRequest{"letter of 64 kB",
                        Join(Join(Join({0x82, 0x3E}, vtest::HexBytes("C5 B0 11 5A 3E 0D 21 4F 8C 47 2E 6B 9D 0A 1F 01")),
                                  kAldricName),
                             Join(Join({0x02, 0, 0, 0, 'H', 0, 'i', 0}, LongText(32768)), Bytes(2 + 8 + 1, 0))),
                        "switch#2 16002: closed: malformed body"}),
    [](const testing::TestParamInfo<OverLongRequest>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace twoplayers
}  // namespace roadtest
