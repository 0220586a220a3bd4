/*
 * Fills the record field by field in wire order, which here is also the order of declaration.
 */
#include "client/net/records/SGuildJoinInfo.h"

#include "base/text/Stream.h"

void SGuildJoinInfo::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(kGuildGuid);
  stream.Pop(kMemberGuid);
  stream.Pop(kName);
  stream.Pop(wValue);
  stream.Pop(byValue);
  stream.Pop(kSecondText);
  stream.Pop(abyBlock);
  stream.Pop(bySecond);
  stream.Pop(qwValue);
}
