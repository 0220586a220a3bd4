/*
 * Writes a gift request in a fixed field order; it holds a single goods, so no count is sent.
 */
#include "client/features/trade/tagCashShopGiftRequest.h"

#include "base/text/Stream.h"

void tagCashShopGiftRequest::WriteToPacket(Kt::Stream& kPacket) const {
  kPacket.Push(kGiftPacket);
  kPacket.Push(dwGoodsNo);
  kPacket.Push(byTimeUnit);
  kPacket.Push(iPeriod);
  kPacket.Push(kReceiver);
  kPacket.Push(kComment);
  kPacket.Push(i64Mileage);
  kPacket.Push(kCatalogueGuid);
}
