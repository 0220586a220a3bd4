// The big map's alarm ping on the demo map, bytes written by hand: a ping
// is logged and told back with its point; a body cut short or too long
// closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

using DemoMiniMapTest = FightTest;

TEST_F(DemoMiniMapTest, APingIsToldBackWithItsPoint) {
  // 15750 at (300, -20).
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x3D, 0x2C, 0x01, 0x00, 0x00, 0xEC, 0xFF, 0xFF, 0xFF}));
  EXPECT_TRUE(m_kServer.Logged(" 15750: alarm ping at (300, -20) told back"));
  Bytes told;
  ASSERT_TRUE(NextOfType(15751, told));
  EXPECT_EQ(told, (Bytes{0x87, 0x3D, 0x2C, 0x01, 0x00, 0x00, 0xEC, 0xFF, 0xFF, 0xFF}));
}

TEST_F(DemoMiniMapTest, ABodyCutShortClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x3D, 0x2C, 0x01, 0x00, 0x00, 0xEC, 0xFF, 0xFF}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(DemoMiniMapTest, ABodyWithBytesLeftOverClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x3D, 0x2C, 0x01, 0x00, 0x00, 0xEC, 0xFF, 0xFF, 0xFF, 0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
