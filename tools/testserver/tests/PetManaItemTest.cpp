// The pet's mana potions against the test server over the loopback
// address, bytes written by hand: a use of the potions' place (2, 0) spends
// one, told by Pip's inventory (19104: Pip's GUID, then the potion with the
// count left), until the three are gone; another place or no potion left is
// refused with nothing sent. A body other than the place and the time
// closes the session.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// 19109: the place, then the rest as given.
Bytes UseRequest(uint8_t kind, uint8_t slot, const Bytes& rest) { return Join(Bytes{0xa5, 0x4a, kind, slot}, rest); }

const Bytes kTime = {0x10, 0x27, 0x00, 0x00};

// 19104, then Pip's GUID 5B0C2A11-7E3D-4C59-9A61-2F8E4D7B9C03.
const Bytes kPipInventoryHead = {0xa0, 0x4a, 0x11, 0x2a, 0x0c, 0x5b, 0x3d, 0x7e, 0x59, 0x4c,
                                 0x9a, 0x61, 0x2f, 0x8e, 0x4d, 0x7b, 0x9c, 0x03};

// Item 30730 and its 16-bit count, as an item record carries them.
bool HoldsPotions(const Bytes& packet, uint8_t count) {
  const Bytes potions = {0x0a, 0x78, 0x00, 0x00, count, 0x00};
  return std::search(packet.begin(), packet.end(), potions.begin(), potions.end()) != packet.end();
}

class PetManaItemTest : public MapFilesTest {
 protected:
  PetManaItemTest()
      : MapFilesTest({{"bag.xml", "<BAG>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\"/>\n</BAG>\n"}}) {}
};

TEST_F(PetManaItemTest, EachUseSpendsOnePotionUntilNoneIsLeft) {
  for (const uint8_t left : {2, 1}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, UseRequest(0x02, 0x00, kTime)));
    Bytes inventory;
    ASSERT_TRUE(m_kClient.Next(m_kSession, inventory));
    EXPECT_EQ(Slice(inventory, 0, kPipInventoryHead.size()), kPipInventoryHead);
    EXPECT_TRUE(HoldsPotions(inventory, left));
  }
  ASSERT_TRUE(m_kClient.Send(m_kSession, UseRequest(0x02, 0x00, kTime)));
  Bytes emptied;
  ASSERT_TRUE(m_kClient.Next(m_kSession, emptied));
  EXPECT_EQ(Slice(emptied, 0, kPipInventoryHead.size()), kPipInventoryHead);
  EXPECT_FALSE(HoldsPotions(emptied, 0));
  EXPECT_TRUE(m_kServer.Logged("pet mana item at (2, 0): Pip drinks a mana potion, 0 left (19104)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, UseRequest(0x02, 0x00, kTime)));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  EXPECT_TRUE(m_kServer.Logged("pet mana item at (2, 0) refused: no potion left"));
}

TEST_F(PetManaItemTest, AnotherPlaceIsRefusedAndSpendsNothing) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, UseRequest(0x02, 0x01, kTime)));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  EXPECT_TRUE(m_kServer.Logged("pet mana item at (2, 1) refused: Pip's potions lie at (2, 0)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, UseRequest(0x02, 0x00, kTime)));
  Bytes inventory;
  ASSERT_TRUE(m_kClient.Next(m_kSession, inventory));
  EXPECT_TRUE(HoldsPotions(inventory, 2));
}

class PetManaItemBrokenTest : public PetManaItemTest, public testing::WithParamInterface<Bytes> {};

TEST_P(PetManaItemBrokenTest, ABodyOtherThanThePlaceAndTheTimeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0xa5, 0x4a}, GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 19109: closed: malformed body"));
  EXPECT_TRUE(m_kServer.NeverLogged("pet mana item at"));
}

// The time cut short; a byte after it; the place alone.
INSTANTIATE_TEST_SUITE_P(Bodies, PetManaItemBrokenTest,
                         testing::Values(Bytes{0x02, 0x00, 0x10, 0x27, 0x00}, Bytes{0x02, 0x00, 0x10, 0x27, 0x00, 0x00, 0x07},
                                         Bytes{0x02, 0x00}));

}  // namespace
}  // namespace roadtest
