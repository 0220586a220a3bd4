/*
 * One size check covers the five pops: 3 × 4 + 2 × 8 = 28 bytes, the last eight dropped.
 */
#include "client/features/pvp/SPvPLeagueSchedule.h"

#include "base/text/Stream.h"

bool SPvPLeagueSchedule::ReadFromPacket(Kt::Stream& packet) {
  if (packet.RemainSize() < kBytes) return false;
  SPvPLeagueSchedule read;
  uint64_t unused = 0;
  packet.Pop(read.dayIndex);
  packet.Pop(read.valid);
  packet.Pop(read.level);
  packet.Pop(read.time);
  packet.Pop(unused);
  *this = read;
  return true;
}
