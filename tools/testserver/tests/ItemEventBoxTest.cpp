// The festival box against the test server over the loopback address,
// bytes written by hand: its use (12422) draws the ruby (success, the
// box's number 30918, item 30917), the box is taken away and the ruby put
// into the first free slot of the other items; the box's place, now
// empty, is left to the other modules, and a short body closes the
// session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kEventBoxBagXml = "<BAG>\n<ITEM NO=\"30918\" KIND=\"2\" SLOT=\"32\" COUNT=\"1\"/>\n</BAG>\n";

// 12422: the box at (2, 32), server time 5.
const Bytes kUseBox = {0x86, 0x30, 0x02, 0x20, 0x05, 0x00, 0x00, 0x00};

class ItemEventBoxTest : public StartingBagTest {
 protected:
  ItemEventBoxTest() : StartingBagTest(kEventBoxBagXml) {}
};

TEST_F(ItemEventBoxTest, TheBoxDrawsTheRubyAndIsUsedUp) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUseBox));
  Bytes result, taken, given;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // 17743: 0, box 30918, item 30917.
  EXPECT_EQ(result, (Bytes{0x4f, 0x45, 0x00, 0x00, 0x00, 0x00, 0xc6, 0x78, 0x00, 0x00, 0xc5, 0x78, 0x00, 0x00}));
  // Two item changes of cause 0, one event each: the box taken away
  // (kind 3), the ruby put in (kind 1).
  ASSERT_TRUE(m_kClient.Next(m_kSession, taken));
  ASSERT_TRUE(m_kClient.Next(m_kSession, given));
  ASSERT_GT(taken.size(), 30u);
  ASSERT_GT(given.size(), 30u);
  EXPECT_EQ(Slice(taken, 0, 2), (Bytes{0x3c, 0x30}));
  EXPECT_EQ(Slice(taken, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(given, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item use of event box 30918 at (2, 32): draws item 30917 (17743, 12348)"));

  // The place is empty now: no module takes the use.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUseBox));
  EXPECT_TRUE(m_kServer.Logged(" 12422: ", 2));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemEventBoxTest, AShortBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x30, 0x02, 0x20, 0x05}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 12422: closed: malformed body"));
  EXPECT_TRUE(NoneLogged("draws item"));
}

}  // namespace
}  // namespace roadtest
