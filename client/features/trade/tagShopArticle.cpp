/*
 * Builds the client's article from the server's, deriving the special type from the item number.
 */
#include "client/features/trade/tagShopArticle.h"

#include "client/features/trade/tagMarketArticle.h"

namespace {

// 73000220 gives 2, 73000230 gives 1 and every other number 0.
uint8_t SpecialTypeOf(int32_t iItemNo) {
  if (iItemNo == tagShopArticle::kGoldArticleItemNo) return 2;
  if (iItemNo == tagShopArticle::kCashArticleItemNo) return 1;
  return 0;
}

}  // namespace

// The server's text and extra numbers are not carried over.
tagShopArticle::tagShopArticle(const tagMarketArticle& kArticle)
    : kItemGuid(kArticle.kItemGuid),
      byMoneyType(kArticle.byMoneyType),
      i64Price(kArticle.i64Price),
      bySpecialType(SpecialTypeOf(kArticle.kItem.ItemNo())),
      wCount(kArticle.kItem.Count()),
      kItem(kArticle.kItem) {}
