/*
 * Reads the whole log-in record first, since the switch fields follow it on the wire.
 */
#include "client/net/records/SSwitchReserveInfo.h"

#include "base/text/Stream.h"

void SSwitchReserveInfo::ReadFromPacket(Kt::Stream& stream) {
  SClientTryLoginEx::ReadFromPacket(stream);
  stream.Pop(dwValue);
  kSwitchAddress.ReadFromPacket(stream);
  stream.Pop(kSwitchKey);
}
