/*
 * One size check up front covers the unchecked pops: four GUIDs, two 4-byte values and one of
 * eight make 64 + 8 + 8 = 80.
 */
#include "client/features/pvp/SPvPLeagueBattle.h"

#include "base/text/Stream.h"

bool SPvPLeagueBattle::ReadFromPacket(Kt::Stream& packet) {
  if (packet.RemainSize() < kBytes) return false;
  SPvPLeagueBattle read;
  uint32_t unused32 = 0;
  Kt::GUID unusedGuid;
  uint64_t unused64 = 0;
  packet.Pop(read.matchId);
  packet.Pop(unused32);
  packet.Pop(read.teamA);
  packet.Pop(read.teamB);
  packet.Pop(unusedGuid);
  packet.Pop(read.group);
  packet.Pop(unused64);
  *this = read;
  return true;
}
