// The costume mix's requests against the test server, bytes written by
// hand. Slots that hold no costume find nothing to mix; a body that does
// not fit its count closes the session. Two legend costumes (50 points
// each) reach the first level (100), whose one normal cell draws the normal
// costume; the take swaps the costumes for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "tools/testserver/tests/FightTestSupport.h"
#include "tools/testserver/tests/CashShopRoad.h"

namespace roadtest {
namespace {

using CostumeMixTest = CashShopRoad;

TEST_F(CostumeMixTest, AWholeRequestFindsNothingToMix) {
  struct Case {
    Bytes request;
    const char* logged;
  };
  const Case cases[] = {
      {Bytes{0x6D, 0x44, 0x00, 0x00, 0x00, 0x00}, " 17517: the costume mix finds nothing to mix in 0 slots (17523)"},
      {Bytes{0x6D, 0x44, 0x02, 0x00, 0x00, 0x00, 0x01, 0x03, 0x01, 0x04},
       " 17517: the costume mix finds nothing to mix in 2 slots (17523)"},
  };
  for (const Case& each : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, each.request));
    Bytes told;
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17523, told));
    EXPECT_EQ(told, (Bytes{0x73, 0x44}));
    EXPECT_TRUE(m_kServer.Logged(each.logged));
  }
}

TEST_F(CostumeMixTest, ARequestShortOfItsPositionsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x6D, 0x44, 0x02, 0x00, 0x00, 0x00, 0x01, 0x03}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

// Legend costumes (30460) at (4, 30) and (4, 31), a normal one (30461) at
// (4, 32); the mix is the cash shop's, served with its catalogue.
constexpr const char* kCostumeBagXml =
    "<BAG>\n<ITEM NO=\"30460\" KIND=\"4\" SLOT=\"30\" COUNT=\"1\"/>\n<ITEM NO=\"30460\" KIND=\"4\" SLOT=\"31\" "
    "COUNT=\"1\"/>\n<ITEM NO=\"30461\" KIND=\"4\" SLOT=\"32\" COUNT=\"1\"/>\n</BAG>\n";

// 17517 of the slots in the cash inventory (kind 4).
Bytes MixOf(std::initializer_list<uint8_t> slots) {
  Bytes request{0x6D, 0x44, static_cast<uint8_t>(slots.size()), 0x00, 0x00, 0x00};
  for (const uint8_t slot : slots) request = Join(request, Bytes{0x04, slot});
  return request;
}

// The normal costume as the item stream writes it after its GUID: number
// 30461 (0x76FD), count 1, state 0, the creation date's four bytes (zero
// here, copied from the packet), no enchant block.
const Bytes kNormalCostumeTail{0xFD, 0x76, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

class CostumeMixBagTest : public CashShopRoad {
 protected:
  CostumeMixBagTest() : CashShopRoad({{"bag.xml", kCostumeBagXml}}) {}

  // The item of 28 bytes at the packet's offset, its GUID and date taken
  // from there.
  static Bytes NormalCostumeAt(const Bytes& packet, size_t at) {
    Bytes item = Join(Slice(packet, at, 16), kNormalCostumeTail);
    if (item.size() == 28 && packet.size() >= at + 27) CopyInto(item, 23, packet, at + 23, 4);
    return item;
  }
};

TEST_F(CostumeMixBagTest, TwoLegendCostumesDrawTheNormalCostumeWhichTheTakeGives) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, MixOf({30, 31})));
  Bytes answer, roulette;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17518, answer));
  EXPECT_EQ(answer, (Bytes{0x6E, 0x44, 0, 0, 0, 0, 0, 0, 0, 0}));  // success, no reloads
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17520, roulette));
  // Success, one result item, one roulette cell (30461, count 1, weight 10,
  // grade 1), no reloads.
  const Bytes cell{0xFD, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0};
  Bytes expected = Join(Bytes{0x70, 0x44, 0, 0, 0, 0, 0x01, 0, 0, 0}, NormalCostumeAt(roulette, 10));
  expected = Join(Join(Join(expected, Bytes{0x01, 0, 0, 0}), cell), Bytes{0, 0, 0, 0});
  EXPECT_EQ(roulette, expected);
  EXPECT_TRUE(m_kServer.Logged(
      " 17517: the costume mix mixes the costumes at (4, 30) (4, 31) for 100 points and draws item 30461 (17518, 17520)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x71, 0x44}));
  Bytes change, given;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17522, given));
  EXPECT_EQ(given, Join(Bytes{0x72, 0x44, 0, 0, 0, 0, 0x01, 0, 0, 0}, NormalCostumeAt(given, 10)));
  // The change holds the given item (by its GUID).
  const Bytes guid = Slice(given, 10, 16);
  EXPECT_NE(std::search(change.begin(), change.end(), guid.begin(), guid.end()), change.end());
  // The earning: the player's name, one item, the given one.
  Bytes news;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17524, news));
  const Bytes newsHead = Join(Join(Bytes{0x74, 0x44}, Wide("Aldric")), Bytes{0x01, 0, 0, 0});
  EXPECT_EQ(news, Join(newsHead, NormalCostumeAt(news, newsHead.size())));
  EXPECT_EQ(Slice(news, newsHead.size(), 16), guid);
  EXPECT_TRUE(m_kServer.Logged(" 17521: the costume mix gives item 30461 into (4, 30) for the costumes at (4, 30) (4, 31) "
                               "and tells the earning (12348, 17522, 17524)"));

  // The costumes are gone: the same slots find nothing, a second take
  // nothing drawn (0x8000451B).
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x71, 0x44}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17522, given));
  EXPECT_EQ(given, (Bytes{0x72, 0x44, 0x1B, 0x45, 0x00, 0x80}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, MixOf({30, 31})));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17523, given));
  EXPECT_TRUE(m_kServer.Logged(" 17521: the costume mix has nothing drawn to give (17522)"));
}

TEST_F(CostumeMixBagTest, PointsUnderTheFirstLevelOrOneCostumeTwiceMixNothing) {
  // The normal costume alone brings 10 points: no level (0x80004521).
  ASSERT_TRUE(m_kClient.Send(m_kSession, MixOf({32})));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17518, told));
  EXPECT_EQ(told, (Bytes{0x6E, 0x44, 0x21, 0x45, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged(" 17517: the costume mix's 10 points reach no level (17518)"));
  // One legend costume named twice is no pair of costumes.
  ASSERT_TRUE(m_kClient.Send(m_kSession, MixOf({30, 30})));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17523, told));
  // Nothing was drawn, so there is nothing to take.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x71, 0x44}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17522, told));
  EXPECT_EQ(told, (Bytes{0x72, 0x44, 0x1B, 0x45, 0x00, 0x80}));
}

}  // namespace
}  // namespace roadtest
