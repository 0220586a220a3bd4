/*
 * Exercises the basket kept by the QdCashShop singleton, mostly through the static functions of
 * QdCashShopBasket: filling slots, reading them back, checking them against the catalogue and
 * adding up price and mileage. The fixture builds a catalogue of two articles before a test and
 * clears the basket after it, as the singleton outlives the test. Several tests write to Basket()
 * directly to make an empty or altered slot, then look at how the basket functions treat it. The
 * mileage test also swaps the service region, the Lua state and the current player, and puts them
 * back through guard objects.
 */
#include "client/features/cashshop/QdCashShopBasket.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/cashshop/QdCashShopMileage.h"
#include "client/features/cashshop/tests/CashShopTestSupport.h"
#include "client/features/trade/QdCashShop.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using cashshoptest::Article;
using cashshoptest::Price;

// The locale singleton keeps this setting after the call returns, so a test that uses it has to
// reset the singleton itself. The file must be read within this function, while the temporary
// directory object still exists.
void SetServiceRegion(const std::string& kRegion) {
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=" + kRegion + "\n");
  Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(kDir / "region.ini"), L"C.UTF-8");
}

// Article 40 of two prices (the first 7 days for 300, sold at 200; then 30
// days for 900), 41 of one at 100 earning 10 per cent.
class QdCashShopBasketTest : public cashshoptest::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    CONT_CASHSHOP_TABLE2 kArticles{
        {40, Article(40, 1, {700}, {{1, 7, 300, 200, 1, 0}, {1, 30, 900, 0, 0, 0}})},
        {41, Article(41, 1, {701}, {{1, 7, 100, 0, 0, 0}})},
    };
    kArticles[41].iValue3 = 10;
    Build({}, std::move(kArticles));
  }
  // Without the clearing, slots filled by one test would shift the slot numbers that the next one
  // expects.
  void TearDown() override {
    QdCashShop::Instance().ClearBasket();
    CatalogueTest::TearDown();
  }

  // Writes one number per slot, empty ones included: an empty slot shows as 0, so "0 41 40 0 "
  // tells position as well as content.
  static std::string Slots() {
    std::string kSlots;
    for (const SCashArticle& kSlot : QdCashShop::Instance().Basket()) kSlots += std::to_string(kSlot.iGoodsNo) + " ";
    return kSlots;
  }
};

TEST_F(QdCashShopBasketTest, AnArticleTakesTheFirstEmptySlotWithItsFirstPrice) {
  for (const int32_t iNo : {40, 41, 40}) EXPECT_EQ(QdCashShopBasket::AddToBasket(iNo), QdCashShopBasket::kAdded);
  EXPECT_EQ(QdCashShopBasket::AddToBasket(99), QdCashShopBasket::kNotAdded);
  // Emptying slot 1 leaves a hole instead of moving slot 2 down, so the count falls from 3 to 2
  // while index 2 stays valid.
  QdCashShop::Instance().Basket()[1] = SCashArticle();
  EXPECT_EQ(QdCashShopBasket::GetBasketCount(), 2u);
  SCashArticle kSlot;
  EXPECT_FALSE(QdCashShopBasket::GetBasketEntry(1, kSlot)) << "an empty slot";
  EXPECT_FALSE(QdCashShopBasket::GetBasketEntry(3, kSlot));
  EXPECT_FALSE(QdCashShopBasket::GetBasketEntry(-1, kSlot));
  // The new article goes into the hole at slot 1, not behind slot 2.
  ASSERT_EQ(QdCashShopBasket::AddToBasket(41), QdCashShopBasket::kAdded);
  EXPECT_EQ(Slots(), "40 41 40 ");
  ASSERT_TRUE(QdCashShopBasket::GetBasketEntry(0, kSlot));
  // Article 40 has two prices in the catalogue, but its slot carries just the first one, the 7
  // days.
  ASSERT_EQ(kSlot.kArticles.size(), 1u);
  EXPECT_EQ(kSlot.kArticles.begin()->second.iPeriod, 7);

  std::list<int32_t> kIndices;
  std::list<SCashArticle> kSelected;
  QdCashShop::Instance().Basket()[0] = SCashArticle();
  ASSERT_TRUE(QdCashShopBasket::GetBasketSelection(kIndices, kSelected));
  // The indices are slot numbers: with slot 0 empty, the two articles are still 1 and 2 and are
  // not counted anew from 0.
  EXPECT_EQ(kIndices, (std::list<int32_t>{1, 2}));
  std::list<SCashArticle> kAll;
  ASSERT_TRUE(QdCashShopBasket::CopyBasket(kAll));
  EXPECT_EQ(kAll.size(), 3u) << "empty slots are copied too";
}

TEST_F(QdCashShopBasketTest, ALimitedArticleComesBeforeTheCatalogues) {
  SCashArticle kLimited;
  // The limited articles start as copies of the catalogue's article 41 and differ from it in name
  // alone, so the name in the slot tells which source won. Of two limited articles with one
  // number, the one added first is taken.
  ASSERT_TRUE(QdCashShop::Instance().FindGoods(41, kLimited));
  kLimited.kName = L"limited";
  QdCashShopCatalogue::Instance().AddLimitedArticle(kLimited);
  kLimited.kName = L"second";
  QdCashShopCatalogue::Instance().AddLimitedArticle(kLimited);
  ASSERT_EQ(QdCashShopBasket::AddToBasket(41), QdCashShopBasket::kAdded);
  EXPECT_EQ(QdCashShop::Instance().Basket().front().kName, L"limited");
}

TEST_F(QdCashShopBasketTest, TheBasketHoldsAtMost36Articles) {
  for (size_t i = 0; i < QdCashShop::kMostBasketGoods; ++i) ASSERT_EQ(QdCashShopBasket::AddToBasket(41), 0);
  EXPECT_EQ(QdCashShopBasket::AddToBasket(41), QdCashShopBasket::kNotAdded);
  // A full basket accepts an article again once a slot in the middle is emptied: the limit is on
  // filled slots.
  QdCashShop::Instance().Basket()[20] = SCashArticle();
  EXPECT_EQ(QdCashShopBasket::AddToBasket(41), QdCashShopBasket::kAdded);
}

TEST_F(QdCashShopBasketTest, ValidatingEmptiesSlotsTheCatalogueNoLongerCovers) {
  for (const int32_t iNo : {40, 41, 40, 41}) ASSERT_EQ(QdCashShopBasket::AddToBasket(iNo), 0);
  // The copy is turned into article 40's second price, 30 days for 900 without a sale, which the
  // catalogue does offer.
  SCashPrice kChosen = QdCashShop::Instance().Basket()[2].kArticles.begin()->second;
  kChosen.iPeriod = 30;
  kChosen.dwBuyPrice = 900;
  kChosen.dwBuySalePrice = 0;
  kChosen.byBuySale = 0;
  QdCashShopBasket::SetBasketPrice(2, kChosen);
  // Index 9 lies past the four slots, so this call must change nothing.
  QdCashShopBasket::SetBasketPrice(9, kChosen);
  QdCashShop::Instance().Basket()[3].kName = L"renamed";
  QdCashShop::Instance().Basket()[0].kArticles.begin()->second.dwBuyPrice = 1;
  // Slot 0 now asks a price of 1 and slot 3 has another name, so neither matches the catalogue and
  // both are emptied. Slot 1 is untouched and slot 2 holds a price that exists, so they stay where
  // they are.
  QdCashShopBasket::ValidateBasket();
  EXPECT_EQ(Slots(), "0 41 40 0 ");
}

TEST_F(QdCashShopBasketTest, TheTotalEarnsPerCentMileageAndTheRegionsBonus) {
  // A failed ASSERT returns from the test body at once, so the global locale and registry are put
  // back by a destructor and not by closing statements.
  struct Restore {
    ~Restore() {
      Kt::TSingleton<LOCAL_MGR::CLocal>::Instance() = LOCAL_MGR::CLocal();
      IPilotRegistry::SetCurrent(nullptr);
    }
  } kRestore;
  // A second fixture is used here as a plain object. The using lines make its functions callable
  // from the test, and TestBody needs a definition because it is pure virtual in googletest.
  class Scripts : public ScriptFixture {
   public:
    using ScriptFixture::Run;
    using ScriptFixture::SetUp;
    using ScriptFixture::TearDown;
    void TestBody() override {}
  } kScripts;
  kScripts.SetUp();
  // Declared after kScripts and therefore destroyed before it, so TearDown still runs on a living
  // object.
  struct StopScripts {
    Scripts& kScripts;
    ~StopScripts() { kScripts.TearDown(); }
  } kStop{kScripts};
  // Steps of 100 earning 5 and of 1000 earning 50; A = 0, B = 100, C = 0.
  kScripts.Run(
      "function Milage_100Nomalizer() return 100 end function Milage_100UnitAmp() return 5 end "
      "function Milage_1000Nomalizer() return normaliser end function Milage_1000UnitAmp() return 50 end "
      "normaliser = 1000");
  FakeUnit kPlayer;
  kPlayer.SetAbil64(51, 100, false, false);
  actiontest::PlayerPilot kPilot;
  kPilot.unit = &kPlayer;
  actiontest::PlayerRegistry kRegistry;
  kRegistry.pilot = &kPilot;
  IPilotRegistry::SetCurrent(&kRegistry);
  // Eight of article 40 and two of 41 go in. The next line empties one 41, so the sum also has to
  // pass over an empty slot.
  for (const int32_t iNo : {40, 41, 41, 40, 40, 40, 40, 40, 40, 40}) ASSERT_EQ(QdCashShopBasket::AddToBasket(iNo), 0);
  QdCashShop::Instance().Basket()[1] = SCashArticle();
  // 8 x 200 + 100 = 1700; 10 mileage per cent of 100.
  struct Case {
    const char* pcRegion;
    const char* pcNormaliser;
    int64_t i64Mileage;
  } const kCases[] = {{"KOREA", "1000", 10},
                      {"VIETNAM", "1000", 10 + (1600 / 100) * 5 + (1700 / 1000) * 50},
                      {"VIETNAM", "0", 10 + (1600 / 100) * 5}};
  // The three rows expect 10, 10 + 80 + 50 = 140 and 10 + 80 = 90. Only whole steps count, as 1700
  // / 1000 gives 1, and a normaliser of 0 must drop its bonus and not be divided by.
  for (const Case& kCase : kCases) {
    SetServiceRegion(kCase.pcRegion);
    kScripts.Run(std::string("normaliser = ") + kCase.pcNormaliser);
    EXPECT_EQ(QdCashShopBasket::GetBasketTotal(), 1700) << kCase.pcRegion;
    EXPECT_EQ(QdCashShop::Instance().GetMileageGain(), kCase.i64Mileage) << kCase.pcRegion << " " << kCase.pcNormaliser;
  }
  // The region is still VIETNAM, where 1700 has just earned a bonus of 80, so the 0 below comes
  // from the missing player.
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_EQ(QdCashShopMileage::CalcBonusMileage(1700), 0) << "no player";
}

TEST_F(QdCashShopBasketTest, AnUnknownShopTypeOrBuyTypeIsReportedAndRefused) {
  QdCashShop& kShop = QdCashShop::Instance();
  ASSERT_TRUE(kShop.SetShopType(1));
  EXPECT_FALSE(kShop.SetShopType(4));
  EXPECT_FALSE(kShop.SetShopType(-1));
  ASSERT_TRUE(kShop.SetBuyType(1));
  EXPECT_FALSE(kShop.SetBuyType(2));
  EXPECT_FALSE(kShop.SetBuyType(-1));
  EXPECT_EQ(kShop.GetShopType(), 1);
  EXPECT_EQ(kShop.GetBuyType(), 1) << "a refused buy type leaves the stored one";
  ASSERT_TRUE(kShop.SetBuyType(0));
  EXPECT_EQ(kShop.GetBuyType(), 0);
  // The four refusals leave four equal boxes: a refused buy type is reported with the same heading
  // and text as a refused shop type.
  EXPECT_EQ(cashshoptest::Boxes(), std::vector<std::string>(4, "QdCashShop::SetShopType()|Unknown ShopType"));
  EXPECT_TRUE(kShop.SetViewMode(7));
  ASSERT_TRUE(kShop.SetShopType(2));
  EXPECT_FALSE(kShop.SetViewMode(8));
  // The refused 8 leaves the 7 that was set under the earlier shop type.
  EXPECT_EQ(kShop.GetViewMode(), 7);
}

}  // namespace
