#pragma once
// A goods of the cash shop as the catalogue gives it: what it is, the items
// it delivers and its buy options by (time unit, period count).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/features/trade/tagCashShopArticle.h"

struct SCashShopRecord2;

struct tagCashShopGoods {
  using ArticleKey = std::pair<uint8_t, int32_t>;

  // The catalogue's record; a description loses its carriage returns.
  static tagCashShopGoods FromRecord(const SCashShopRecord2& kRecord);

  int32_t iGoodsNo = 0;
  int32_t iCategoryNo = 0;
  uint8_t abyLayout[3] = {};
  std::wstring kIconPath;
  std::wstring kName;
  std::wstring kDescription;
  uint8_t byExclusion = 0;
  uint8_t byKind = 0;
  uint32_t dwSaleStart = 0;  // packed times; 0 when the goods has no period
  uint32_t dwSaleEnd = 0;
  int32_t iMileagePercent = 0;
  uint8_t byMark = 0;
  uint16_t wOrder = 0;
  std::vector<std::pair<int32_t, int32_t>> kItems;  // item number, count
  std::map<ArticleKey, tagCashShopArticle> kArticles;
};
