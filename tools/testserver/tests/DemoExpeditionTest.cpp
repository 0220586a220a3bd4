// The expedition result of the demo map against the test server over the
// loopback address, bytes written by hand: after the mission result's bonus
// display the restart request brings the player's expedition, its result
// and the opening of the bidding; a bid wins the item and a pass leaves it
// to nobody, once; leaving ends the expedition and brings the player back;
// requests before a result, of another pilot or of another size are
// refused or close the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/ResultRoadTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kExpeditionResultXml =
    "<RESULT AT=\"0\" NORMAL=\"12\" STRENGTH=\"3\" CRACK=\"1\" EXPERIENCE=\"420\" CLEAR_EXPERIENCE=\"120\" "
    "BONUS_ITEM=\"30601\" BONUS_PERCENT=\"25\" OPEN_MS=\"0\"/>\n";

class DemoExpeditionTest : public ResultRoadTest {
 protected:
  DemoExpeditionTest() : ResultRoadTest(kExpeditionResultXml) {}

  // The mission result's bonus display ends (13464), then the restart
  // (13410).
  void ShowResult() {
    ASSERT_TRUE(m_kClient.Send(m_kSession, {0x98, 0x34}));
    ASSERT_TRUE(m_kServer.Logged(" 13464: the mission result's bonus display ended"));
    ASSERT_TRUE(m_kClient.Send(m_kSession, {0x62, 0x34}));
    ASSERT_TRUE(m_kServer.Logged(" 13410: mission restart: the expedition (15601), its result in 0 ms (30300), the "
                                 "bidding in 15000 ms (30308)"));
  }
  Bytes Tender(uint16_t type) { return Join({static_cast<uint8_t>(type & 0xFF), static_cast<uint8_t>(type >> 8)},
                                            GuidBytes(m_kPlayer)); }
};

TEST_F(DemoExpeditionTest, TheRestartBringsThePlayersExpeditionAndItsResult) {
  ShowResult();
  const Bytes player = GuidBytes(m_kPlayer);
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15601, told));
  // The expedition's GUID, the player as master, the option (experience 3,
  // item 0x30000, public 0x1000000, level range 1, map 0, value 0, byte 1),
  // "Meadow raid", one member: the player, "Aldric", level 3, class 1,
  // active, team 1, both rates 10000; no NPC.
  ASSERT_EQ(told.size(), 2u + 16 + 16 + 17 + 4 + 22 + 4 + 16 + 4 + 12 + 2 + 4 + 1 + 2 + 2 + 2 + 16);
  EXPECT_EQ(Slice(told, 0, 2), (Bytes{0xF1, 0x3C}));
  EXPECT_FALSE(GuidOf(Slice(told, 2, 16)).IsNull());
  const Bytes rest = Join(
      Join(Join(player, {0x03, 0x00, 0x03, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x0B, 0, 0, 0,
                         'M', 0, 'e', 0, 'a', 0, 'd', 0, 'o', 0, 'w', 0, ' ', 0, 'r', 0, 'a', 0, 'i', 0, 'd', 0,
                         0x01, 0, 0, 0}),
           player),
      Join({0x06, 0, 0, 0, 'A', 0, 'l', 0, 'd', 0, 'r', 0, 'i', 0, 'c', 0, 0x03, 0x00, 0x01, 0, 0, 0, 0x01, 0x01,
            0x00, 0x10, 0x27, 0x10, 0x27},
           Bytes(16, 0)));
  EXPECT_EQ(Slice(told, 18, told.size() - 18), rest);

  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 30300, told));
  // Success; best team 1 with 120 damage; the player the best with 120; no
  // supporter, healing 0; one member: the player with one bonus, the item
  // 30601 (its record: GUID, count 1, state 0, creation date, no extras);
  // one item up for bidding: entry 1, the same item.
  const Bytes best = Join(Join({0x5C, 0x76, 0x01, 0x01, 0, 0, 0, 0x78, 0, 0, 0}, player),
                          Join(Join({0x78, 0, 0, 0}, Bytes(16, 0)), {0, 0, 0, 0, 0x01, 0, 0, 0}));
  const Bytes member = Join(player, {0x01, 0, 0, 0, 0x01, 0, 0, 0});
  ASSERT_EQ(told.size(), best.size() + member.size() + 28 + 4 + 4 + 4 + 28);
  EXPECT_EQ(Slice(told, 0, best.size()), best);
  EXPECT_EQ(Slice(told, best.size(), member.size()), member);
  const size_t item = best.size() + member.size();
  EXPECT_EQ(Slice(told, item + 16, 7), (Bytes{0x89, 0x77, 0, 0, 0x01, 0x00, 0x00}));
  EXPECT_EQ(Slice(told, item + 28, 12), (Bytes{0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0}));
  EXPECT_EQ(Slice(told, item + 40 + 16, 7), (Bytes{0x89, 0x77, 0, 0, 0x01, 0x00, 0x00}));
}

TEST_F(DemoExpeditionTest, TheExpeditionsInformationIsToldWhileThePlayerIsInIt) {
  ShowResult();
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15601, told));
  const Bytes expedition = Slice(told, 2, 16);
  Bytes stranger = expedition;
  stranger.back() ^= 0x01;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x07, 0x3D}, stranger)));
  EXPECT_TRUE(m_kServer.Logged(" 15623: expedition information refused: not the player's expedition"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x07, 0x3D}, expedition)));
  EXPECT_TRUE(m_kServer.Logged(" 15623: the expedition's information (15625)"));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15625, told));
  // The GUID, "Meadow raid", one member of 16, the player as master, the
  // option as in 15601, no member without the key item.
  const Bytes name{0x0B, 0, 0, 0, 'M', 0, 'e', 0, 'a', 0, 'd', 0, 'o', 0, 'w', 0, ' ', 0, 'r', 0, 'a', 0, 'i', 0, 'd', 0};
  EXPECT_EQ(told, Join(Join(Join(Join({0x09, 0x3D}, expedition), Join(name, {0x01, 0x10})), GuidBytes(m_kPlayer)),
                       {0x03, 0x00, 0x03, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0}));
}

TEST_F(DemoExpeditionTest, ABidWinsTheItemOnceAndLeavingEndsTheExpedition) {
  ShowResult();
  ASSERT_TRUE(m_kClient.Send(m_kSession, Tender(30310)));
  EXPECT_TRUE(m_kServer.Logged(" 30310: bid: item 30601 goes to the player (30309)"));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 30309, told));
  EXPECT_EQ(told, Join({0x65, 0x76}, GuidBytes(m_kPlayer)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Tender(30311)));
  EXPECT_TRUE(m_kServer.Logged(" 30311: pass refused: the item has gone"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x1F, 0x3D}));
  EXPECT_TRUE(m_kServer.Logged(" 15647: the expedition ends (15609)"));
  EXPECT_TRUE(m_kServer.Logged(" 15647: back to w_demo_01 (13010, 13011)"));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 15609, told));
  EXPECT_EQ(told, (Bytes{0xF9, 0x3C}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13010, told));
  // Left: the next leave is refused and the restart brings the boss result.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x1F, 0x3D}));
  EXPECT_TRUE(m_kServer.Logged(" 15647: leave refused: no expedition result is shown"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x62, 0x34}));
  EXPECT_TRUE(m_kServer.Logged(" 13410: mission restart: the boss result in 0 ms (30100)"));
}

TEST_F(DemoExpeditionTest, APassLeavesTheItemToNobody) {
  ShowResult();
  ASSERT_TRUE(m_kClient.Send(m_kSession, Tender(30311)));
  EXPECT_TRUE(m_kServer.Logged(" 30311: pass: item 30601 goes to nobody (30309)"));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 30309, told));
  EXPECT_EQ(told, Join({0x65, 0x76}, Bytes(16, 0)));
}

TEST_F(DemoExpeditionTest, RequestsWithoutAResultOrOfAnotherPilotAreRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Tender(30310)));
  EXPECT_TRUE(m_kServer.Logged(" 30310: bid refused: no expedition result is shown"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x1F, 0x3D}));
  EXPECT_TRUE(m_kServer.Logged(" 15647: leave refused: no expedition result is shown"));
  ShowResult();
  Bytes other = Tender(30310);
  other.back() ^= 0x01;
  ASSERT_TRUE(m_kClient.Send(m_kSession, other));
  EXPECT_TRUE(m_kServer.Logged(" 30310: bid refused: not the player's pilot"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x62, 0x34}));
  EXPECT_TRUE(m_kServer.Logged(" 13410: mission restart refused: an expedition result is shown"));
}

class DemoExpeditionBrokenTest : public DemoExpeditionTest, public testing::WithParamInterface<Bytes> {};

TEST_P(DemoExpeditionBrokenTest, ARequestOfAnotherSizeClosesTheSession) {
  ShowResult();
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(NeverLogged("goes to"));
  EXPECT_TRUE(NeverLogged("the expedition ends"));
  EXPECT_TRUE(NeverLogged("the expedition's information"));
}

// A bid of 15 GUID bytes, a pass of 17, a leave with a body, an
// information request of 15.
INSTANTIATE_TEST_SUITE_P(Sizes, DemoExpeditionBrokenTest,
                         testing::Values(Join({0x66, 0x76}, Bytes(15, 1)), Join({0x67, 0x76}, Bytes(17, 1)),
                                         Bytes{0x1F, 0x3D, 0x00}, Join({0x07, 0x3D}, Bytes(15, 1))));

}  // namespace
}  // namespace roadtest
