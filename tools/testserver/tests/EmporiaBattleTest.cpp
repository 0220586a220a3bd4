// The emporia battle against the test server over the loopback address,
// bytes written by hand: the guild's join of the Reed Keep prepares the
// battle at once and plays it through the road's clock: the count-down, the
// start with both guilds, the core and both fighters, the player's kill,
// the attack's win, the guild record without a battle and the result read;
// a join while it runs, of another emporia or without a guild is refused,
// and a short join closes the session.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kBattleGuildAccountsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2" GUILD="Dawnwatch"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401, the Reed Keep.
const Bytes kKeepOfBattle = {0x21, 0x7C, 0x3A, 0x0E, 0x60, 0x1F, 0x5B, 0x4D,
                         0x13, 0x9A, 0x2E, 0x8C, 0xF7, 0xD6, 0xB4, 0x01};
// 6B2F1D40-3C5A-4E9B-8D12-7A4E3F2C1D02 to 04: the defending guild, its
// member and its core.
const Bytes kWardens = {0x40, 0x1D, 0x2F, 0x6B, 0x5A, 0x3C, 0x9B, 0x4E,
                        0x8D, 0x12, 0x7A, 0x4E, 0x3F, 0x2C, 0x1D, 0x02};
const Bytes kTarsin = {0x40, 0x1D, 0x2F, 0x6B, 0x5A, 0x3C, 0x9B, 0x4E,
                       0x8D, 0x12, 0x7A, 0x4E, 0x3F, 0x2C, 0x1D, 0x03};
const Bytes kWardensCore = {0x40, 0x1D, 0x2F, 0x6B, 0x5A, 0x3C, 0x9B, 0x4E,
                     0x8D, 0x12, 0x7A, 0x4E, 0x3F, 0x2C, 0x1D, 0x04};

class EmporiaBattleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    m_kGuild = GuildInEntry(entry, m_kPlayer);
    ASSERT_EQ(m_kGuild.size(), 16u);
    ASSERT_TRUE(m_kServer.Logged(" 21262: map ready"));
  }
  bool NextOfType(uint16_t type, Bytes& body) { return m_kClient.NextOfType(m_kSession, type, body); }
  void Pass(uint64_t ms) { m_kNow->store(m_kNow->load() + ms); }
  // 30812: the emporia, join value 0.
  static Bytes Join(const Bytes& emporia) { return roadtest::Join(roadtest::Join({0x5C, 0x78}, emporia), {0x00}); }
  // Both guild blocks, the defence first: GUID, name, points, core points.
  Bytes Guilds(uint8_t attackPoint) const {
    return roadtest::Join(roadtest::Join(roadtest::Join(kWardens, Wide("Reed Wardens")), {0, 0, 0, 0}),
                          roadtest::Join(roadtest::Join(m_kGuild, Wide("Dawnwatch")), {attackPoint, 0, 0, 0}));
  }
  // A user under its key: GUID, name, class, side, flag 0, kills, deaths,
  // points, no bonus.
  static Bytes User(const Bytes& guid, const std::string& name, uint8_t classNo, uint8_t side, uint8_t kills,
                    uint8_t deaths, uint8_t points) {
    return roadtest::Join(roadtest::Join(roadtest::Join(guid, guid), Wide(name)),
                          {classNo, 0, 0, 0, side, 0, 0, 0, 0x00, kills, 0, deaths, 0, points, 0, 0, 0, 0, 0, 0, 0});
  }

  std::shared_ptr<std::atomic<uint64_t>> m_kNow = std::make_shared<std::atomic<uint64_t>>(1000);
  RoadServer m_kServer{kBattleGuildAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                       [now = m_kNow] { return now->load(); }};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kGuild;
};

TEST_F(EmporiaBattleTest, AJoinOfTheReedKeepPlaysTheBattleToTheAttacksWin) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kKeepOfBattle)));
  EXPECT_TRUE(m_kServer.Logged(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401: Dawnwatch attacks"));
  const Bytes aldric = GuidBytes(m_kPlayer);
  // Kind 256 (00 01), both guilds at zero, the wait from 0 to 10,000,000.
  Bytes told;
  ASSERT_TRUE(NextOfType(30503, told));
  EXPECT_EQ(told, roadtest::Join(roadtest::Join(Bytes{0x27, 0x77, 0x00, 0x01}, Guilds(0)),
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x96, 0x98, 0x00, 0, 0, 0, 0}));
  // A second join while the battle runs starts nothing.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kKeepOfBattle)));
  EXPECT_TRUE(m_kServer.Logged(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401 refused: the player's battle runs"));

  Pass(1000);
  ASSERT_TRUE(NextOfType(30504, told));
  EXPECT_EQ(told, Bytes({0x28, 0x77, 0x00, 0x01, 0xB8, 0x0B, 0, 0}));
  // 60 s to play; one core (number 1, standing, 1,000 HP, defence, area 1);
  // Aldric (class 1) attacks, Tarsin (class 2) defends; rebirth base 0,
  // ten a team; area 1 with both; bars up to 100, no balance notice.
  Pass(3000);
  ASSERT_TRUE(NextOfType(30505, told));
  const Bytes core = roadtest::Join(roadtest::Join({0x01, 0, 0, 0}, kWardensCore),
                                    {0x01, 0x00, 0x05, 0xE8, 0x03, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0});
  const Bytes users = roadtest::Join(roadtest::Join({0x02, 0, 0, 0}, User(aldric, "Aldric", 1, 1, 0, 0, 0)),
                                     User(kTarsin, "Tarsin", 2, 2, 0, 0, 0));
  const Bytes areas = roadtest::Join(
      roadtest::Join(Bytes{0, 0, 0, 0, 0x0A, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0}, aldric),
      roadtest::Join(roadtest::Join({0x01, 0, 0, 0}, kTarsin), {0x02, 0, 0, 0, 0x64, 0x00, 0x00}));
  EXPECT_EQ(told, roadtest::Join(roadtest::Join(roadtest::Join(Bytes{0x29, 0x77, 0x00, 0x01, 0x60, 0xEA, 0, 0}, Guilds(0)),
                                                roadtest::Join(core, users)),
                                 areas));
  // Aldric kills Tarsin for 20 (14): the attack at 20.
  Pass(1500);
  ASSERT_TRUE(NextOfType(30570, told));
  EXPECT_EQ(told, roadtest::Join(roadtest::Join(Bytes{0x6A, 0x77, 0x00, 0, 0, 0x14, 0x00}, kTarsin),
                                 roadtest::Join(aldric, {0x14, 0, 0, 0, 0x00})));
  // Aldric falls, no hit points left (65 00: 0), and three seconds later
  // rises with full hit points (100: this server reads no levels), no
  // mana, shown with its effect.
  Pass(10500);
  ASSERT_TRUE(NextOfType(12419, told));
  EXPECT_EQ(told, roadtest::Join(roadtest::Join(Bytes{0x83, 0x30}, aldric), {0x01, 0x01, 0x65, 0x00, 0, 0, 0, 0}));
  Pass(3000);
  ASSERT_TRUE(NextOfType(65, told));
  EXPECT_EQ(told, roadtest::Join(roadtest::Join(Bytes{0x41, 0x00}, aldric), {0x64, 0, 0, 0, 0, 0, 0, 0, 0x01}));
  // Not by time, the attack (side 1) wins; the fighters' scores.
  Pass(6000);
  ASSERT_TRUE(NextOfType(30506, told));
  EXPECT_EQ(told, roadtest::Join(roadtest::Join(Bytes{0x2A, 0x77, 0x00, 0x01, 0, 0, 0, 0x00, 0x02, 0, 0, 0},
                                                User(aldric, "Aldric", 1, 1, 1, 0, 0x14)),
                                 User(kTarsin, "Tarsin", 2, 2, 0, 1, 0)));
  // Command 29, done: the Reed Keep with no battle left (state 0).
  Pass(3500);
  ASSERT_TRUE(NextOfType(50102, told));
  EXPECT_EQ(told, roadtest::Join(roadtest::Join(Bytes{0xB6, 0xC3, 0x1D, 0x01}, kKeepOfBattle), Bytes(11, 0x00)));
  Pass(500);
  ASSERT_TRUE(NextOfType(30507, told));
  EXPECT_EQ(told, Bytes({0x2B, 0x77}));
  // Once left, the battle may be joined again.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kKeepOfBattle)));
  ASSERT_TRUE(NextOfType(30503, told));
}

// Join value 1: the same battle as kind 512 (00 02), its start ending with
// the dragon's progress maximum, 600 (58 02), after the area list.
TEST_F(EmporiaBattleTest, AJoinOfJoinValueOnePlaysTheDragonVariant) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, roadtest::Join(roadtest::Join({0x5C, 0x78}, kKeepOfBattle), {0x01})));
  EXPECT_TRUE(m_kServer.Logged(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401: Dawnwatch attacks the Reed "
                               "Wardens and their dragon"));
  Bytes told;
  ASSERT_TRUE(NextOfType(30503, told));
  EXPECT_EQ(Slice(told, 0, 4), Bytes({0x27, 0x77, 0x00, 0x02}));
  // A join while it runs is refused, whatever its join value; its answer
  // also tells that the battle's delayed sends are counted from the start.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kKeepOfBattle)));
  EXPECT_TRUE(m_kServer.Logged(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401 refused: the player's battle runs"));
  Pass(1000);
  ASSERT_TRUE(NextOfType(30504, told));
  EXPECT_EQ(told, Bytes({0x28, 0x77, 0x00, 0x02, 0xB8, 0x0B, 0, 0}));
  Pass(3000);
  ASSERT_TRUE(NextOfType(30505, told));
  EXPECT_EQ(Slice(told, 0, 4), Bytes({0x29, 0x77, 0x00, 0x02}));
  const Bytes tail = roadtest::Join(roadtest::Join({0x01, 0, 0, 0}, kTarsin), {0x02, 0, 0, 0, 0x58, 0x02});
  ASSERT_GT(told.size(), tail.size());
  EXPECT_EQ(Slice(told, told.size() - tail.size(), tail.size()), tail);
}

TEST_F(EmporiaBattleTest, AJoinOfAnotherEmporiaIsRefusedAndAShortOneClosesTheSession) {
  Bytes other = kKeepOfBattle;
  other[0] = 0x22;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(other)));
  EXPECT_TRUE(m_kServer.Logged(" 30812: emporia join 0E3A7C22-1F60-4D5B-139A-2E8CF7D6B401 refused: not the Reed Keep"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  ASSERT_TRUE(m_kClient.Send(m_kSession, roadtest::Join({0x5C, 0x78}, kKeepOfBattle)));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST(EmporiaBattleWithoutGuildTest, AJoinWithoutAGuildIsRefused) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  ASSERT_TRUE(client.Send(session, roadtest::Join(roadtest::Join({0x5C, 0x78}, kKeepOfBattle), {0x00})));
  EXPECT_TRUE(server.Logged(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401 refused: the player has no guild"));
  EXPECT_TRUE(client.Quiet(session));
}

}  // namespace
}  // namespace roadtest
