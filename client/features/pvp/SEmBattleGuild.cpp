#include "client/features/pvp/SEmBattleGuild.h"

#include "base/text/Stream.h"

bool SEmBattleGuild::ReadFromPacket(Kt::Stream& packet) {
  SEmBattleGuild read;
  if (!packet.Pop(read.kGuildGuid) || !packet.Pop(read.kName) || !packet.Pop(read.usPoint) ||
      !packet.Pop(read.usCorePoint)) {
    return false;
  }
  *this = read;
  return true;
}
