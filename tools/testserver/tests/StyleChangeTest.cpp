// The use of a style item against the test server over the loopback
// address: the use (12422, bytes written by hand) is logged with the style
// kind and answered with the item change that takes the item away, so a
// second use of its place is served by no one; a body cut short is
// malformed.
#include <gtest/gtest.h>

#include "tools/testserver/tests/OneItemBagTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// The hair style ticket lies at (3, 20).
class StyleChangeTest : public OneItemBagTest {
 protected:
  StyleChangeTest() : OneItemBagTest("<ITEM NO=\"30419\" KIND=\"3\" SLOT=\"20\" COUNT=\"1\"/>") {}
};

TEST_F(StyleChangeTest, TheTicketsUseIsLoggedAndTakesTheTicketAway) {
  // 12422: the place (3, 20), the server time 0x4757; the ticket is 30419 =
  // 0x76D3.
  ExpectUseTakesTheItemAway({0x86, 0x30, 0x03, 0x14, 0x57, 0x47, 0x00, 0x00},
                            "style change with 30419 at (3, 20): style kind 1 (12348)", {0xd3, 0x76, 0x00, 0x00});
}

TEST_F(StyleChangeTest, AUseWithoutItsServerTimeIsMalformed) {
  const Bytes shortUse = {0x86, 0x30, 0x03, 0x14, 0x57, 0x47};
  ASSERT_TRUE(m_kClient.Send(m_kSession, shortUse));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_FALSE(m_kServer.Logged("style change with 30419 at (3, 20): style kind 1 (12348)"));
}

}  // namespace
}  // namespace roadtest
