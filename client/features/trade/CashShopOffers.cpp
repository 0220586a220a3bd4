/*
 * Answers the tooltips' questions straight from the shop it was given. It holds only a reference,
 * so the shop must outlive it.
 */
#include "client/features/trade/CashShopOffers.h"

#include "client/features/trade/QdCashShop.h"

bool CashShopOffers::GetItemInfo(int32_t iGoodsNo, SCashShopItemInfo& kOut) const {
  tagCashShopGoods kGoods;
  if (!m_kShop.FindGoods(iGoodsNo, kGoods)) return false;
  kOut.name = kGoods.kName;
  kOut.description = kGoods.kDescription;
  kOut.displayKind = kGoods.byKind;
  kOut.package = kGoods.kItems;
  return true;
}

uint32_t CashShopOffers::GetSingleItemPrice(int32_t iItemNo, uint8_t byPriceType, int32_t iPeriod,
                                            bool bDiscount) const {
  for (const auto& [iGoodsNo, kGoods] : m_kShop.Goods()) {
    // A goods with several items is passed over, because its price is not that of the one item.
    if (kGoods.kItems.size() != 1 || kGoods.kItems.front().first != iItemNo) continue;
    const auto kFound = kGoods.kArticles.find(tagCashShopGoods::ArticleKey{byPriceType, iPeriod});
    // A goods that lacks this period does not end the search; a later one may have it.
    if (kFound == kGoods.kArticles.end()) continue;
    return bDiscount ? kFound->second.dwBuySalePrice : kFound->second.dwBuyPrice;
  }
  // 0 stands for no match, so a caller cannot tell it from a price of 0.
  return 0;
}

int32_t CashShopOffers::GetShopType() const { return m_kShop.GetShopType(); }
