/*
 * Checks that the 20 unused bytes are there before moving the read position past them, then
 * assigns the record.
 */
#include "client/features/pvp/SPvPLeagueInfo.h"

#include "base/text/Stream.h"

bool SPvPLeagueInfo::ReadFromPacket(Kt::Stream& packet) {
  constexpr uint32_t kUnusedBytes = 4 + 16;
  SPvPLeagueInfo read;
  if (!packet.Pop(read.leagueId) || !packet.Pop(read.state) || packet.RemainSize() < kUnusedBytes) return false;
  packet.RdPos(packet.RdPos() + kUnusedBytes);
  *this = read;
  return true;
}
