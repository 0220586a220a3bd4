// The fitting room: articles tried on the preview actor, what comes off
// when another takes their place, the refusals and their warnings, and the
// worn list and total.
#include "client/features/cashshop/QdCashShopFitting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/cashshop/IFittingActor.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/cashshop/QdFittingActor.h"
#include "client/features/trade/QdCashShop.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/tests/RecordingModelView.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

class RecordingActor : public IFittingActor {
 public:
  QdInventory* GetInventory() override { return inventory; }
  int32_t GetDefaultItem(int32_t iPartBit) const override {
    const auto kFound = defaults.find(iPartBit);
    return kFound == defaults.end() ? 0 : kFound->second;
  }
  void UnequipItem(int32_t iPosition, int32_t iItemNo) override {
    ops.push_back("off " + std::to_string(iPosition) + " " + std::to_string(iItemNo));
  }
  void AddEquipItem(int32_t iItemNo) override { ops.push_back("equip " + std::to_string(iItemNo)); }
  void SetItemColor(int32_t iItemNo) override { ops.push_back("colour " + std::to_string(iItemNo)); }
  void EquipItemProc(int32_t iItemNo) override { ops.push_back("part " + std::to_string(iItemNo)); }

  QdInventory* inventory = nullptr;
  std::map<int32_t, int32_t> defaults;
  std::vector<std::string> ops;
};

class WarnServices : public QdUIScriptServices {
 public:
  void AddWarnData(const std::wstring& kText, int32_t, int32_t) override { warnings.push_back(kText); }
  UIModelView* FindUIModel(const std::string& kName) override { return kName == "ScriptView" ? &view : nullptr; }
  std::vector<std::wstring> warnings;
  uiscripttest::RecordingModelView view;
};

struct Item {
  int32_t iNo;
  bool bEquipment;
  int32_t iLimitBits;  // the equipment place
  uint8_t byGender;
  int64_t i64LowMask;  // classes 0 to 49
  int64_t i64HighMask;
  int32_t iKind;
  int32_t iSubKind;
};

constexpr int64_t kClassOne = int64_t{1} << 1;
constexpr int64_t kClassFive = int64_t{1} << 5;

// The player is of class 1, gender 1. Hats 5101 and 5102 and the player's
// own hat 5900 sit at place 3; 5103 is for class 5 only, 5104 for gender 2.
// Costumes: 5201 a colour, 5202 and 5203 parts of sub-kind 1, 5950 the
// actor's default part. 5301 is for class 5 but its row allows it in a
// set; 5302's row does not.
const Item kItems[] = {
    {5101, true, 0x8, 3, kClassOne, 0, 0, 0},       {5102, true, 0x8, 3, kClassOne, 0, 0, 0},
    {5900, true, 0x8, 3, kClassOne, 0, 0, 0},       {5103, true, 0x10, 3, kClassFive, 0, 0, 0},
    {5104, true, 0x10, 2, kClassOne, 0, 0, 0},      {5201, false, 0, 3, kClassOne, 0, 28, 0},
    {5202, false, 0, 3, kClassOne, 0, 28, 1},       {5203, false, 0, 3, kClassOne, 0, 28, 1},
    {5950, false, 0, 3, kClassOne, 0, 28, 1},       {5301, true, 0x20, 3, kClassFive, 1, 0, 0},
    {5302, true, 0x20, 3, kClassFive, 0, 0, 0}};

SCashArticle Article(int32_t iNo, uint8_t byKind, std::initializer_list<int32_t> kItemNos,
                     std::initializer_list<uint32_t> kPrices = {}) {
  SCashArticle kArticle;
  kArticle.iGoodsNo = iNo;
  kArticle.byKind = byKind;
  for (const int32_t iItemNo : kItemNos) kArticle.kItems.emplace_back(iItemNo, 1);
  int32_t iPeriod = 0;
  for (const uint32_t uiPrice : kPrices) {
    SCashPrice kPrice;
    kPrice.iPeriod = ++iPeriod;
    kPrice.dwBuyPrice = uiPrice;
    kArticle.kArticles.emplace(SCashArticle::ArticleKey(0, iPeriod), kPrice);
  }
  return kArticle;
}

class CashShopFittingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    DefTables kTables;
    int32_t iAbilRow = 7160000;
    for (const Item& kItem : kItems) {
      tagTblDefItem kRow;
      kRow.m0[0] = kItem.iNo;
      kRow.m12 = kItem.bEquipment ? 2 : 0;
      kRow.m42 = kItem.byGender;
      kRow.m45[0] = kItem.i64LowMask;
      kRow.m45[2] = kItem.i64HighMask;
      tagTblDefItemAbil& kAbil = kAbils[tagTBL_KEY<int>(iAbilRow)];
      kAbil.rowNo = iAbilRow;
      kAbil.abilType[0] = 5002;
      kAbil.abilValue[0] = kItem.iLimitBits;
      kAbil.abilType[1] = 5019;
      kAbil.abilValue[1] = kItem.iKind;
      kAbil.abilType[2] = 5020;
      kAbil.abilValue[2] = kItem.iSubKind;
      kRow.abilRows[0] = iAbilRow++;
      kRows[tagTBL_KEY<int>(kItem.iNo)] = kRow;
      tabletest::At<11>(kTables).emplace(tagTBL_KEY<int>(kItem.iNo), kRow);
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    m_kPlayer.SetAbil(2, 1, false, false);
    m_kPlayer.SetAbil(3, 1, false, false);
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    m_kTexts.SetText(1992, L"gender");
    m_kTexts.SetText(1993, L"class");
    m_kTexts.SetText(1997, L"set");
    g_pkTT = &m_kTexts;
    SetUIScriptServices(&m_kServices);
    // The actor's unit wears hat 5900 at place 3; its default part of bit
    // 2 (index 1) is 5950.
    QdBaseItemContainer* pkWorn = nullptr;
    ASSERT_EQ(m_kWearer.GetInven()->GetContainer(11, pkWorn), 0);
    QdBase_Item kHat;
    kHat.SetItemNo(5900);
    kHat.SetCount(1);
    ASSERT_EQ(pkWorn->SetItemDirect(kHat, SItemPos(11, 3)), 0);
    m_kActor.inventory = m_kWearer.GetInven();
    m_kActor.defaults = {{2, 5950}};
    ASSERT_TRUE(Fitting().RememberPlayerLook(&m_kActor));
    m_kActor.ops.clear();
  }
  void TearDown() override {
    Fitting() = QdCashShopFitting();
    SetUIScriptServices(nullptr);
    g_pkTT = m_pkSavedTexts;
    IPilotRegistry::SetCurrent(m_pkSavedRegistry);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
  static QdCashShopFitting& Fitting() { return QdCashShopFitting::Instance(); }
  std::vector<int32_t> Worn() const {
    std::list<SCashArticle> kWorn;
    std::vector<int32_t> kNumbers;
    for (const SCashArticle& kArticle : Fitting().GetWornArticles(kWorn)) kNumbers.push_back(kArticle.iGoodsNo);
    return kNumbers;
  }

  RecordingActor m_kActor;
  FakeUnit m_kWearer{UT_PLAYER, L"Copy"};
  FakeUnit m_kPlayer{UT_PLAYER, L"Hero"};
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  IPilotRegistry* m_pkSavedRegistry = IPilotRegistry::GetCurrent();
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = g_pkTT;
  WarnServices m_kServices;
};

// A hat goes on over the player's own; the same article again is refused;
// another hat at the place takes the first one's article off (the own hat
// back) before it goes on.
TEST_F(CashShopFittingTest, EquipmentReplacesWhatIsWornAtItsPlace) {
  std::list<SCashFitItem> kList;
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(1, 0, {5101}), kList));
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"off 3 5101", "equip 5101"}));
  ASSERT_EQ(kList.size(), 1u);
  EXPECT_EQ(kList.front().iItemNo, 5101);
  EXPECT_EQ(kList.front().iArticleNo, 1);
  EXPECT_EQ(kList.front().iEquipPos, 3);
  EXPECT_FALSE(kList.front().bCostume);

  m_kActor.ops.clear();
  kList.clear();
  EXPECT_FALSE(Fitting().TryOn(&m_kActor, Article(1, 0, {5101}), kList));
  EXPECT_TRUE(m_kActor.ops.empty());
  EXPECT_TRUE(kList.empty());

  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(2, 0, {5102}), kList));
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"off 3 5101", "off 3 5900", "equip 5900", "off 3 5102",
                                                     "equip 5102"}));
  EXPECT_EQ(Worn(), (std::vector<int32_t>{2}));
  EXPECT_TRUE(m_kServices.warnings.empty());
}

// Gender, class and the item's row refuse with their warning lines and
// leave the worn list as it was; a class beyond the mask's 64 bits has no
// bit at all.
TEST_F(CashShopFittingTest, RefusalsWarnAndChangeNothing) {
  std::list<SCashFitItem> kList;
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(1, 0, {5101}), kList));
  m_kActor.ops.clear();
  EXPECT_FALSE(Fitting().TryOn(&m_kActor, Article(3, 0, {5103}), kList));
  EXPECT_FALSE(Fitting().TryOn(&m_kActor, Article(4, 0, {5104}), kList));
  EXPECT_FALSE(Fitting().TryOn(&m_kActor, Article(11, 3, {5302, 5101}), kList));
  EXPECT_FALSE(Fitting().TryOn(&m_kActor, Article(13, 0, {5101, 5102}), kList)) << "a single article of two items";
  EXPECT_EQ(m_kServices.warnings, (std::vector<std::wstring>{L"class", L"gender", L"set"}));
  EXPECT_TRUE(m_kActor.ops.empty());
  EXPECT_EQ(Worn(), (std::vector<int32_t>{1}));

  for (const auto& [i64Mask, iClass, bAllowed] :
       {std::tuple{int64_t{-1}, 63, true}, std::tuple{int64_t{-1}, 64, false}, std::tuple{int64_t{-1}, 200, false},
        std::tuple{int64_t{-1}, 0, false}, std::tuple{int64_t{-1}, -1, false}, std::tuple{kClassOne, 1, true},
        std::tuple{kClassOne, 2, false}}) {
    EXPECT_EQ(QdCashShopFitting::ClassAllowed(i64Mask, iClass), bAllowed) << iClass;
  }
  m_kPlayer.SetAbil(2, 65, false, false);
  EXPECT_FALSE(Fitting().TryOn(&m_kActor, Article(2, 0, {5102}), kList));
}

// A set whose first item is for another class but allowed by its row goes
// on whole at its wearable item, everything else off first; a costume part
// tried on then takes the set off. A set with nothing wearable is still
// accepted and wears nothing.
TEST_F(CashShopFittingTest, SetsGoOnWholeAndCostumesTakeThemOff) {
  std::list<SCashFitItem> kList;
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(5, 0, {5201}), kList));
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"colour 5201"}));
  m_kActor.ops.clear();
  kList.clear();
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(10, 3, {5301, 5101}), kList));
  // The colour comes off (no default under sub-kind 0), the default part
  // goes back on, then the set's wearable item is worn.
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"part 5950", "off 3 5101", "equip 5101"}));
  EXPECT_EQ(Worn(), (std::vector<int32_t>{10}));
  ASSERT_EQ(kList.size(), 1u) << "the other class's item is not listed";
  EXPECT_EQ(kList.front().iItemNo, 5101);
  EXPECT_FALSE(Fitting().TryOn(&m_kActor, Article(10, 3, {5301, 5101}), kList)) << "the same set again";

  m_kActor.ops.clear();
  kList.clear();
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(6, 0, {5202}), kList));
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"off 5 5301", "off 3 5101", "off 3 5900", "equip 5900",
                                                     "part 5950", "part 5202"}));
  EXPECT_EQ(Worn(), (std::vector<int32_t>{6}));
  ASSERT_EQ(kList.size(), 1u);
  EXPECT_TRUE(kList.front().bCostume);

  // A costume of the same sub-kind takes the other's place in the list.
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(7, 0, {5203}), kList));
  EXPECT_EQ(Worn(), (std::vector<int32_t>{7}));

  m_kActor.ops.clear();
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(12, 3, {5301}), kList));
  EXPECT_EQ(Worn(), (std::vector<int32_t>{7})) << "nothing wearable: nothing worn";
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"part 5203"})) << "what is worn is dressed again";
}

// Taking one article off rebuilds the list of the others; taking all off
// with nothing worn still puts the default parts back; without an actor
// nothing is worn.
TEST_F(CashShopFittingTest, TakingOffRestoresThePlayersLook) {
  std::list<SCashFitItem> kList;
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(1, 0, {5101}, {300, 900}), kList));
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(6, 0, {5202}, {200}), kList));
  EXPECT_EQ(Fitting().GetFittingTotal(), 500) << "each article's first price";
  Fitting().SetWornPrice(1, Article(0, 0, {}, {700}).kArticles.begin()->second);
  EXPECT_EQ(Fitting().GetFittingTotal(), 900) << "the price set replaces both";
  Fitting().SetWornPrice(99, Article(0, 0, {}, {50}).kArticles.begin()->second);
  EXPECT_EQ(Fitting().GetFittingTotal(), 900) << "no article of the number";

  m_kActor.ops.clear();
  kList.clear();
  EXPECT_TRUE(Fitting().TakeOffArticle(&m_kActor, 1, kList));
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"off 3 5101", "off 3 5900", "equip 5900"}));
  ASSERT_EQ(kList.size(), 1u);
  EXPECT_EQ(kList.front().iArticleNo, 6);

  Fitting().TakeOffAll(&m_kActor);
  m_kActor.ops.clear();
  Fitting().TakeOffAll(&m_kActor);
  EXPECT_EQ(m_kActor.ops, (std::vector<std::string>{"part 5950"}));
  EXPECT_TRUE(Worn().empty());
  EXPECT_EQ(Fitting().WearItem(nullptr, 5101), QdCashShopFitting::kNoPreviewActor);
  EXPECT_EQ(Fitting().WearItem(&m_kActor, 9999), 1) << "an item without definition";
  ASSERT_TRUE(Fitting().TryOn(&m_kActor, Article(1, 0, {5101}), kList));
  Fitting().SetPreviewNames("CashShopModel", "Fitting");
  QdCashShopCatalogue::Instance().Clear();
  EXPECT_TRUE(Worn().empty()) << "a catalogue rebuild takes everything off";
  EXPECT_EQ(Fitting().GetPreviewModelName(), "");
  // Only a view of the UI render layer holds player actors.
  Fitting().SetPreviewNames("ScriptView", "Fitting");
  EXPECT_EQ(Fitting().GetPreviewActor(), nullptr);
  Fitting().SetPreviewNames("NoView", "Fitting");
  EXPECT_EQ(Fitting().GetPreviewActor(), nullptr);
  RecordingActor kNoUnit;
  EXPECT_FALSE(Fitting().RememberPlayerLook(&kNoUnit));
  EXPECT_FALSE(Fitting().RememberPlayerLook(nullptr));
}

}  // namespace
