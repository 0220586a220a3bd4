/*
 * Fills a fresh record and assigns it whole, so a successful read also empties kBarID and kRateID.
 */
#include "client/features/pvp/SEmBattleCore.h"

#include "base/text/Stream.h"

bool SEmBattleCore::ReadFromPacket(Kt::Stream& packet) {
  SEmBattleCore read;
  if (!packet.Pop(read.usNo) || !packet.Pop(read.byState) || !packet.Pop(read.iHP) || !packet.Pop(read.iSide) ||
      !packet.Pop(read.iArea)) {
    return false;
  }
  *this = read;
  return true;
}
