// The cash shop gacha's rolls against the test server, bytes written by
// hand (but for the GUIDs and dates the server gives items): a coin at (2, 10) buys a roll whose roulette lands on the gacha's
// items in turn, a reload draws again while one is left, the take puts
// the drawn item into the bags and ends the roll; a position without a
// coin, a reload or take without a roll and a take into full bags are
// refused, and a cut request closes the session.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "tools/testserver/tests/CashShopRoad.h"

namespace roadtest {
namespace {

const Bytes kReload{0x68, 0x44};
const Bytes kTake{0x6A, 0x44};

Bytes Start(uint8_t kind, uint8_t slot) { return Bytes{0x66, 0x44, kind, slot}; }

// An answer of the type (its two bytes) with a failure result and nothing more.
Bytes Refused(uint8_t typeLow, uint8_t low, uint8_t second) { return Bytes{typeLow, 0x44, low, second, 0x00, 0x80}; }

// One of the item in its stream form without its GUID and creation date:
// the number, count 1, state 0, no extra records.
Bytes OneItem(uint8_t low, uint8_t second) { return Bytes{low, second, 0, 0, 0x01, 0, 0, 0}; }

// The answer without the one item's GUID (16 bytes at the offset) and its
// creation date (4 bytes after its number, count and state), which the
// server makes for every item.
Bytes WithoutStamps(Bytes body, size_t at) {
  if (body.size() < at + 27) return body;
  const auto first = body.begin() + static_cast<std::ptrdiff_t>(at);
  body.erase(first + 23, first + 27);
  body.erase(first, first + 16);
  return body;
}

// Where the one item starts in 17513 and 17515: type, result, count.
constexpr size_t kItemAt = 10;

// The roulette of the catalogue's two items (30301, 30302): count 1,
// padding, weight 10, no period, grade or rare group.
const Bytes kRouletteItems{0x02, 0, 0, 0,                                                                  //
                           0x5D, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                           0x5E, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// 17513: success, one result item, the roulette, the reloads left.
Bytes Roulette(uint8_t low, uint8_t reloads) {
  return Join(Join(Join(Bytes{0x69, 0x44, 0, 0, 0, 0, 0x01, 0, 0, 0}, OneItem(low, 0x76)), kRouletteItems),
              Bytes{reloads, 0, 0, 0});
}

std::string CoinBag(int count) {
  return "<BAG><ITEM NO=\"98005580\" KIND=\"2\" SLOT=\"10\" COUNT=\"" + std::to_string(count) + "\"/></BAG>";
}

// Every slot of the bag of other items but the last taken, and two coins.
std::string NearlyFullBag() {
  std::string bag = "<BAG><ITEM NO=\"98005580\" KIND=\"2\" SLOT=\"10\" COUNT=\"2\"/>";
  for (int slot = 0; slot < 255; ++slot) {
    bag += "<ITEM NO=\"30002\" KIND=\"3\" SLOT=\"" + std::to_string(slot) + "\" COUNT=\"1\"/>";
  }
  return bag + "</BAG>";
}

class CashShopRouletteTest : public testing::Test {
 protected:
  void Enter(const std::string& bag) {
    m_pkServer = std::make_unique<RoadServer>(kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                                              &testserver::SteadyMilliseconds,
                                              MapFiles{{"inventory.xml", kShopInventoryXml}, {"bag.xml", bag}});
    ASSERT_TRUE(m_pkServer->Started());
    Bytes entry, catalogue, start;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_pkServer->LoginAddress(), m_pkServer->SwitchAddress(), m_kSession,
                              m_kPlayer, entry, &catalogue));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, start));
  }

  std::unique_ptr<RoadServer> m_pkServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(CashShopRouletteTest, ACoinRollsReloadsOnceAndTheTakeHandsTheDrawnItemOver) {
  ASSERT_NO_FATAL_FAILURE(Enter(CoinBag(2)));
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Start(2, 10)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17511, told));
  EXPECT_EQ(told, (Bytes{0x67, 0x44, 0, 0, 0, 0, 0x01, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17513, told));
  EXPECT_EQ(WithoutStamps(told, kItemAt), Roulette(0x5D, 1));
  EXPECT_TRUE(m_pkServer->Logged(" 17510: gacha roll for the coin at (2, 10), 1 left (12348, 17511)"));
  EXPECT_TRUE(m_pkServer->Logged(" 17510: the gacha's roulette lands on item 30301, 1 reloads left (17513)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kReload));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17513, told));
  EXPECT_EQ(WithoutStamps(told, kItemAt), Roulette(0x5E, 0));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kReload));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17513, told));
  EXPECT_EQ(told, Refused(0x69, 0x19, 0x45));
  EXPECT_TRUE(m_pkServer->Logged(" 17512: gacha reload refused: no roll with a reload left (17513)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kTake));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17515, told));
  EXPECT_EQ(WithoutStamps(told, kItemAt), Join(Bytes{0x6B, 0x44, 0, 0, 0, 0, 0x01, 0, 0, 0}, OneItem(0x5E, 0x76)));
  EXPECT_TRUE(m_pkServer->Logged(" 17514: the gacha hands item 30302 over into (3, 0) (12348, 17515)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kTake));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17515, told));
  EXPECT_EQ(told, Refused(0x6B, 0x19, 0x45));

  // The last coin rolls on through the items; then none is left.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Start(2, 10)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17513, told));
  EXPECT_EQ(WithoutStamps(told, kItemAt), Roulette(0x5D, 1));
  EXPECT_TRUE(m_pkServer->Logged(" 17510: gacha roll for the coin at (2, 10), 0 left (12348, 17511)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Start(2, 10)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17511, told));
  EXPECT_EQ(told, Refused(0x67, 0x1C, 0x45));
  EXPECT_TRUE(m_pkServer->Logged(" 17510: gacha roll refused: no coin at (2, 10) (17511)"));
}

TEST_F(CashShopRouletteTest, WithoutARollOrRoomNothingIsHandedOverAndACutStartClosesTheSession) {
  ASSERT_NO_FATAL_FAILURE(Enter(NearlyFullBag()));
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, kReload));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17513, told));
  EXPECT_EQ(told, Refused(0x69, 0x19, 0x45));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kTake));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17515, told));
  EXPECT_EQ(told, Refused(0x6B, 0x19, 0x45));
  EXPECT_TRUE(m_pkServer->Logged(" 17514: gacha take refused: no roll (17515)"));

  // A position holding another item is no coin.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Start(3, 0)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17511, told));
  EXPECT_EQ(told, Refused(0x67, 0x1C, 0x45));

  // The first item drawn takes the last slot; the next finds none.
  for (int roll = 0; roll < 2; ++roll) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, Start(2, 10)));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17513, told));
    ASSERT_TRUE(m_kClient.Send(m_kSession, kTake));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17515, told));
  }
  EXPECT_TRUE(m_pkServer->Logged(" 17514: the gacha hands item 30301 over into (3, 255) (12348, 17515)"));
  EXPECT_EQ(told, Refused(0x6B, 0x1B, 0x45));
  EXPECT_TRUE(m_pkServer->Logged(" 17514: gacha take refused: the bag of other items is full (17515)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x66, 0x44, 0x02}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
