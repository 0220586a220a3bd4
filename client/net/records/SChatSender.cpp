/*
 * Reads the six fields in wire order, stopping at the first failed pop.
 */
#include "client/net/records/SChatSender.h"

#include "base/text/Stream.h"

bool SChatSender::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(dwFirst) && stream.Pop(dwSecond) && stream.Pop(kName) && stream.Pop(kSecondText) &&
         stream.Pop(kThirdText) && stream.Pop(dwLast);
}
