/*
 * Stores the level only after the 28 unused bytes behind it are found present and skipped.
 */
#include "client/features/pvp/SPvPLeagueLevel.h"

#include "base/text/Stream.h"

bool SPvPLeagueLevel::ReadFromPacket(Kt::Stream& packet) {
  constexpr uint32_t kUnusedBytes = 3 * 4 + 16;
  uint32_t level = 0;
  if (!packet.Pop(level) || packet.RemainSize() < kUnusedBytes) return false;
  packet.RdPos(packet.RdPos() + kUnusedBytes);
  this->level = level;
  return true;
}
