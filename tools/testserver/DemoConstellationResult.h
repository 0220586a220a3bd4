#pragma once
// The result of the demo's constellation run, sent a while after its clear
// (16611): the player alone, the square medal as the first reward, the
// reward board of item bag 32101 and the roulette's stop on its second
// slot, the shop blue potion. The roulette's stop (16614) is logged; a
// further turn (16612) is answered for the player (16613: the second turn,
// stopping on the fourth slot, the red potion). Nothing of it is kept: the
// demo hands no reward over.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoConstellationResult {
 public:
  static constexpr int32_t kFirstReward = 30202;
  static constexpr int32_t kBoard = 32101;
  static constexpr int32_t kTarget = 1;
  static constexpr int32_t kTurnTarget = 3;
  static constexpr int32_t kTurnItem = 30101;

  void Register(WorldPacketTable& table);
  static void SendResult(WorldStep& step, uint32_t delayMs);

 private:
  static WorldAnswer OnRouletteStop(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnTurn(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
