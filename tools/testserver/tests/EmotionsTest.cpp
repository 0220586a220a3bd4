// Emotion requests on the demo map, bytes written by hand: an emotion or a
// balloon is logged, granted (19012, result 0) and told back as the
// player's own character performing it (19013); another kind is refused
// with a log line, and a body shorter than its type says closes the session.
#include <gtest/gtest.h>

#include "base/text/TextConvert.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

class EmotionsTest : public FightTest {
 protected:
  std::string Player() const { return MB(m_kPlayer.str()); }
};

TEST_F(EmotionsTest, AnEmotionAndABalloonAreGrantedAndPerformedByThePlayer) {
  struct Case {
    const char* name;
    Bytes request;
    std::string logged;
    Bytes notice;  // after the type and the player's GUID
  };
  // Emotion 7 and balloon 300 from (1, 2, 5).
  const Case cases[] = {
      {"emotion",
       {0x43, 0x4A, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0xA0, 0x40},
       " 19011: emotion 7 of ",
       {0x01, 0x07, 0x00, 0x00, 0x00}},
      {"balloon",
       {0x43, 0x4A, 0x02, 0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0xA0, 0x40},
       " 19011: balloon 300 of ",
       {0x02, 0x2C, 0x01, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_kClient.Send(m_kSession, c.request));
    EXPECT_TRUE(m_kServer.Logged(c.logged + Player() + " granted"));
    Bytes told;
    ASSERT_TRUE(NextOfType(19012, told));
    EXPECT_EQ(told, (Bytes{0x44, 0x4A, 0x00, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(NextOfType(19013, told));
    EXPECT_EQ(told, Join(Join({0x45, 0x4A}, GuidBytes(m_kPlayer)), c.notice));
  }
}

TEST_F(EmotionsTest, AnotherKindIsRefusedAndAShortBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x43, 0x4A, 0x03, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00,
                                          0x00, 0x00, 0x40, 0x00, 0x00, 0xA0, 0x40}));
  EXPECT_TRUE(m_kServer.Logged(" 19011: emotion kind 3 refused: no such kind"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x43, 0x4A, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
