/*
 * Checks how article and category tables become the two category trees, cash shop and mileage
 * mall, and how these are then browsed and searched. Each test hands its tables to Build, which
 * fills the catalogue singleton, and reads the result back from that singleton or from QdCashShop.
 * Several expected values depend on the order of map keys, since of two entries that claim one
 * display position the smaller key is kept. The tab tests also depend on the shop type set
 * beforehand, because it shifts the tab numbers.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/cashshop/tests/CashShopTestSupport.h"
#include "client/features/trade/QdCashShop.h"

namespace {

using cashshoptest::Article;
using cashshoptest::Category;
using cashshoptest::Price;

// The last field picks the tree: 0 sells for cash, 1 for mileage. The two before it are the sale
// price and the flag that it applies.
constexpr Price kCash{1, 7, 300, 200, 1, 0};
constexpr Price kMileage{1, 7, 50, 0, 0, 1};

// The map's key is the display position and not the article number, so the result lists article
// numbers in the order shown.
std::vector<int32_t> KeysOf(const std::map<int32_t, SCashArticle>& kArticles) {
  std::vector<int32_t> kNumbers;
  for (const auto& [iOrder, kArticle] : kArticles) kNumbers.push_back(kArticle.iGoodsNo);
  return kNumbers;
}

std::vector<std::wstring> NamesOf(const std::vector<SCashCategory>& kCategories) {
  std::vector<std::wstring> kNames;
  for (const SCashCategory& kCategory : kCategories) kNames.push_back(kCategory.kName);
  return kNames;
}

class QdCashShopCatalogueTest : public cashshoptest::CatalogueTest {
 protected:
  // Tops A (order 2), B (order 1) and E (order 0, its parent missing); C
  // under A and D under C.
  void BuildTree() {
    // The second argument of Article is its category. 13 has a price of each kind, 12 has none,
    // and 17 names category 77, which is not in the table.
    CONT_CASHSHOP_TABLE2 kArticles{
        {10, Article(10, 1, {900}, {kCash})},
        {11, Article(11, 3, {901}, {kMileage})},
        {12, Article(12, 2, {902}, {})},
        {13, Article(13, 1, {903}, {kCash, {2, 1, 10, 0, 0, 1}})},
        {14, Article(14, 1, {904}, {kCash})},
        {15, Article(15, 1, {905}, {kCash})},
        {16, Article(16, 1, {906}, {kCash})},
        {17, Article(17, 77, {907}, {kCash})},
        {18, Article(18, 4, {908}, {kCash})},
    };
    kArticles[13].kText2 = L"Mixed";
    kArticles[14].byValue4 = 1;  // hidden
    // Display positions: 15 and 16 both ask for 3 and 10 asks for 5, so A can show one article at
    // 3 and then 10.
    kArticles[10].wValue = 5;
    kArticles[15].wValue = 3;
    kArticles[16].wValue = 3;
    kArticles[18].wValue = 0xFFFF;  // -1: first
    // The first argument is the depth and the second the tab order. A category of depth 1 names
    // its parent in the third argument, one of depth 2 in the fourth. E names 99, which does not
    // exist, and is therefore raised to a top category.
    Build({{1, Category(0, 2, 0, 0, L"A")},
           {2, Category(0, 1, 0, 0, L"B")},
           {3, Category(1, 0, 1, 0, L"C")},
           {4, Category(2, 0, 0, 3, L"D")},
           {5, Category(1, 0, 99, 0, L"E")}},
          std::move(kArticles));
  }
};

TEST_F(QdCashShopCatalogueTest, ArticlesAreFiledIntoTheCashShopOrTheMileageMallTree) {
  // Set before the build so that the clearing can be seen.
  QdCashShop::Instance().SetUseMileage(1);
  BuildTree();
  EXPECT_EQ(QdCashShop::Instance().GetUseMileage(), 0) << "the rebuild clears the DP-edit flag";
  const QdCashShopCatalogue& kCatalogue = QdCashShopCatalogue::Instance();
  const std::vector<SCashCategory>& kCash = kCatalogue.GetCashShopCategories();
  // Tab orders 0, 1 and 2 give E, B, A, whatever the keys 5, 2 and 1 say.
  ASSERT_EQ(NamesOf(kCash), (std::vector<std::wstring>{L"E", L"B", L"A"}));
  const SCashCategory& kA = kCash[2];
  // Of the five articles that name A and have a cash price, 13 is missing as it also sells for
  // mileage, 14 as it is hidden, and 16 as 15 already holds position 3.
  EXPECT_EQ(KeysOf(kA.kArticles), (std::vector<int32_t>{15, 10})) << "by display order; 16 shares 15's";
  ASSERT_EQ(kA.kChildren.count(3), 1u);
  const SCashCategory& kC = kA.kChildren.at(3);
  ASSERT_EQ(kC.kChildren.count(4), 1u);
  EXPECT_EQ(kC.kChildren.at(4).kArticles.size(), 1u) << "only the direct children are re-keyed";
  EXPECT_TRUE(kC.kArticles.empty()) << "11 sells for mileage";
  EXPECT_TRUE(kCash[1].kArticles.empty()) << "12 has no prices";

  const std::vector<SCashCategory>& kMileage = kCatalogue.GetMileageMallCategories();
  ASSERT_EQ(NamesOf(kMileage), (std::vector<std::wstring>{L"E", L"B", L"A"}));
  // An article without prices is filed in the mileage mall.
  EXPECT_EQ(KeysOf(kMileage[1].kArticles), (std::vector<int32_t>{12}));
  EXPECT_EQ(KeysOf(kMileage[2].kChildren.at(3).kArticles), (std::vector<int32_t>{11}));
  // 13 has a mileage price too, yet it is left out of this tree as well: an article sold both ways
  // is reported and shown in neither.
  EXPECT_TRUE(kMileage[2].kArticles.empty());

  // The list is compared whole, so this is the single box of the build; 17 with its unknown
  // category raises none.
  EXPECT_EQ(cashshoptest::Boxes(),
            (std::vector<std::string>{"QdCashShop::OnBuild|Item exist MileageMall and CashShop.\n check DB\n"
                                      "item idx:13 name:Mixed"}));
  SCashArticle kHidden;
  EXPECT_TRUE(QdCashShop::Instance().FindGoods(14, kHidden)) << "a hidden article stays in the article table";
}

// Each log-in and channel change rebuilds the catalogue; the gift lists are
// replaced only by the next entry into the shop, so they and the basket
// stay as they were.
TEST_F(QdCashShopCatalogueTest, ARebuildKeepsBothGiftListsAndTheBasket) {
  BuildTree();
  QdCashShop& kShop = QdCashShop::Instance();
  tagCashShopGift kReceived, kSent;
  kReceived.kGiftGuid = Kt::GUID::Create();
  kReceived.kName = L"Aren";
  kReceived.iGoodsNo = 10;
  // This flag decides the list: 1 files the gift as received, while kSent keeps the default and is
  // filed as sent.
  kReceived.byReceived = 1;
  kSent.kGiftGuid = Kt::GUID::Create();
  kSent.kName = L"Mira";
  kSent.iGoodsNo = 15;
  kShop.SetGiftList({kReceived, kSent});
  ASSERT_EQ(kShop.AddBasketGoods(10), 0);
  ASSERT_EQ(kShop.GetBasketCount(), 1u);

  // The second build runs over a shop that already holds gifts and a basket, as a channel change
  // does.
  BuildTree();
  ASSERT_EQ(kShop.GetReceivedGifts().size(), 1u);
  EXPECT_EQ(kShop.GetReceivedGifts()[0].kGiftGuid, kReceived.kGiftGuid);
  EXPECT_EQ(kShop.GetReceivedGifts()[0].kName, L"Aren");
  ASSERT_EQ(kShop.GetSentGifts().size(), 1u);
  EXPECT_EQ(kShop.GetSentGifts()[0].kGiftGuid, kSent.kGiftGuid);
  EXPECT_EQ(kShop.GetSentGifts()[0].iGoodsNo, 15);
  ASSERT_EQ(kShop.GetBasketCount(), 1u);
  EXPECT_EQ(kShop.Basket()[0].iGoodsNo, 10);
}

TEST_F(QdCashShopCatalogueTest, TheMileageMallsTabsStartAtTheEighthTopCategory) {
  CONT_CASHSHOP_TABLE1 kCategories;
  for (int32_t i = 0; i < 9; ++i) {
    // Keys and tab order run against each other: key 100 has order 8 and name "i", key 108 has
    // order 0 and name "a". The letter thus tells the position in the sorted list, whatever the
    // key.
    kCategories[100 + i] = Category(0, static_cast<uint8_t>(8 - i), 0, 0, std::wstring(1, L'a' + (8 - i)));
  }
  // Parent 101 has order 7, so "h" is the eighth top category and the first tab of the mileage
  // mall.
  kCategories[200] = Category(1, 0, 101, 0, L"child");  // under "h"
  Build(std::move(kCategories), {});
  QdCashShopCatalogue& kCatalogue = QdCashShopCatalogue::Instance();
  QdCashShop& kShop = QdCashShop::Instance();
  struct Case {
    int32_t iShopType;
    int32_t iTab;
    bool bSelected;
    const wchar_t* pcName;
    int32_t iIndex;
  } const kCases[] = {{0, 0, true, L"a", 0},  {0, 8, true, L"i", 8},  {0, 9, false, L"", 0},
                      {1, 0, true, L"h", 7},  {1, 1, true, L"i", 8},  {1, 2, false, L"", 0},
                      {1, -8, false, L"", 0}, {2, 0, false, L"", 0}};
  // Shop type 1 adds 7 to the tab: 0 gives index 7 and "h", 2 gives 9, past the last index 8, and
  // -8 gives -1. Shop type 2 has no tabs at all.
  for (const Case& kCase : kCases) {
    ASSERT_TRUE(kShop.SetShopType(kCase.iShopType));
    SCashCategory kOut;
    const int32_t iBefore = kCatalogue.GetSelectedCategoryIndex();
    EXPECT_EQ(kCatalogue.SelectTopCategory(kCase.iTab, kOut), kCase.bSelected) << kCase.iShopType << "/" << kCase.iTab;
    EXPECT_EQ(kOut.kName, kCase.pcName) << kCase.iShopType << "/" << kCase.iTab;
    // A refused tab leaves the earlier selection in place.
    EXPECT_EQ(kCatalogue.GetSelectedCategoryIndex(), kCase.bSelected ? kCase.iIndex : iBefore)
        << kCase.iShopType << "/" << kCase.iTab;
  }
  // The last row of the table left shop type 2 set, in which nothing can be selected.
  ASSERT_TRUE(kShop.SetShopType(1));
  SCashCategory kOut;
  ASSERT_TRUE(kCatalogue.SelectTopCategory(0, kOut));
  // "h" has one child, so 0 is its only valid index.
  for (const int32_t iBad : {-1, 1}) EXPECT_FALSE(kCatalogue.SelectSubCategory(iBad, kOut)) << iBad;
  ASSERT_TRUE(kCatalogue.SelectSubCategory(0, kOut));
  EXPECT_EQ(kOut.kName, L"child");
  EXPECT_EQ(kCatalogue.GetSelectedSubCategoryIndex(), 0);
}

TEST_F(QdCashShopCatalogueTest, TwoTopCategoriesOfOneTabOrderKeepTheSmallerKey) {
  // The map goes through its keys in rising order, so 3 claims tab order 1 before 4 does, although
  // 4 is written first.
  Build({{4, Category(0, 1, 0, 0, L"later")}, {3, Category(0, 1, 0, 0, L"kept")}}, {});
  EXPECT_EQ(NamesOf(QdCashShopCatalogue::Instance().GetCashShopCategories()), (std::vector<std::wstring>{L"kept"}));
}

TEST_F(QdCashShopCatalogueTest, LookupsByItemSkipSetsAndAnswerThePeriodsPrice) {
  CONT_CASHSHOP_TABLE2 kArticles{
      {20, Article(20, 1, {700, 701}, {kCash})},
      {21, Article(21, 1, {700}, {kCash, {2, 30, 900, 800, 0, 0}})},
      {22, Article(22, 1, {700}, {kCash})},
  };
  kArticles[20].byValue5 = 3;  // an outfit set
  kArticles[21].byValue6 = 4;
  kArticles[22].byValue6 = 4;
  kArticles[21].wValue = 9;
  kArticles[22].wValue = 2;
  Build({{1, Category(0, 0, 0, 0, L"A")}}, std::move(kArticles));
  QdCashShopCatalogue& kCatalogue = QdCashShopCatalogue::Instance();
  int32_t iArticleNo = 0;
  SCashArticle kArticle;
  // Item 700 is in all three articles. The smallest number, 20, is a set and is passed over, so 21
  // answers.
  ASSERT_TRUE(kCatalogue.FindArticleByItemNo(700, iArticleNo, kArticle));
  EXPECT_EQ(iArticleNo, 21);
  EXPECT_EQ(kArticle.iGoodsNo, 21);
  EXPECT_FALSE(kCatalogue.FindArticleNoByItemNo(701, iArticleNo)) << "only the set's second item";

  struct Case {
    uint8_t byUnit;
    int32_t iPeriod;
    bool bDiscounted;
    uint32_t dwPrice;
  } const kCases[] = {{1, 7, false, 300}, {1, 7, true, 200}, {2, 30, true, 800}, {2, 7, false, 0}};
  // Unit and period must both match: {2, 7} pairs the unit of one price with the period of another
  // and gives 0. The 800 is returned although that price has its sale flag at 0.
  for (const Case& kCase : kCases) {
    EXPECT_EQ(kCatalogue.GetItemPrice(700, kCase.byUnit, kCase.iPeriod, kCase.bDiscounted), kCase.dwPrice)
        << int{kCase.byUnit} << "/" << kCase.iPeriod;
  }

  std::list<SCashArticle> kGroup{SCashArticle()};
  // The one entry already in the list is counted along with the two articles found.
  EXPECT_EQ(kCatalogue.GetDisplayGroupArticles(kGroup, 4), 3u) << "the list is not emptied first";
  // Sorted by display position: 22 has 2 and 21 has 9.
  EXPECT_EQ(std::next(kGroup.begin())->iGoodsNo, 22);
  EXPECT_EQ(kGroup.back().iGoodsNo, 21);
}

}  // namespace
