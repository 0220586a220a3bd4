#include "client/net/records/SChatSender.h"

#include "base/text/Stream.h"

void SChatSender::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(dwFirst);
  stream.Pop(dwSecond);
  stream.Pop(kName);
  stream.Pop(kSecondText);
  stream.Pop(kThirdText);
  stream.Pop(dwLast);
}
