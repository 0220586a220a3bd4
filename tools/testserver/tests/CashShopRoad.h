#pragma once
// A player on the demo map of a server whose catalogue sells goods 101
// (item 30301 for 600 cash) and 103 (item 30302 for 10); goods 102
// delivers nothing. With the purchase and balance bytes written by hand.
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

class CashShopRoad : public testing::Test {
 protected:
  // The catalogue's server, with the server files given beside it.
  explicit CashShopRoad(MapFiles files = {})
      : m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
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
