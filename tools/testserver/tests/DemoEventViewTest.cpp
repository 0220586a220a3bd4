// The demo's event view against the test server over the loopback address,
// bytes written by hand: the event list asked for gives the harvest
// festival and its basket, the coupon events asked for next the spring
// coupon, whose reward alone is given.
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

TEST_F(DemoEventViewTest, TheEventListHoldsTheFestivalWithItsBasketAndTheCouponListTheSpringCoupon) {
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
  // One coupon event: number 7, kind 1001 (0x3E9), its title and text,
  // from 2000-01-01 00:00:00 (year 0x07D0) to 2063-12-31 23:59:00 (year
  // 0x080F) as 16-byte time stamps, then the kept value, three item
  // places, 24 bytes, three GUIDs and three texts, all empty.
  const std::string zeros = [] {
    std::string out;
    for (int i = 0; i < 4 + 12 + 24 + 48; ++i) out += "00 ";
    return out;
  }();
  const Bytes coupons = vtest::HexBytes(
      "0C 43 01 00 00 00 07 00 00 00 E9 03 00 00 " + UnitBytes("Spring coupon") +
      UnitBytes("A spring gift for every traveller.") +
      "D0 07 01 00 01 00 00 00 00 00 00 00 00 00 00 00 0F 08 0C 00 1F 00 17 00 3B 00 00 00 00 00 00 00 " + zeros +
      "00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(Next(17164), coupons);
  EXPECT_TRUE(m_kServer.Logged(" 17163: coupon event list asked for: the spring coupon (17164)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x09, 0x43, 0x07, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Next(17162), (Bytes{0x0A, 0x43, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 17161: coupon reward asked for: the spring coupon's gift given (17162)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x09, 0x43, 0x08, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Next(17162), (Bytes{0x0A, 0x43, 0x21, 0x4E, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged(" 17161: coupon reward asked for: no such coupon event (17162)"));
}

}  // namespace
}  // namespace roadtest
