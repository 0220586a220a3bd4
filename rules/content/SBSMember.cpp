/*
 * Reads a member field by field, stopping at the first failure, and orders members for the
 * ranking.
 */
#include "rules/content/SBSMember.h"

#include "base/text/Stream.h"

bool SBSMember::ReadFromPacket(Kt::Stream& packet) {
  return packet.Pop(kGuid) && packet.Pop(kName) && packet.Pop(usLevel) && packet.Pop(usClass) && packet.Pop(iPoint) &&
         packet.Pop(usTally1) && packet.Pop(usTally2) && packet.Pop(usMedal);
}

bool SBSMember::RanksBefore(const SBSMember& other) const {
  if (iPoint != other.iPoint) return iPoint > other.iPoint;
  // At 10 points each, 2 medals rank before 1.
  return usMedal > other.usMedal;
}
