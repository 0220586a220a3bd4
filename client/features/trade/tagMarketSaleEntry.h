#pragma once
// An entry of the sale list: the article sold or come back, waiting to be
// collected.
#include <cstdint>
#include <string>

#include "client/features/trade/tagShopArticle.h"

struct tagMarketSaleLog;

struct tagMarketSaleEntry {
  tagShopArticle kArticle;
  uint32_t dwStamp = 0;
  int32_t iFeePercent = 0;
  std::wstring kBuyerName;

  tagMarketSaleEntry() = default;
  tagMarketSaleEntry(const tagMarketSaleLog& kLog, uint32_t dwStamp);

  // The price less the fee.
  int64_t NetAmount() const;
};
