// The demo's book against the test server over the loopback address, bytes
// written by hand: the first rank request announces the event quest before
// the ranking and marks the demo map visited, a second one only ranks (no
// second announcement); the player's character is ranked
// second behind the rival; a medal's item is granted; a body longer than
// its type says closes the session.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

class DemoBookTest : public FightTest {
 protected:
  Bytes Next(uint16_t type) {
    Bytes body;
    return NextOfType(type, body) ? body : Bytes();
  }
};

// Rank 1, B00C0001-0000-4000-8000-000000000001 "Mira", 120 points, 4 of
// category 1 and 6 of category 3; then rank 2, the player, 85 points, 3 and 2.
Bytes Ranking(const Kt::GUID& player) {
  const Bytes rival = vtest::HexBytes("B3 3F 02 00 00 00 01 00 0C B0 00 00 00 40 80 00 00 00 00 00 00 01 " +
                                      UnitBytes("Mira") +
                                      "01 00 00 00 78 00 00 00 02 00 00 00 01 00 00 00 04 00 00 00 03 00 00 00 "
                                      "06 00 00 00");
  const Bytes own = vtest::HexBytes(UnitBytes("Aldric") +
                                    "02 00 00 00 55 00 00 00 02 00 00 00 01 00 00 00 03 00 00 00 03 00 00 00 "
                                    "02 00 00 00");
  return Join(Join(rival, GuidBytes(player)), own);
}

TEST_F(DemoBookTest, TheFirstRankRequestAnnouncesTheEventQuestAndTheVisitedMapThenEveryOneRanksThePlayerSecond) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB1, 0x3F}));
  EXPECT_EQ(Next(17401), EventQuestState(false));
  // The demo map visited: no cause, the player, one event of kind 16 with
  // no flags for the player, then the two empty items and the map number 1
  // as the event's four extra bytes.
  const Bytes visited = Next(12348);
  const Bytes head = Join(Join(vtest::HexBytes("3C 30 00 00 00 00"), GuidBytes(m_kPlayer)),
                          Join(vtest::HexBytes("01 00 00 00 10 00 00 00 00 00 00 00 00 00 00 00"),
                               Join(GuidBytes(m_kPlayer), GuidBytes(Kt::GUID()))));
  const Bytes tail = vtest::HexBytes("04 00 00 00 01 00 00 00");
  ASSERT_GT(visited.size(), head.size() + tail.size());
  EXPECT_EQ(Bytes(visited.begin(), visited.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
  EXPECT_EQ(Bytes(visited.end() - static_cast<std::ptrdiff_t>(tail.size()), visited.end()), tail);
  EXPECT_EQ(Next(16307), Ranking(m_kPlayer));
  EXPECT_TRUE(m_kServer.Logged(" 16305: event quest announced: item 20001 x 3"));
  EXPECT_TRUE(m_kServer.Logged(" 16305: map 1 visited"));
  EXPECT_TRUE(m_kServer.Logged(" 16305: ranking of 2 lines, Aldric second"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB1, 0x3F}));
  EXPECT_EQ(Next(16307), Ranking(m_kPlayer));
  EXPECT_TRUE(m_kServer.Logged(" 16305: ranking of 2 lines, Aldric second", 2));
}

TEST_F(DemoBookTest, AMedalsItemIsGrantedAndALongBodyClosesTheSession) {
  // Achievement 7.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xAD, 0x3F, 0x07, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Next(16303), (Bytes{0xAF, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 16301: medal item of achievement 7 granted"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB1, 0x3F, 0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
