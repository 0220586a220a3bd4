/*
 * Resets a search result to empty, or fills its four fields from a packet in wire order.
 */
#include "client/net/records/SPeopleSearchInfo.h"

#include "base/text/Stream.h"

void SPeopleSearchInfo::Clear() {
  kGuid.Clear();
  iMapNo = 0;
  iLevel = 0;
  kName.clear();
}

void SPeopleSearchInfo::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(kGuid);
  stream.Pop(iMapNo);
  stream.Pop(iLevel);
  stream.Pop(kName);
}
