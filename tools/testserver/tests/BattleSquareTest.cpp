// The battle square against the test server over the loopback address,
// bytes written by hand: the channel request tells and lists the one
// channel, a join of another channel is refused, and a join of it starts
// the short game on the square's own map: the move there with the state of
// both teams in the map entry and, once its map is ready, the points
// update, the game's end with its reward, the battle over and the move back
// onto the demo map.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// Ground 5, no flag, named by text 901000 (88 BF 0D 00), levels 1 to 99,
// ten seats, then 36 bytes of values left at zero.
Bytes GroundHeader() {
  return Join({0x05, 0, 0, 0, 0x00, 0x88, 0xBF, 0x0D, 0x00, 0x01, 0, 0, 0, 0x63, 0, 0, 0, 0x0A, 0, 0, 0}, Bytes(40, 0));
}

// 5A1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0C01, the made-up red player.
const Bytes kMorwen = {0x3C, 0x0A, 0x1E, 0x5A, 0x4F, 0x2B, 0x8E, 0x4C,
                       0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0C, 0x01};

class BattleSquareTest : public FightTest {
 protected:
  // Team, points, medals, one member under its GUID (GUID, name, level,
  // class, points, kills, deaths, medals), no others.
  static Bytes Team(uint8_t team, const Bytes& guid, const std::string& name, uint8_t level, const Bytes& score) {
    const Bytes points = Slice(score, 0, 4);
    const Bytes medals = {score[8], score[9], 0, 0};
    return Join(Join(Join(Join(Join(Join(Bytes{team, 0, 0, 0}, points), medals), {0x01, 0, 0, 0}), Join(guid, guid)),
                     Join(Wide(name), {level, 0x00, 0x01, 0x00})),
                Join(score, {0, 0, 0, 0}));
  }
  // Points, kills, deaths, medals.
  static Bytes Score(uint8_t points, uint8_t kills, uint8_t deaths, uint8_t medals) {
    return {points, 0, 0, 0, kills, 0, deaths, 0, medals, 0};
  }
  // A team's points update: points, medals, its one member's values.
  static Bytes Points(const Bytes& guid, const Bytes& score) {
    return Join(Join(Join(Slice(score, 0, 4), {score[8], score[9], 0, 0, 0x01, 0, 0, 0}), guid), score);
  }
};

TEST_F(BattleSquareTest, TheChannelRequestTellsAndListsTheOneChannel) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xDC, 0x44}));
  EXPECT_TRUE(m_kServer.Logged(" 17628: the battle square's channel 5 listed"));
  Bytes told;
  ASSERT_TRUE(NextOfType(17617, told));
  // Channel 5 in state 2, text 901000, levels 1 to 99, 300 s; not announced.
  EXPECT_EQ(told, Bytes({0xD1, 0x44, 0x01, 0, 0, 0, 0x05, 0, 0, 0, 0x02, 0, 0, 0, 0x88, 0xBF, 0x0D, 0x00, 0x01, 0, 0, 0,
                         0x63, 0, 0, 0, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0x00}));
  ASSERT_TRUE(NextOfType(17629, told));
  // One entry: state 2, one member, the ground's header.
  EXPECT_EQ(told, Join(Bytes{0xDD, 0x44, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0}, GroundHeader()));
}

TEST_F(BattleSquareTest, AJoinOfAnotherChannelIsRefusedAndAShortOneClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xCA, 0x44, 0x04, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 17610: channel 4 refused: the battle square has only channel 5"));
  Bytes told;
  ASSERT_TRUE(NextOfType(17611, told));
  EXPECT_EQ(told, Bytes({0xCB, 0x44, 0x01, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xCA, 0x44, 0x05, 0, 0}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(BattleSquareTest, AJoinedChannelPlaysTheShortGameToItsReward) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xCA, 0x44, 0x05, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 17610: channel 5 joined: the player in the blue team, Morwen in the red"));
  Bytes told;
  ASSERT_TRUE(NextOfType(17611, told));
  EXPECT_EQ(told, Bytes({0xCB, 0x44, 0, 0, 0, 0}));
  const Bytes aldric = GuidBytes(m_kPlayer);
  // Running, nobody waiting, 300 s; the ground: no keyed records, the
  // personal tier of 50 points (item 30202, FA 75), none, the team tier of
  // 100 (item 30201, F9 75), none; both teams at zero.
  const Bytes ground = Join(Join(GroundHeader(), Bytes(4, 0)),
                            Join(Join(Bytes{0x01, 0, 0, 0, 0x32, 0, 0, 0, 0xFA, 0x75, 0, 0, 0x01, 0, 0, 0}, Bytes(12, 0)),
                                 Join(Bytes{0x01, 0, 0, 0, 0x64, 0, 0, 0, 0xF9, 0x75, 0, 0, 0x01, 0, 0, 0}, Bytes(12, 0))));
  const Bytes state = Join(Join(Join(Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x2C, 0x01, 0, 0, 0, 0, 0, 0}, ground),
                                 Team(1, kMorwen, "Morwen", 4, Score(0, 0, 0, 0))),
                            Team(2, aldric, "Aldric", 3, Score(0, 0, 0, 0)));
  // The move to w_demo_bs (9 characters, counted); its entry holds the
  // player alone and, after the emporia gates, the state, then the mission
  // alarm's two zeros.
  ASSERT_TRUE(NextOfType(13010, told));
  EXPECT_EQ(told, Join(Join({0xD2, 0x32, 0x09, 0, 0, 0}, {'w', '_', 'd', 'e', 'm', 'o', '_', 'b', 's'}), aldric));
  EXPECT_TRUE(m_kServer.Logged(" 17610: into w_demo_bs (13010, 13011), back to w_demo_01 12000 ms after its map is ready"));
  ASSERT_TRUE(NextOfType(13011, told));
  EXPECT_EQ(Slice(told, 0, 15), Bytes({0xD3, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0}));
  const Bytes tail = Join(state, Bytes(8, 0));
  ASSERT_GT(told.size(), tail.size());
  EXPECT_EQ(Slice(told, told.size() - tail.size(), tail.size()), tail);
  // The six empty lists and the dynamic attribute stand before the state.
  EXPECT_EQ(Slice(told, told.size() - tail.size() - 28, 28), Bytes(28, 0));
  ASSERT_TRUE(NextOfType(12990, told));
  EXPECT_EQ(told, Join(Bytes{0xBE, 0x32, 0x01, 0, 0, 0}, state));
  // A second join while the game runs starts nothing: refused with code 3.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xCA, 0x44, 0x05, 0, 0, 0}));
  ASSERT_TRUE(NextOfType(17611, told));
  EXPECT_EQ(told, Bytes({0xCB, 0x44, 0x03, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 17610: channel 5 refused: the player's game runs"));
  // The game's clock waits for the square's map: nothing of it comes before.
  Pass(1500);
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x0e, 0x53}));
  EXPECT_TRUE(m_kServer.Logged(" 21262: the battle square's game runs"));
  // Red 80 (one kill, two deaths), blue 100 (two kills, one death, a medal).
  const Bytes red = Score(0x50, 1, 2, 0);
  const Bytes blue = Score(0x64, 2, 1, 1);
  Pass(1500);
  ASSERT_TRUE(NextOfType(17622, told));
  EXPECT_EQ(told, Join(Join(Bytes{0xD6, 0x44}, Points(kMorwen, red)), Points(aldric, blue)));
  // The rosters with those scores (17607: 0x44C7).
  ASSERT_TRUE(NextOfType(17607, told));
  EXPECT_EQ(told, Join(Join(Bytes{0xC7, 0x44}, Team(1, kMorwen, "Morwen", 4, red)), Team(2, aldric, "Aldric", 3, blue)));
  Pass(4500);
  ASSERT_TRUE(NextOfType(17614, told));
  EXPECT_EQ(told, Join(Join(Join(Bytes{0xCE, 0x44}, Team(1, kMorwen, "Morwen", 4, red)), Team(2, aldric, "Aldric", 3, blue)),
                       {0x01, 0, 0, 0, 0xF9, 0x75, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(NextOfType(12990, told));
  EXPECT_EQ(told, Bytes({0xBE, 0x32, 0, 0, 0, 0}));
  // Until the move back a join is still refused.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xCA, 0x44, 0x05, 0, 0, 0}));
  ASSERT_TRUE(NextOfType(17611, told));
  EXPECT_EQ(told, Bytes({0xCB, 0x44, 0x03, 0, 0, 0}));
  // Six seconds after the end the player is moved back onto w_demo_01,
  // with the demo map's entry.
  Pass(6000);
  ASSERT_TRUE(NextOfType(13010, told));
  EXPECT_EQ(told, Join(Join({0xD2, 0x32, 0x09, 0, 0, 0}, {'w', '_', 'd', 'e', 'm', 'o', '_', '0', '1'}), aldric));
  ASSERT_TRUE(NextOfType(13011, told));
  EXPECT_EQ(Slice(told, told.size() - 8, 8), Bytes(8, 0));
  // Once it ended the channel can be joined again.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xCA, 0x44, 0x05, 0, 0, 0}));
  ASSERT_TRUE(NextOfType(17611, told));
  EXPECT_EQ(told, Bytes({0xCB, 0x44, 0, 0, 0, 0}));
}

TEST_F(BattleSquareTest, AChannelRequestWithABodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xDC, 0x44, 0x01}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
