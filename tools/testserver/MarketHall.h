#pragma once
// The demo's market: no shop stands in it. Entering (16158) is answered as
// entered (16159), the shop list (16165) and every search (16110) with an
// empty list (16167, 16113); the search condition is read whole and logged.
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
  static WorldAnswer OnShopList(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnSearch(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
