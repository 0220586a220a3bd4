/*
 * Writes the answer byte, then the summons in the order SSummonPartyMember reads it.
 */
#include "client/net/records/SSummonPartyAnswer.h"

#include "base/text/Stream.h"

void SSummonPartyAnswer::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(byAnswer);
  stream.Push(kRequest.kCallerGuid);
  stream.Push(kRequest.kGround);
  stream.Push(kRequest.kItemPos);
}
