/*
 * Reads the summons in the order its answer sends it back.
 */
#include "client/net/records/SSummonPartyMember.h"

#include "base/text/Stream.h"

void SSummonPartyMember::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(kCallerGuid);
  stream.Pop(kGround);
  stream.Pop(kItemPos);
}
