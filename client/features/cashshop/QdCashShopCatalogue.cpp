/*
 * Builds two category trees, one for the cash shop and one for the mileage mall, from the loaded
 * tables and the goods held by QdCashShop. OnBuild files each visible article under its category
 * in one of the two, nests the categories and sorts them into tabs. The select methods then pick
 * from the tree of the current shop type and keep a copy of the choice, which the next level down
 * reads. The searches by item or type go through the goods directly and do not need the trees.
 */
#include "client/features/cashshop/QdCashShopCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdError.h"
#include "client/features/cashshop/QdCSTypeTable.h"
#include "client/features/cashshop/QdCashShopFitting.h"
#include "client/features/trade/QdCashShop.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// Keeps an article out of the trees and of FindArticleNoByCSType; GetItemPrice still counts it.
constexpr uint8_t kHidden = 1;
constexpr int kCatalogueLog = 9;

bool SellsOnly(const SCashArticle& kArticle, int32_t iItemNo) {
  return kArticle.kItems.size() == 1 && kArticle.kItems.front().first == iItemNo;
}

// Comparing with the first price is enough to find a mix, but the flags must be equal, not merely
// both non-zero.
bool MixesShops(const SCashArticle& kArticle) {
  if (kArticle.kArticles.empty()) return false;
  const uint8_t byFirst = kArticle.kArticles.begin()->second.byMileage;
  return std::any_of(kArticle.kArticles.begin(), kArticle.kArticles.end(),
                     [byFirst](const auto& kPrice) { return kPrice.second.byMileage != byFirst; });
}

// An article without prices is one of the mileage mall.
bool InMileageMall(const SCashArticle& kArticle) {
  return std::all_of(kArticle.kArticles.begin(), kArticle.kArticles.end(),
                     [](const auto& kPrice) { return kPrice.second.byMileage != 0; });
}

void ReportMixedArticle(const SCashArticle& kArticle) {
  char acText[512] = {};
  std::snprintf(acText, sizeof acText, "Item exist MileageMall and CashShop.\n check DB\nitem idx:%d name:%s",
                kArticle.iGoodsNo, MB(kArticle.kName).c_str());
  NiAppMessageBox(acText, "QdCashShop::OnBuild", 0);
}

// Articles re-keyed by display order; of two with one order the one with
// the smaller number stays (the walk is in number order).
void KeyByDisplayOrder(std::map<int32_t, SCashArticle>& kArticles) {
  std::map<int32_t, SCashArticle> kByOrder;
  for (auto& [iArticleNo, kArticle] : kArticles) {
    // The cast makes the order signed: the bits of 65535 count as -1 and sort ahead of 0.
    const int32_t iOrder = static_cast<int16_t>(kArticle.wOrder);
    if (!kByOrder.emplace(iOrder, std::move(kArticle)).second) {
      // Only the key is logged, as the article itself may already have been moved from.
      NiLogger(kCatalogueLog, "[QdCashShop] article %d shares display order %d; left out\n", iArticleNo, iOrder);
    }
  }
  kArticles.swap(kByOrder);
}

}  // namespace

QdCashShopCatalogue& QdCashShopCatalogue::Instance() {
  static QdCashShopCatalogue s_kCatalogue;
  return s_kCatalogue;
}

// Also puts the window state back to shop type 0 with no mileage or price, and empties the fitting
// room, so nothing chosen from the old catalogue carries over there.
void QdCashShopCatalogue::Clear() {
  m_kLimitedArticles.clear();
  m_iSelectedCategory = -1;
  m_iSelectedSubCategory = -1;
  m_kCashCategories.clear();
  m_kMileageCategories.clear();
  QdCashShop& kShop = QdCashShop::Instance();
  kShop.SetUseMileage(0);
  kShop.SetShopType(0);
  kShop.SetMileageGain(0);
  kShop.SetCurPrice(0);
  QdCashShopFitting::Instance().Clear();
}

void QdCashShopCatalogue::OnBuild(const Kt::GUID& kCatalogue) {
  // Has to come first: BuildCategoryTree appends to the trees, so a second build would otherwise
  // double the tabs.
  Clear();
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  // The goods must be built before FileArticles walks them.
  QdCashShop::Instance().Build(kCatalogue, kTables.GetCashShopTable2(), kTables.GetCashShopTable3());
  m_kCategories.clear();
  for (const auto& [iKey, kRecord] : kTables.GetCashShopTable1()) {
    m_kCategories.emplace(iKey, SCashCategory::FromRecord(kRecord));
  }
  // Each shop starts from the full set of categories, so one without articles still appears in
  // both trees.
  CategoryTable kCash = m_kCategories;
  CategoryTable kMileage = m_kCategories;
  FileArticles(kCash, kMileage);
  BuildCategoryTree(std::move(kCash), m_kCashCategories);
  BuildCategoryTree(std::move(kMileage), m_kMileageCategories);
}

void QdCashShopCatalogue::FileArticles(CategoryTable& kCash, CategoryTable& kMileage) const {
  for (const auto& [iArticleNo, kArticle] : QdCashShop::Instance().Goods()) {
    if (kArticle.byExclusion == kHidden) continue;
    if (MixesShops(kArticle)) {
      ReportMixedArticle(kArticle);
      continue;
    }
    // Mixed articles are gone by now, so all prices agree and the choice is clear.
    CategoryTable& kShop = InMileageMall(kArticle) ? kMileage : kCash;
    const auto kCategory = kShop.find(kArticle.iCategoryNo);
    // An article whose category is not in the table goes into neither tree, but can still be found
    // through the goods.
    if (kCategory != kShop.end()) kCategory->second.kArticles.emplace(iArticleNo, kArticle);
  }
}

void QdCashShopCatalogue::BuildCategoryTree(CategoryTable kWorking, std::vector<SCashCategory>& kOut) const {
  if (kWorking.empty()) return;
  // Level 2 has to move first. If a level 1 category were already under its top category, it would
  // be gone from kWorking, and its own level 2 children would find no parent and end up as tabs.
  for (const uint8_t byLevel : {uint8_t{2}, uint8_t{1}}) {
    // Walks the untouched table because kWorking loses entries on the way.
    for (const auto& [iKey, kCategory] : m_kCategories) {
      if (kCategory.byLevel != byLevel) continue;
      const int32_t iParent = byLevel == 2 ? kCategory.iSubParent : kCategory.iTopParent;
      const auto kSelf = kWorking.find(iKey);
      const auto kParent = kWorking.find(iParent);
      // A category without a parent in the table stays in kWorking and becomes a tab. One naming
      // itself as parent must be skipped, or it would be moved into itself and then erased.
      if (kSelf == kWorking.end() || kParent == kWorking.end() || iParent == iKey) continue;
      kParent->second.kChildren.emplace(iKey, std::move(kSelf->second));
      kWorking.erase(kSelf);
    }
  }
  std::map<uint8_t, SCashCategory> kByOrder;
  for (auto& [iKey, kCategory] : kWorking) {
    // Copied before the move, since the log line still needs it afterwards.
    const uint8_t byOrder = kCategory.byOrder;
    if (!kByOrder.emplace(byOrder, std::move(kCategory)).second) {
      NiLogger(kCatalogueLog, "[QdCashShop] category %d shares tab order %u; left out\n", iKey, byOrder);
    }
  }
  for (auto& [byOrder, kCategory] : kByOrder) {
    KeyByDisplayOrder(kCategory.kArticles);
    for (auto& [iChildKey, kChild] : kCategory.kChildren) KeyByDisplayOrder(kChild.kArticles);
    kOut.push_back(std::move(kCategory));
  }
}

bool QdCashShopCatalogue::SelectTopCategory(int32_t iIndex, SCashCategory& kOut) {
  const int32_t iShopType = QdCashShop::Instance().GetShopType();
  if (iShopType != 0 && iShopType != 1) return false;
  const std::vector<SCashCategory>& kCategories = iShopType == 0 ? m_kCashCategories : m_kMileageCategories;
  // Added in 64 bits so that a large index cannot overflow; the range test below then refuses it.
  // The selected index stored further down is this shifted one, not the caller's.
  const int64_t i64Index = int64_t{iIndex} + (iShopType == 1 ? kMileageTabOffset : 0);
  if (i64Index < 0 || static_cast<uint64_t>(i64Index) >= kCategories.size()) return false;
  kOut = kCategories[static_cast<size_t>(i64Index)];
  m_kSelectedCategory = kOut;
  m_iSelectedCategory = static_cast<int32_t>(i64Index);
  return true;
}

// Needs an earlier SelectTopCategory, whose saved copy supplies the children. The index is a
// position among them, not a category number, and a refused index leaves the selection as it was.
bool QdCashShopCatalogue::SelectSubCategory(int32_t iIndex, SCashCategory& kOut) {
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_kSelectedCategory.kChildren.size()) return false;
  kOut = std::next(m_kSelectedCategory.kChildren.begin(), iIndex)->second;
  m_kSelectedSubCategory = kOut;
  m_iSelectedSubCategory = iIndex;
  return true;
}

size_t QdCashShopCatalogue::GetDisplayGroupArticles(std::list<SCashArticle>& kOut, uint8_t byGroup) {
  m_kDisplayGroup.clear();
  QdCashShop::Instance().GetDisplayGroupGoods(m_kDisplayGroup, byGroup);
  kOut.insert(kOut.end(), m_kDisplayGroup.begin(), m_kDisplayGroup.end());
  // Counts what the caller's list already held: 2 entries before and a group of 3 give 5. The
  // member list, cleared above, holds the group alone.
  return kOut.size();
}

bool QdCashShopCatalogue::GetLimitedArticle(int32_t iArticleNo, SCashArticle& kOut) const {
  const auto kFound = m_kLimitedArticles.find(iArticleNo);
  if (kFound == m_kLimitedArticles.end()) return false;
  kOut = kFound->second;
  return true;
}

bool QdCashShopCatalogue::FindArticleNoByItemNo(int32_t iItemNo, int32_t& iArticleNo) const {
  SCashArticle kIgnored;
  return FindArticleByItemNo(iItemNo, iArticleNo, kIgnored);
}

bool QdCashShopCatalogue::FindArticleByItemNo(int32_t iItemNo, int32_t& iArticleNo, SCashArticle& kOut) const {
  // On failure the caller's article number is left unchanged.
  if (!QdCashShop::Instance().FindGoodsByItemNo(iItemNo, kOut)) return false;
  iArticleNo = kOut.iGoodsNo;
  return true;
}

// Goes from type and key to an item number, then to the first article selling that item alone; a
// bundle with a second item is passed over. 0 means that either step found nothing.
int32_t QdCashShopCatalogue::FindArticleNoByCSType(int32_t iType, int32_t iKey) const {
  const int32_t iItemNo = QdCSTypeTable::Instance().GetCSTypeItemNo(iType, iKey);
  if (iItemNo == 0) return 0;
  for (const auto& [iNo, kArticle] : QdCashShop::Instance().Goods()) {
    if (kArticle.byKind != QdCashShopFitting::kOutfitSet && kArticle.byExclusion != kHidden && SellsOnly(kArticle, iItemNo)) return iNo;
  }
  return 0;
}

// An article without the wanted unit and period does not end the search: if the first sells the
// item for period 7 only, a request for 30 goes on to the next. A result of 0 can mean no match or
// a price of 0.
uint32_t QdCashShopCatalogue::GetItemPrice(int32_t iItemNo, uint8_t byPeriodUnit, int32_t iPeriod,
                                           bool bDiscounted) const {
  for (const auto& [iNo, kArticle] : QdCashShop::Instance().Goods()) {
    if (!SellsOnly(kArticle, iItemNo)) continue;
    for (const auto& [kKey, kPrice] : kArticle.kArticles) {
      if (kPrice.byTimeUnit == byPeriodUnit && kPrice.iPeriod == iPeriod) {
        return bDiscounted ? kPrice.dwBuySalePrice : kPrice.dwBuyPrice;
      }
    }
  }
  return 0;
}
