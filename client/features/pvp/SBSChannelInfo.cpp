/*
 * Pops six fields in wire order, 5 × 4 + 8 = 28 bytes; iUnused1 and iUnused2 are not read.
 */
#include "client/features/pvp/SBSChannelInfo.h"

#include "base/text/Stream.h"

bool SBSChannelInfo::ReadFromPacket(Kt::Stream& packet) {
  return packet.Pop(iChannel) && packet.Pop(iState) && packet.Pop(iNameTextNo) && packet.Pop(iMinLevel) &&
         packet.Pop(iMaxLevel) && packet.Pop(i64Seconds);
}
