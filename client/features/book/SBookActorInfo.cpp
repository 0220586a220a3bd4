/*
 * Writes and reads the picked actor's record; both methods must keep the order kind, name, number.
 */
#include "client/features/book/SBookActorInfo.h"

#include "base/text/Stream.h"

void SBookActorInfo::WriteToPacket(Kt::Stream& kPacket) const {
  kPacket.Push(byKind);
  kPacket.Push(kName);
  kPacket.Push(iNumber);
}

bool SBookActorInfo::ReadFromPacket(Kt::Stream& kPacket) {
  return kPacket.Pop(byKind) && kPacket.Pop(kName) && kPacket.Pop(iNumber);
}
