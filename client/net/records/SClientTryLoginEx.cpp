/*
 * Reads the base log-in record first, because the fields added here follow it on the wire.
 */
#include "client/net/records/SClientTryLoginEx.h"

#include "base/text/Stream.h"

void SClientTryLoginEx::ReadFromPacket(Kt::Stream& stream) {
  SClientTryLogin::ReadFromPacket(stream);
  stream.Pop(kKeyPair);
  kAddress.ReadFromPacket(stream);
  stream.Pop(kBlock);
  stream.Pop(dwFirst);
  stream.Pop(byFlag);
  stream.Pop(dwSecond);
  stream.Pop(dwThird);
}
