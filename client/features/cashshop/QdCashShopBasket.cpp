/*
 * Works on the slot vector that QdCashShop owns and keeps no state of its own. Adding stores a
 * copy of an article cut down to one price, which SetBasketPrice may then exchange. ValidateBasket
 * compares the copies with the current goods and empties the slots that no longer match. Slots are
 * emptied in place and not erased, so the indices of the others stay good.
 */
#include "client/features/cashshop/QdCashShopBasket.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/cashshop/QdCashShopMileage.h"
#include "client/features/trade/QdCashShop.h"

namespace {

std::vector<SCashArticle>& Slots() { return QdCashShop::Instance().Basket(); }

bool Occupied(const SCashArticle& kSlot) { return kSlot.iGoodsNo != 0; }

// The unit byte is the key's and is left out.
bool SamePrice(const SCashPrice& kLeft, const SCashPrice& kRight) {
  return std::tie(kLeft.iPeriod, kLeft.dwBuyPrice, kLeft.dwBuySalePrice, kLeft.dwRenewPrice, kLeft.dwRenewSalePrice,
                  kLeft.dwValue, kLeft.byBuySale, kLeft.byRenewSale, kLeft.byMileage) ==
         std::tie(kRight.iPeriod, kRight.dwBuyPrice, kRight.dwBuySalePrice, kRight.dwRenewPrice,
                  kRight.dwRenewSalePrice, kRight.dwValue, kRight.byBuySale, kRight.byRenewSale, kRight.byMileage);
}

// The contents and prices are left out because Covers asks less of them: the current article may
// hold more than the stored one.
bool SameScalars(const SCashArticle& kLeft, const SCashArticle& kRight) {
  return std::tie(kLeft.iGoodsNo, kLeft.iCategoryNo, kLeft.abyLayout[0], kLeft.abyLayout[1], kLeft.abyLayout[2],
                  kLeft.kIconPath, kLeft.kName, kLeft.kDescription, kLeft.byExclusion, kLeft.byKind, kLeft.dwSaleStart,
                  kLeft.dwSaleEnd, kLeft.iMileagePercent, kLeft.byMark, kLeft.wOrder) ==
         std::tie(kRight.iGoodsNo, kRight.iCategoryNo, kRight.abyLayout[0], kRight.abyLayout[1], kRight.abyLayout[2],
                  kRight.kIconPath, kRight.kName, kRight.kDescription, kRight.byExclusion, kRight.byKind,
                  kRight.dwSaleStart, kRight.dwSaleEnd, kRight.iMileagePercent, kRight.byMark, kRight.wOrder);
}

}  // namespace

bool QdCashShopBasket::TrimToFirstPrice(std::map<SCashArticle::ArticleKey, SCashPrice>& kPrices) {
  if (kPrices.size() <= 1) return true;
  // Has to be a copy, as clearing the map would destroy an element held by reference. The first
  // price is the one with the lowest key.
  const auto kFirst = *kPrices.begin();
  kPrices.clear();
  return kPrices.insert(kFirst).second;
}

// There is no check for an article already in the basket: adding the same number twice fills two
// slots.
int32_t QdCashShopBasket::AddToBasket(int32_t iArticleNo) {
  SCashArticle kArticle;
  if (!QdCashShopCatalogue::Instance().GetLimitedArticle(iArticleNo, kArticle) &&
      !QdCashShop::Instance().FindGoods(iArticleNo, kArticle)) {
    return kNotAdded;
  }
  if (!TrimToFirstPrice(kArticle.kArticles)) return kNotAdded;
  std::vector<SCashArticle>& kSlots = Slots();
  // A gap is looked for before the size is tested, so a vector already at kMostBasketGoods slots
  // still takes an article when one of them has been emptied.
  const auto kEmpty = std::find_if_not(kSlots.begin(), kSlots.end(), &Occupied);
  if (kEmpty != kSlots.end()) {
    *kEmpty = std::move(kArticle);
  } else if (kSlots.size() < QdCashShop::kMostBasketGoods) {
    kSlots.push_back(std::move(kArticle));
  } else {
    return kNotAdded;
  }
  return kAdded;
}

bool QdCashShopBasket::GetBasketEntry(int32_t iIndex, SCashArticle& kOut) {
  const std::vector<SCashArticle>& kSlots = Slots();
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= kSlots.size()) return false;
  kOut = kSlots[static_cast<size_t>(iIndex)];
  return Occupied(kOut);
}

size_t QdCashShopBasket::GetBasketCount() {
  return static_cast<size_t>(std::count_if(Slots().begin(), Slots().end(), &Occupied));
}

bool QdCashShopBasket::CopyBasket(std::list<SCashArticle>& kOut) {
  // Entries already in the list stay and count towards the result, so an empty basket can still
  // give true.
  kOut.insert(kOut.end(), Slots().begin(), Slots().end());
  return !kOut.empty();
}

bool QdCashShopBasket::GetBasketSelection(std::list<int32_t>& kIndices, std::list<SCashArticle>& kOut) {
  std::vector<int32_t> kSlots;
  std::vector<SCashArticle> kGoods;
  // The two vectors run in parallel, the index at each place belonging to the article at the same
  // place. Both are appended whole to keep the lists in step.
  QdCashShop::Instance().GetBasketGoods(kSlots, kGoods);
  kIndices.insert(kIndices.end(), kSlots.begin(), kSlots.end());
  kOut.insert(kOut.end(), kGoods.begin(), kGoods.end());
  return !kOut.empty();
}

void QdCashShopBasket::SetBasketPrice(int32_t iIndex, const SCashPrice& kPrice) {
  std::vector<SCashArticle>& kSlots = Slots();
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= kSlots.size()) return;
  // Replaces the whole map, so the slot keeps exactly one price. The key is built from the price's
  // own unit and period because Covers later looks the price up in the current goods by that key.
  // Whether the article offers the price is not checked here.
  kSlots[static_cast<size_t>(iIndex)].kArticles = {{{kPrice.byTimeUnit, kPrice.iPeriod}, kPrice}};
}

bool QdCashShopBasket::Covers(const SCashArticle& kCurrent, const SCashArticle& kStored) {
  // The size test matters for repeated contents: two equal items stored against one current item
  // would pass the search below, which finds the same item twice.
  if (!SameScalars(kCurrent, kStored) || kCurrent.kItems.size() < kStored.kItems.size() ||
      kCurrent.kArticles.size() < kStored.kArticles.size()) {
    return false;
  }
  const bool bContents = std::all_of(kStored.kItems.begin(), kStored.kItems.end(), [&kCurrent](const auto& kItem) {
    return std::find(kCurrent.kItems.begin(), kCurrent.kItems.end(), kItem) != kCurrent.kItems.end();
  });
  // Each stored price must still exist under its key with the same amounts. A current article with
  // prices for periods 7, 30 and 90 covers a slot that keeps only 30, until that one price
  // changes.
  return bContents && std::all_of(kStored.kArticles.begin(), kStored.kArticles.end(), [&kCurrent](const auto& kPrice) {
           const auto kFound = kCurrent.kArticles.find(kPrice.first);
           return kFound != kCurrent.kArticles.end() && SamePrice(kFound->second, kPrice.second);
         });
}

void QdCashShopBasket::ValidateBasket() {
  for (SCashArticle& kSlot : Slots()) {
    SCashArticle kCurrent;
    // The order of the tests matters: Covers may read kCurrent only after FindGoods has filled it,
    // and an empty slot is not looked up at all.
    if (Occupied(kSlot) && (!QdCashShop::Instance().FindGoods(kSlot.iGoodsNo, kCurrent) || !Covers(kCurrent, kSlot))) {
      kSlot = SCashArticle();
    }
  }
}

int64_t QdCashShopBasket::GetBasketTotal() { return PaidTotal(Slots()); }

int64_t QdCashShopBasket::PaidTotal(const std::vector<SCashArticle>& kArticles) {
  // Basket and other article lists go through this one call, so both are summed and earn mileage
  // by the same rules.
  return QdCashShop::Instance().PaidTotal(kArticles, &QdCashShopMileage::CalcBonusMileage);
}
