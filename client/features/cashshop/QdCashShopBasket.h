#pragma once
// The player's basket of articles, each with the one price chosen for it;
// a slot whose article number is 0 is empty and is refilled first. The
// slots are the window state's (QdCashShop).
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "client/features/cashshop/SCashArticle.h"

class QdCashShopBasket {
 public:
  static constexpr int32_t kAdded = 0;
  static constexpr int32_t kNotAdded = 2;

  // The limited article of the number, else the catalogue's; kNotAdded when
  // neither has it or the basket is full.
  static int32_t AddToBasket(int32_t iArticleNo);
  // Whether the slot exists and holds an article (an empty slot is copied).
  static bool GetBasketEntry(int32_t iIndex, SCashArticle& kOut);
  static size_t GetBasketCount();
  // Appends every slot, empty ones too; whether the list holds any.
  static bool CopyBasket(std::list<SCashArticle>& kOut);
  // Appends each occupied slot and its index.
  static bool GetBasketSelection(std::list<int32_t>& kIndices, std::list<SCashArticle>& kOut);
  static void SetBasketPrice(int32_t iIndex, const SCashPrice& kPrice);
  // Empties the slots whose article is gone or no longer covers the copy.
  static void ValidateBasket();
  // The paid total; sets the expected mileage it earns.
  static int64_t GetBasketTotal();
  // The paid first price of every article, summed; sets the expected
  // mileage it earns.
  static int64_t PaidTotal(const std::vector<SCashArticle>& kArticles);

  // Keeps only the first price.
  static bool TrimToFirstPrice(std::map<SCashArticle::ArticleKey, SCashPrice>& kPrices);
  static bool Covers(const SCashArticle& kCurrent, const SCashArticle& kStored);
};
