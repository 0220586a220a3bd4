#pragma once
// The catalogue behind the cash shop window: one category tree for the cash
// shop and one for the mileage mall, built from the tables of packet 4002,
// the selections the window makes in them and the lookups of articles by
// item, cash-shop type and price. The articles themselves are the window
// state's goods (QdCashShop).
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/cashshop/SCashCategory.h"
#include "client/features/trade/ICashShopCategories.h"

class QdCashShopCatalogue : public ICashShopCategories {
 public:
  // Each shop shows seven tabs; the mileage mall's are the eighth on.
  static constexpr int32_t kMileageTabOffset = 7;

  static QdCashShopCatalogue& Instance();

  // Rebuilds everything from the game tables; the basket and the gifts stay.
  void OnBuild(const Kt::GUID& kCatalogue);
  void Clear();

  // The top category of the current shop's tab (shop type 0 or 1).
  bool SelectTopCategory(int32_t iIndex, SCashCategory& kOut) override;
  // The index-th child, in key order, of the selected category.
  bool SelectSubCategory(int32_t iIndex, SCashCategory& kOut) override;
  int32_t GetSelectedCategoryIndex() const { return m_iSelectedCategory; }
  int32_t GetSelectedSubCategoryIndex() const { return m_iSelectedSubCategory; }
  const std::vector<SCashCategory>& GetCashShopCategories() const { return m_kCashCategories; }
  const std::vector<SCashCategory>& GetMileageMallCategories() const { return m_kMileageCategories; }

  // Appends the group's articles by display order (then number); the count
  // of the list.
  size_t GetDisplayGroupArticles(std::list<SCashArticle>& kOut, uint8_t byGroup);

  bool GetLimitedArticle(int32_t iArticleNo, SCashArticle& kOut) const;
  // An article already held under its number stays.
  void AddLimitedArticle(const SCashArticle& kArticle) { m_kLimitedArticles.emplace(kArticle.iGoodsNo, kArticle); }
  void ClearLimitedArticles() { m_kLimitedArticles.clear(); }

  // The first article, by number, that is not an outfit set and whose first
  // content is the item.
  bool FindArticleNoByItemNo(int32_t iItemNo, int32_t& iArticleNo) const;
  bool FindArticleByItemNo(int32_t iItemNo, int32_t& iArticleNo, SCashArticle& kOut) const;
  // The shown single-item article of the type's item; 0 when none.
  int32_t FindArticleNoByCSType(int32_t iType, int32_t iKey) const;
  // The first price of the item's single-item articles with that period;
  // 0 when none.
  uint32_t GetItemPrice(int32_t iItemNo, uint8_t byPeriodUnit, int32_t iPeriod, bool bDiscounted) const;

 private:
  using CategoryTable = std::map<int32_t, SCashCategory>;

  void FileArticles(CategoryTable& kCash, CategoryTable& kMileage) const;
  void BuildCategoryTree(CategoryTable kWorking, std::vector<SCashCategory>& kOut) const;

  CategoryTable m_kCategories;
  std::vector<SCashCategory> m_kCashCategories;
  std::vector<SCashCategory> m_kMileageCategories;
  int32_t m_iSelectedCategory = -1;
  int32_t m_iSelectedSubCategory = -1;
  SCashCategory m_kSelectedCategory;
  SCashCategory m_kSelectedSubCategory;
  std::list<SCashArticle> m_kDisplayGroup;
  std::map<int32_t, SCashArticle> m_kLimitedArticles;
};
