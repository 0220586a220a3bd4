#pragma once
// The cash shop as its item tooltips read it: the offer of a slot, the
// price of an item sold alone, and the shop's type.
#include <cstdint>

#include "client/features/tooltips/SCashShopItemInfo.h"

class ICashShopOffers {
 public:
  virtual ~ICashShopOffers() = default;

  // False when the shop has no offer of the index.
  virtual bool GetItemInfo(int32_t index, SCashShopItemInfo& out) const = 0;
  // The price (the discount price when asked) of the offer holding only the
  // item, for the price type and period; 0 when there is none.
  virtual uint32_t GetSingleItemPrice(int32_t itemNo, uint8_t priceType, int32_t period, bool discount) const = 0;
  virtual int32_t GetShopType() const = 0;
};
