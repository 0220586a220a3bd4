// The memory transfer card against the test server over the loopback
// address, bytes written by hand: memorizing answers success and tells the
// client the place as a named entry (the item-change kind 46: its GUID, no
// name, map 1 and the place); the transfer to that GUID with one of the
// two cards answers success and uses the card up; a transfer to another
// GUID, or from an empty place, is refused with its code, and a memorize
// request with a text, or a short transfer, closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kCardBagXml = "<BAG>\n<ITEM NO=\"30921\" KIND=\"2\" SLOT=\"35\" COUNT=\"2\"/>\n</BAG>\n";

// 17101 with the empty text.
const Bytes kMemorize = {0xcd, 0x42, 0x00, 0x00, 0x00, 0x00};
// 17103: the card as given, server time 9, then the place's GUID.
Bytes Transfer(const Bytes& card, const Bytes& place) {
  return Join(Join(Bytes{0xcf, 0x42}, card), Join(Bytes{0x09, 0x00, 0x00, 0x00}, place));
}

class ItemMemoryCardTest : public StartingBagTest {
 protected:
  ItemMemoryCardTest() : StartingBagTest(kCardBagXml) {}

  // Memorizes and gives the place's GUID from the named entry.
  Bytes Memorize() {
    Bytes result, change;
    EXPECT_TRUE(m_kClient.Send(m_kSession, kMemorize));
    EXPECT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, (Bytes{0xce, 0x42, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(m_kClient.Next(m_kSession, change));
    if (change.size() < 22 + 8 + 40) return {};
    // One event of kind 46; its payload of 36 bytes last: the GUID, the
    // empty name's count, map 1, the place's three floats.
    EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x2e, 0x00, 0x00, 0x00}));
    const size_t end = change.size();
    EXPECT_EQ(Slice(change, end - 40, 4), (Bytes{0x24, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Slice(change, end - 20, 8), (Bytes{0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    return Slice(change, end - 36, 16);
  }
};

TEST_F(ItemMemoryCardTest, TheMemorizedPlaceIsReachedWithACard) {
  const Bytes place = Memorize();
  ASSERT_EQ(place.size(), 16u);
  EXPECT_TRUE(m_kServer.Logged("of map 1 is memorized (17102, 12348)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Transfer({0x02, 0x23}, place)));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd0, 0x42, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // The card's stack changed (kind 2), one card left.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("memory transfer with the card at (2, 35) to "));

  // Another GUID: 0x800043F9; an empty place: 0x800043F8.
  Bytes other = place;
  other[0] ^= 0xff;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Transfer({0x02, 0x23}, other)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd0, 0x42, 0xf9, 0x43, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("memory transfer refused: no such place memorized"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Transfer({0x02, 0x22}, place)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd0, 0x42, 0xf8, 0x43, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("memory transfer refused: no card at (2, 34)"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemMemoryCardTest, NothingMemorizedIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Transfer({0x02, 0x23}, Bytes(16, 0x01))));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd0, 0x42, 0xf9, 0x43, 0x00, 0x80}));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
  EXPECT_TRUE(NoneLogged("memory transfer with"));
}

class ItemMemoryCardBrokenTest : public ItemMemoryCardTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemMemoryCardBrokenTest, ABrokenBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(": closed: malformed body"));
  EXPECT_TRUE(NoneLogged("is memorized"));
}

// A memorize request with the text "A", one with its count cut short, a
// transfer whose GUID is a byte short.
INSTANTIATE_TEST_SUITE_P(Bodies, ItemMemoryCardBrokenTest,
                         testing::Values(Bytes{0xcd, 0x42, 0x01, 0x00, 0x00, 0x00, 0x41, 0x00},
                                         Bytes{0xcd, 0x42, 0x00, 0x00},
                                         Transfer({0x02, 0x23}, Bytes(15, 0x01))));

}  // namespace
}  // namespace roadtest
