/*
 * Writes a shop purchase as packet type, owner, article and count.
 */
#include "client/features/trade/tagShopBuyRequest.h"

#include "base/text/Stream.h"

void tagShopBuyRequest::WriteToPacket(Kt::Stream& kPacket) const {
  kPacket.Push(kPacketType);
  kPacket.Push(kOwnerGuid);
  kPacket.Push(kItemGuid);
  kPacket.Push(wCount);
}
