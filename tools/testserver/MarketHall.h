#pragma once
// The demo's market: no shop stands in it. Entering (16158) is answered as
// entered (16159), the player's own shop (16134) as none (16137), the shop
// list (16165) and every search (16110) with an empty list (16167, 16113);
// the search condition is read whole and logged; leaving (16160) is logged.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class MarketHall {
 public:
  // The longest search text the client sends.
  static constexpr uint32_t kMaxSearchUnits = 50;

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnEnter(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnMyShop(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnLeave(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnShopList(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnSearch(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
