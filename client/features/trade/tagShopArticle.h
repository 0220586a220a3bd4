#pragma once
// A registered article as the client keeps it. The market's money articles
// are items of their own numbers, told apart by the special type.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"

struct tagMarketArticle;

struct tagShopArticle {
  static constexpr int32_t kGoldArticleItemNo = 73000220;
  static constexpr int32_t kCashArticleItemNo = 73000230;

  Kt::GUID kItemGuid;
  uint8_t byMoneyType = 0;
  int64_t i64Price = 0;
  uint8_t bySpecialType = 0;
  uint16_t wCount = 0;
  QdBase_Item kItem{QdBase_Item::Cleared{}};

  tagShopArticle() = default;
  explicit tagShopArticle(const tagMarketArticle& kArticle);
};
