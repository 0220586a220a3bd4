/*
 * Copies the window's input into a request and writes it out. The push order is the packet layout:
 * the count goes before the special type, unlike in tagShopRegItem.
 */
#include "client/features/trade/tagShopRegRequest.h"

#include "base/text/Stream.h"
#include "client/features/trade/tagShopRegItem.h"

tagShopRegRequest::tagShopRegRequest(const tagShopRegItem& kItem)
    : kItemPos(kItem.kItemPos),
      byMoneyType(kItem.byMoneyType),
      i64Price(kItem.i64Price),
      wCount(kItem.wCount),
      bySpecialType(kItem.bySpecialType) {}

void tagShopRegRequest::WriteToPacket(Kt::Stream& kPacket) const {
  kPacket.Push(kPacketType);
  kPacket.Push(kItemPos);
  kPacket.Push(byMoneyType);
  kPacket.Push(i64Price);
  kPacket.Push(wCount);
  kPacket.Push(bySpecialType);
}
