/*
 * Reads one sale record in its wire order; the first failed Pop skips the rest, so the fields are
 * complete only on true.
 */
#include "client/features/trade/tagMarketSaleLog.h"

#include "base/text/Stream.h"

bool tagMarketSaleLog::ReadFromPacket(Kt::Stream& kPacket) {
  return kPacket.Pop(kItemGuid) && kPacket.Pop(kBuyerName) && kPacket.Pop(dwItemNo) && kPacket.Pop(wCount) &&
         kPacket.Pop(kEnchantInfo) && kPacket.Pop(i64Price) && kPacket.Pop(byMoneyType) && kPacket.Pop(byFlag) &&
         kPacket.Pop(kCreateTime) && kPacket.Pop(iFeePercent);
}
