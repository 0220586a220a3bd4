/*
 * Writes a market search under its packet type; the condition itself is not changed, so the same
 * object can be sent again.
 */
#include "client/features/trade/tagMarketSearchCond.h"

#include "base/text/Stream.h"

void tagMarketSearchCond::WriteToPacket(Kt::Stream& kPacket) const {
  kPacket.Push(kPacketType);
  kPacket.Push(kSearchText);
  kPacket.Push(bySearchTarget);
  kPacket.Push(dwSubType);
  kPacket.Push(byItemType);
  kPacket.Push(dwLevelMin);
  kPacket.Push(dwLevelMax);
  kPacket.Push(dwRank);
  kPacket.Push(dwGrade);
  kPacket.Push(qwClassMask);
  kPacket.Push(byCashOnly);
  kPacket.Push(i64FirstResult);
}
