#pragma once
// A player, Aldric, on the demo map of a server whose catalogue sells goods
// 101 (item 30301 for 600 cash) and 103 (item 30302 for 10); goods 102
// delivers nothing; Mirelle, of the account "Other", is the other
// character. With the purchase, gift and balance bytes written by hand.
#include <gtest/gtest.h>

#include <utility>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

inline constexpr const char* kShopInventoryXml = R"(<INVENTORY><CATEGORY KEY="1" NAME="Po"/>
  <ARTICLE KEY="101" CATEGORY="1" NAME="A" ITEM="30301" PRICE="600" RENEW="100"/><ARTICLE KEY="102" CATEGORY="1" NAME="B"/>
  <ARTICLE KEY="103" CATEGORY="1" NAME="C" ITEM="30302" PRICE="10"/></INVENTORY>)";

// 16206: kind 2, one entry of goods, time unit 1 and seven days, no mileage,
// a null catalogue.
inline Bytes Purchase(uint8_t goods) {
  return Join(Bytes{0x4E, 0x3F, 0x02, 0x01, 0x00, 0x00, 0x00, goods, 0x00, 0x00, 0x00, 0x01, 0x07, 0x00, 0x00, 0x00,
                    0, 0, 0, 0, 0, 0, 0, 0},
              Bytes(16, 0));
}

// 12441 of the player: cash and mileage (570 and 600) as 64-bit values.
inline Bytes Balances(const Kt::GUID& player, uint8_t cashLow, uint8_t cashHigh) {
  return Join(Join(Bytes{0x99, 0x30}, GuidBytes(player)),
              Bytes{0x02, 0x3A, 0x02, cashLow, cashHigh, 0, 0, 0, 0, 0, 0, 0x58, 0x02, 0, 0, 0, 0, 0, 0, 0, 0});
}

// 16214 of the goods for seven days to the name (ASCII, as UTF-16 units),
// an empty comment, no mileage, a null catalogue.
inline Bytes Gift(const Bytes& name, uint8_t goods = 101) {
  Bytes gift{0x56, 0x3F, goods, 0, 0, 0, 0x01, 0x07, 0, 0, 0, static_cast<uint8_t>(name.size() / 2), 0, 0, 0};
  gift = Join(gift, name);
  return Join(gift, Join(Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Bytes(16, 0)));
}

// 16218 with the null catalogue.
inline Bytes EnterShop() { return Join(Bytes{0x5A, 0x3F}, Bytes(16, 0)); }

class CashShopRoad : public testing::Test {
 protected:
  // The catalogue's server, with the server files given beside it.
  explicit CashShopRoad(MapFiles files = {})
      : m_kServer{kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  WithCatalogue(std::move(files))} {}

  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, catalogue;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry, &catalogue));
  }

  static MapFiles WithCatalogue(MapFiles files) {
    files.emplace_back("inventory.xml", kShopInventoryXml);
    return files;
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

}  // namespace roadtest
