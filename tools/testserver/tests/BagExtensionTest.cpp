// The use of a bag pouch against the test server over the loopback
// address: the use (12422, bytes written by hand) is logged with the bag
// and the slots the pouch adds and answered with the item change that
// takes the pouch away, so a second use of its place is served by no one.
#include <gtest/gtest.h>

#include "tools/testserver/tests/OneItemBagTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// The large pouch lies at (3, 20).
class BagExtensionTest : public OneItemBagTest {
 protected:
  BagExtensionTest() : OneItemBagTest("<ITEM NO=\"30416\" KIND=\"3\" SLOT=\"20\" COUNT=\"1\"/>") {}
};

TEST_F(BagExtensionTest, ThePouchsUseIsLoggedAndTakesThePouchAway) {
  // 12422: the place (3, 20), the server time 0x4757; the pouch is 30416 =
  // 0x76D0.
  ExpectUseTakesTheItemAway({0x86, 0x30, 0x03, 0x14, 0x57, 0x47, 0x00, 0x00},
                            "item use of bag extension 30416 at (3, 20): bag 2 gains 8 slots (12348)",
                            {0xd0, 0x76, 0x00, 0x00});
}

}  // namespace
}  // namespace roadtest
