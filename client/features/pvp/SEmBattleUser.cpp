/*
 * Reads a battle player into a fresh record, assigned only when the score behind it was read too,
 * and orders players by score.
 */
#include "client/features/pvp/SEmBattleUser.h"

#include "base/text/Stream.h"

bool SEmBattleUser::ReadFromPacket(Kt::Stream& packet) {
  SEmBattleUser read;
  if (!packet.Pop(read.kGuid) || !packet.Pop(read.kName) || !packet.Pop(read.iClass) || !packet.Pop(read.iSide) ||
      !packet.Pop(read.byFlag) || !read.kScore.ReadFromPacket(packet)) {
    return false;
  }
  *this = read;
  return true;
}

bool IsBetterScore(const SEmBattleUser& kLeft, const SEmBattleUser& kRight) {
  const SPvPScore& a = kLeft.kScore;
  const SPvPScore& b = kRight.kScore;
  if (a.points != b.points) return a.points > b.points;
  if (a.kills != b.kills) return a.kills > b.kills;
  if (a.bonus != b.bonus) return a.bonus > b.bonus;
  // Equal scores give false both ways, as a sort needs of its comparison.
  return a.deaths < b.deaths;
}
