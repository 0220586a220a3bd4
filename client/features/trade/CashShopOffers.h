#pragma once
// The cash shop's goods as its item tooltips read them: a goods by its
// number, the price of an item sold alone, the shop's type.
#include "client/features/tooltips/ICashShopOffers.h"

class QdCashShop;

class CashShopOffers : public ICashShopOffers {
 public:
  explicit CashShopOffers(const QdCashShop& kShop) : m_kShop(kShop) {}

  // The goods' name, description, kind (as the display kind) and items.
  bool GetItemInfo(int32_t iGoodsNo, SCashShopItemInfo& kOut) const override;
  // The first goods, in number order, whose one item is the item and that
  // sells for the period in the time unit (the price type).
  uint32_t GetSingleItemPrice(int32_t iItemNo, uint8_t byPriceType, int32_t iPeriod, bool bDiscount) const override;
  int32_t GetShopType() const override;

 private:
  const QdCashShop& m_kShop;
};
