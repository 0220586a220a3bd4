// The demo's event view against the test server over the loopback address,
// bytes written by hand: the event list asked for gives the harvest
// festival and its basket, the coupon events asked for next give none.
#include <gtest/gtest.h>

#include "testing/Fixture.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

class DemoEventViewTest : public FightTest {
 protected:
  Bytes Next(uint16_t type) {
    Bytes body;
    return NextOfType(type, body) ? body : Bytes();
  }
};

TEST_F(DemoEventViewTest, TheEventListHoldsTheFestivalWithItsBasketAndTheCouponListNothing) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x55, 0x00}));
  // One event: number 1, from 2000-01-01 00:00 (packed 0x00000440) to
  // 2063-12-31 23:59 (63 | 12 << 6 | 31 << 10 | 23 << 15 | 59 << 20 =
  // 0x03BBFF3F), its title and text. One reward group: number 1 of event
  // 1, its caption, item 30301 (0x765D) in the first of ten places.
  const Bytes list = vtest::HexBytes(
      "56 00 01 00 00 00 01 00 00 00 40 04 00 00 3F FF BB 03 " + UnitBytes("Harvest Festival") +
      UnitBytes("Bring in the meadow's herbs.") + "01 00 00 00 01 00 00 00 01 00 00 00 " +
      UnitBytes("Festival basket") +
      "5D 76 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00");
  EXPECT_EQ(Next(86), list);
  EXPECT_TRUE(m_kServer.Logged(" 85: event list asked for: the harvest festival with its basket (86)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x0B, 0x43}));
  EXPECT_EQ(Next(17164), (Bytes{0x0C, 0x43, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 17163: coupon event list asked for: none (17164)"));
}

}  // namespace
}  // namespace roadtest
