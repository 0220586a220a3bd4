// The party's defence against the test server over the loopback address,
// bytes written by hand, two restore potions at (3, 29): opening, entering
// and cancelling are each answered; the entry raises the defence fatigue
// (ability 65101) to 1500 and a potion lowers it to 500, then the second
// to 0; the use of another place is not the defence's; a request with a
// body closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kPotionBagXml = "<BAG>\n<ITEM NO=\"31305\" KIND=\"3\" SLOT=\"29\" COUNT=\"2\"/>\n</BAG>\n";

const Bytes kOpen = {0x1c, 0x3e};
const Bytes kPartyDefenceEnter = {0x1e, 0x3e};
const Bytes kCancel = {0x20, 0x3e};
// 12422: the place, the client's server time.
Bytes UseAt(uint8_t slot) { return {0x86, 0x30, 0x03, slot, 0x10, 0x27, 0x00, 0x00}; }

class PartyDefenceTest : public StartingBagTest {
 protected:
  PartyDefenceTest() : StartingBagTest(kPotionBagXml) {}

  // 12419 for the player, a plain change (1) of one ability: 65101.
  Bytes Fatigue(const Bytes& value) const {
    return Join(Join(Bytes{0x83, 0x30}, GuidBytes(m_kPlayer)), Join(Bytes{0x01, 0x01, 0x4d, 0xfe}, value));
  }
};

TEST_F(PartyDefenceTest, TheEntryTiresAndThePotionsRestore) {
  Bytes answer, fatigue, change;
  ASSERT_TRUE(m_kClient.Send(m_kSession, kOpen));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0x1d, 0x3e}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kPartyDefenceEnter));
  ASSERT_TRUE(m_kClient.Next(m_kSession, fatigue));
  EXPECT_EQ(fatigue, Fatigue({0xdc, 0x05, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0x1f, 0x3e}));
  EXPECT_TRUE(m_kServer.Logged("the defence is entered: fatigue 1500 (12419, 15903)"));

  for (const Bytes& after : {Bytes{0xf4, 0x01, 0x00, 0x00}, Bytes{0x00, 0x00, 0x00, 0x00}}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, UseAt(29)));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
    ASSERT_TRUE(m_kClient.Next(m_kSession, fatigue));
    EXPECT_EQ(fatigue, Fatigue(after));
  }
  EXPECT_TRUE(m_kServer.Logged("item use of the restore potion at (3, 29): fatigue 500 (12348, 12419)"));
  EXPECT_TRUE(m_kServer.Logged("item use of the restore potion at (3, 29): fatigue 0 (12348, 12419)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kCancel));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0x21, 0x3e}));
  EXPECT_TRUE(m_kServer.Logged("the defence is cancelled (15905)"));
}

TEST_F(PartyDefenceTest, TheUseOfAnotherPlaceIsNotTheDefences) {
  // No module takes the use of an empty place: the session closes.
  ASSERT_TRUE(m_kClient.Send(m_kSession, UseAt(30)));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_FALSE(m_kServer.Logged("restore potion"));
}

class PartyDefenceBrokenTest : public PartyDefenceTest, public testing::WithParamInterface<Bytes> {};

TEST_P(PartyDefenceBrokenTest, ARequestWithABodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(GetParam(), {0x00})));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(Requests, PartyDefenceBrokenTest, testing::Values(kOpen, kPartyDefenceEnter, kCancel));

}  // namespace
}  // namespace roadtest
