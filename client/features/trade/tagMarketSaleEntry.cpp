/*
 * Builds a sale-list entry from a log record and works out what is left after the fee.
 */
#include "client/features/trade/tagMarketSaleEntry.h"

#include "base/text/PackedTime.h"
#include "client/features/trade/tagMarketSaleLog.h"

tagMarketSaleEntry::tagMarketSaleEntry(const tagMarketSaleLog& kLog, uint32_t dwStampValue)
    : dwStamp(dwStampValue), iFeePercent(kLog.iFeePercent), kBuyerName(kLog.kBuyerName) {
  kArticle.kItemGuid = kLog.kItemGuid;
  kArticle.byMoneyType = kLog.byMoneyType;
  kArticle.i64Price = kLog.i64Price;
  // The log has no full item record, so the item is assembled from the parts it does carry.
  kArticle.kItem.SetItemNo(static_cast<int32_t>(kLog.dwItemNo));
  kArticle.kItem.SetCount(kLog.wCount);
  kArticle.kItem.SetEnchantInfo(kLog.kEnchantInfo);
  kArticle.kItem.SetCreateDate(Kt::PackedTime(kLog.kCreateTime));
}

// Formed wide: a price and fee from the server cannot overflow it.
int64_t tagMarketSaleEntry::NetAmount() const {
  // The division comes last and drops the fraction: a price of 999 at 5 percent has a fee of 49,
  // leaving 950.
  const __int128 kFee = static_cast<__int128>(kArticle.i64Price) * iFeePercent / 100;
  return static_cast<int64_t>(kArticle.i64Price - kFee);
}
