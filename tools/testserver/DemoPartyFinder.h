#pragma once
// The party finder of the demo map. The list request (15035: the client's
// new list GUID, three i32 choices of the finder) is answered with the
// parties looking for members, in two pages (15036) under that GUID on the
// player's channel 2: one on the meadow the player stands on, and one on
// each of the finder's grounds (tables/map.txt): the mine of the mission
// bit, the hall of 0x100, the crypt of 0x1, the quarry of none and the
// tower of 0x10000, whose party the client drops. The choices are logged,
// not applied: the client filters by area kind itself. Nothing is kept.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoPartyFinder {
 public:
  static constexpr uint16_t kChannel = 2;
  static constexpr uint16_t kPages = 2;
  // The first page holds this many parties, the second the rest.
  static constexpr uint32_t kFirstPageParties = 3;

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnList(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
