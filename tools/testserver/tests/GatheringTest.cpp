// Gathering at the meadow's herbs against the test server over the loopback
// address, bytes written by hand: the first request is told the spot list,
// started, sent the event quest's state and, once its time has passed, its
// success and the spent herbs; spent herbs, other spots and skills are
// refused, and a name past its count closes the session.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// The type 20005, job skill 700000101, "trg_herbs".
constexpr const char* kRequestHex = "25 4E 65 27 B9 29 09 00 00 00 74 72 67 5F 68 65 72 62 73";
// "trg_herbs", its item 30801, kind 1, then on or off, marked and three
// zero values.
std::string HerbsHex(const char* on) {
  return "09 00 00 00 74 72 67 5F 68 65 72 62 73 51 78 00 00 01 00 00 00 " + std::string(on) +
         " 01 00 00 00 00 00 00 00 00 00 00 00 00";
}

class GatheringTest : public FightTest {
 protected:
  Bytes Next(uint16_t type) {
    Bytes body;
    return NextOfType(type, body) ? body : Bytes();
  }
};

TEST_F(GatheringTest, TheHerbsAreGatheredOnceWithTheirTimeAndSuccess) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes(kRequestHex)));
  EXPECT_EQ(Next(20001), vtest::HexBytes("21 4E 01 00 00 00 " + HerbsHex("01")));
  // Started: skill 700000101 at "trg_herbs" for 3000 ms.
  EXPECT_EQ(Next(20003),
            vtest::HexBytes("23 4E 01 65 27 B9 29 09 00 00 00 74 72 67 5F 68 65 72 62 73 B8 0B 00 00"));
  // The event quest's state whole, never its first byte alone.
  EXPECT_EQ(Next(17401), EventQuestState(false));
  EXPECT_TRUE(m_kServer.Logged(" 20005: spot list (20001), gathering the herbs for 3000 ms (20003), the event "
                               "quest's state (17401), then a success (20004) and the herbs picked (20002)"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "the result waits for the gathering's time";
  Pass(3000);
  EXPECT_EQ(Next(20004), (Bytes{0x24, 0x4E, 0x01, 0x01}));
  EXPECT_EQ(Next(20002), vtest::HexBytes("22 4E " + HerbsHex("00")));
  // The herb expertness raised by 10000: after the type, the cause and the
  // player, one event of kind 101 whose payload of 8 bytes ends the body.
  const Bytes rise = Next(12348);
  ASSERT_GT(rise.size(), 38u);
  EXPECT_EQ(Bytes(rise.begin() + 22, rise.begin() + 30), vtest::HexBytes("01 00 00 00 65 00 00 00"));
  EXPECT_EQ(Bytes(rise.end() - 12, rise.end()), vtest::HexBytes("08 00 00 00 65 27 B9 29 10 27 00 00"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes(kRequestHex)));
  EXPECT_TRUE(m_kServer.Logged(" 20005: gathering refused: the herbs are picked"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(GatheringTest, OtherSpotsAndSkillsAreRefused) {
  // Skill 700000102 at the herbs, then the herb skill at "trg_gate".
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("25 4E 66 27 B9 29 09 00 00 00 74 72 67 5F 68 65 72 62 73")));
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("25 4E 65 27 B9 29 08 00 00 00 74 72 67 5F 67 61 74 65")));
  EXPECT_TRUE(m_kServer.Logged(" 20005: gathering refused: skill 700000102 at \"trg_herbs\" is no gathering here"));
  EXPECT_TRUE(m_kServer.Logged(" 20005: gathering refused: skill 700000101 at \"trg_gate\" is no gathering here"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(GatheringTest, ANamePastItsCountClosesTheSession) {
  // The name counts 10 letters and holds 9.
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("25 4E 65 27 B9 29 0A 00 00 00 74 72 67 5F 68 65 72 62 73")));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(GatheringTest, BytesAfterTheNameCloseTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes(std::string(kRequestHex) + " 00")));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
