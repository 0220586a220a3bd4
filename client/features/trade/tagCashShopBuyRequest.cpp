/*
 * Serialises a purchase as a type, a kind, a counted run of entries and a common tail, so one
 * packet can carry several goods.
 */
#include "client/features/trade/tagCashShopBuyRequest.h"

#include "base/text/Stream.h"

void tagCashShopBuyRequest::WriteToPacket(Kt::Stream& kPacket, uint16_t wType) const {
  // A non-zero wType sends the same body under another packet number.
  kPacket.Push(wType != 0 ? wType : kBuyPacket);
  kPacket.Push(byBuyKind);
  kPacket.Push(static_cast<uint32_t>(kEntries.size()));
  // Packed fields are copied out: no reference to them is aligned.
  for (const tagCashShopBuyEntry& kEntry : kEntries) {
    const uint32_t dwGoodsNo = kEntry.dwGoodsNo;
    const int32_t iPeriod = kEntry.iPeriod;
    kPacket.Push(dwGoodsNo);
    kPacket.Push(kEntry.byTimeUnit);
    kPacket.Push(iPeriod);
  }
  kPacket.Push(i64Mileage);
  kPacket.Push(kCatalogueGuid);
}
