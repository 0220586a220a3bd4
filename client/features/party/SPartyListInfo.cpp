/*
 * Reads a listed party's own fields, then its member records, directly into the record.
 */
#include "client/features/party/SPartyListInfo.h"

namespace PartyFinder {

bool SPartyListInfo::ReadFromPacket(Kt::Stream& stream) {
  if (!stream.Pop(kPartyGuid) || !stream.Pop(kPartyName) || !stream.Pop(byMemberCount) || !stream.Pop(byMaxMember) ||
      !stream.Pop(dwValue1) || !stream.Pop(dwValue2) || !stream.Pop(kText) || !stream.Pop(iAreaKind) ||
      !stream.Pop(dwValue3) || !stream.Pop(dwValue4) || !stream.Pop(byState) || !stream.Pop(kMasterGuid) ||
      !stream.Pop(kMasterName) || !stream.Pop(dwValue5) || !stream.Pop(usLevel) || !stream.Pop(iGroundNo)) {
    return false;
  }
  // All three records are on the wire whatever byMemberCount says; skipping one would misplace the
  // next entry's start.
  for (tagPartyMember& kOne : kMember) {
    if (!kOne.ReadFromPacket(stream)) return false;
  }
  return true;
}

}  // namespace PartyFinder
