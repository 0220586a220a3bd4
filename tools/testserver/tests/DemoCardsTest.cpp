// The character cards against the test server over the loopback address,
// bytes written by hand: the walker's card is told whole, anybody else's,
// the player's own too, as none; a request cut short or past its GUID
// closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const Bytes kCardAsk = {0x4B, 0x42};     // 16971
const Bytes kCardAnswer = {0x4D, 0x42};  // 16973

Bytes CardUnits(const std::string& text) {
  Bytes units;
  for (char c : text) units.insert(units.end(), {static_cast<uint8_t>(c), 0x00});
  return units;
}

class DemoCardsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, add;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 60, add));
    m_kWalker = Slice(add, 6 + kUnitGuidAt, 16);
    ASSERT_EQ(m_kWalker.size(), 16u);
  }
  Bytes Ask(const Bytes& guid) {
    EXPECT_TRUE(m_kClient.Send(m_kSession, Join(kCardAsk, guid)));
    Bytes body;
    return m_kClient.NextOfType(m_kSession, 16973, body) ? body : Bytes();
  }

  RoadServer m_kServer{kWalkerAccountsXml,
                       kDemoRealmsXml,
                       "",
                       testserver::ServerLimits(),
                       [] { return uint64_t{5000}; },
                       {{"walker.xml", kStillWalkerXml}}};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kWalker;
};

TEST_F(DemoCardsTest, TheWalkersCardIsToldWhole) {
  // Her GUID, result 0, then the card: her GUID, "Mirelle", age 23, sex 2,
  // region 1, the comment of 27 units, open, 12 in total, 2 today,
  // constellation 3, blood 1, interest 4, style 2, background 1.
  const Bytes card = Join(
      Join(Join(m_kWalker, {0x07, 0x00, 0x00, 0x00}), Join(CardUnits("Mirelle"), {0x17, 0x02, 0x01, 0x00, 0x00, 0x00})),
      Join(Join({0x1B, 0x00, 0x00, 0x00}, CardUnits("Herbs for sale by the mill.")),
           {0x01, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x01, 0x04, 0x02, 0x01, 0, 0, 0}));
  EXPECT_EQ(Ask(m_kWalker), Join(Join(kCardAnswer, m_kWalker), Join({0x00, 0x00, 0x00, 0x00}, card)));
  EXPECT_TRUE(m_kServer.Logged(" 16971: card of Mirelle asked for: told (16973)"));
}

TEST_F(DemoCardsTest, AnybodyElsesCardIsNone) {
  // The asked GUID, result 1, then a blank card: no GUID, two empty texts,
  // every number 0.
  const Bytes blank = Join(Join(Bytes(16, 0x00), Bytes(4, 0x00)), Bytes(2 + 4 + 4 + 1 + 8 + 8 + 4 + 4, 0x00));
  const Bytes own = GuidBytes(m_kPlayer);
  EXPECT_EQ(Ask(own), Join(Join(kCardAnswer, own), Join({0x01, 0x00, 0x00, 0x00}, blank)));
  const Bytes nobody(16, 0x5A);
  EXPECT_EQ(Ask(nobody), Join(Join(kCardAnswer, nobody), Join({0x01, 0x00, 0x00, 0x00}, blank)));
  EXPECT_TRUE(m_kServer.Logged(": none (16973)"));
}

TEST_F(DemoCardsTest, ARequestPastItsGuidClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kCardAsk, Bytes(17, 0x00))));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(DemoCardsTest, ARequestShortOfItsGuidClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kCardAsk, Bytes(15, 0x00))));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
