#pragma once
// One player's record at the end of a PvP game.
#include <cstdint>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/pvp/SPvPScore.h"

struct SPvPResultUser {
  Kt::GUID character;
  SPvPScore score;
  uint8_t win = 0;  // 1: this player won (personal rooms)
  uint8_t carried = 0;
  uint16_t specialPoint = 0;
  uint16_t rankPoint = 0;
  uint16_t winPoint = 0;
  int32_t cp = 0;
  std::vector<std::pair<uint32_t, uint32_t>> rewards;  // item number, value

  // False when the body is short, also for a reward count the bytes left
  // cannot hold.
  bool ReadFromPacket(Kt::Stream& packet);
};
