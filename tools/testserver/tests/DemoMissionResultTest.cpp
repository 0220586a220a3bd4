// The mission result of the demo map against the test server over the
// loopback address, bytes written by hand: the mission restart brings the
// boss result until the player closed one; the next restart then brings the
// full mission result with the player as its one member and the result
// file's bonus item as the reward, and the end of its bonus display is
// taken; a close with no boss result asked for
// changes nothing.
#include <gtest/gtest.h>

#include "tools/testserver/tests/ResultRoadTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kMissionResultXml =
    "<RESULT AT=\"0\" NORMAL=\"12\" STRENGTH=\"3\" CRACK=\"1\" EXPERIENCE=\"420\" CLEAR_EXPERIENCE=\"120\" "
    "BONUS_ITEM=\"30601\" BONUS_PERCENT=\"25\" OPEN_MS=\"0\"/>\n";

const Bytes kRestart{0x62, 0x34};
const Bytes kClose{0x9B, 0x75};

class DemoMissionResultTest : public ResultRoadTest {
 protected:
  DemoMissionResultTest() : ResultRoadTest(kMissionResultXml) {}
};

TEST_F(DemoMissionResultTest, AClosedBossResultIsFollowedByTheMissionResult) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kRestart));
  ASSERT_TRUE(m_kServer.Logged(" 13410: mission restart: the boss result in 0 ms (30100)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kClose));
  ASSERT_TRUE(m_kServer.Logged(" 30107: result closed"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kRestart));
  ASSERT_TRUE(m_kServer.Logged(" 13410: mission restart: the mission result (13411)"));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13411, told));
  // Kind 1; stage 1, mission 0, range 0, cleared (1), 0, 83 000 ms, no
  // extra item; one member: the player's GUID, level 3, 0, "Aldric", the
  // score 420 (eight bytes), grade 1, one item.
  const Bytes head = Join(
      Join({0x63, 0x34, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x38, 0x44, 0x01, 0,
            0, 0, 0, 0, 0x01, 0, 0, 0},
           GuidBytes(m_kPlayer)),
      {0x03, 0, 0, 0, 0x00, 0x06, 0, 0, 0, 'A', 0, 'l', 0, 'd', 0, 'r', 0, 'i', 0, 'c', 0, 0xA4, 0x01, 0, 0, 0, 0, 0,
       0, 0x01, 0x01, 0, 0, 0});
  // After the 28-byte item: the bag group 1, 0; the first block with 120
  // at 5 and 7; nine zeros; a null GUID, position 0, no memo, type 0; the
  // blows 12, 3 and 1, 0, 0, 0; seven zeros; no entries.
  Bytes tail{0x01, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) tail = Join(tail, {i == 5 || i == 7 ? uint8_t{0x78} : uint8_t{0}, 0, 0, 0});
  tail.insert(tail.end(), 36 + 16 + 2 + 1 + 4, 0);
  tail = Join(tail, {0x0C, 0, 0, 0, 0x03, 0, 0, 0, 0x01, 0, 0, 0});
  tail.insert(tail.end(), 3 * 4 + 7 * 4 + 4, 0);
  ASSERT_EQ(told.size(), head.size() + 28 + tail.size());
  EXPECT_EQ(Slice(told, 0, head.size()), head);
  EXPECT_FALSE(GuidOf(Slice(told, head.size(), 16)).IsNull());
  EXPECT_EQ(Slice(told, head.size() + 16, 7), (Bytes{0x89, 0x77, 0, 0, 0x01, 0x00, 0x00}));
  EXPECT_EQ(Slice(told, head.size() + 28, tail.size()), tail);

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x98, 0x34}));
  EXPECT_TRUE(m_kServer.Logged(" 13464: the mission result's bonus display ended"));

  // The mission result once: the next restart plays the expedition's end,
  // and after its leave the boss result's again.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kClose));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kRestart));
  EXPECT_TRUE(m_kServer.Logged(" 13410: mission restart: the expedition (15601), its result in 0 ms (30300), the "
                               "bidding in 15000 ms (30308)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x1F, 0x3D}));
  ASSERT_TRUE(m_kServer.Logged(" 15647: the expedition ends (15609)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kRestart));
  EXPECT_TRUE(m_kServer.Logged(" 13410: mission restart: the boss result in 0 ms (30100)", 2));
}

TEST_F(DemoMissionResultTest, ACloseWithNoBossResultAskedForChangesNothing) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kClose));
  ASSERT_TRUE(m_kServer.Logged(" 30107: result close refused: no result is shown"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kRestart));
  EXPECT_TRUE(m_kServer.Logged(" 13410: mission restart: the boss result in 0 ms (30100)"));
}

}  // namespace
}  // namespace roadtest
