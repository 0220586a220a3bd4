/*
 * Checks how a single cash-shop goods cell is drawn: its part mark, equip-test greying, picture
 * cell, gold mark and goods marks. Tests that depend on items first write item rows into the
 * definition manager and, where wanted, the data table, then build goods naming those items. They
 * call drawing functions of lwCashShop on the live cell and read its child windows back. The cell
 * is activated once per test and reused between rows, so what one call leaves behind is visible to
 * the next. Player gender and class must be set before a drawing call that depends on them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The cell's id carries the index 0 by hand, because this layout has no BUILD element that would
// number copies of it.
constexpr const char* kCellLayout = R"(<XUI>
  <FORM ID="FRM_GOODS_ELE0" W="300" H="100">
    <FORM ID="IMG_NEW" W="10" H="10"/><FORM ID="IMG_COOL" W="10" H="10"/>
    <FORM ID="IMG_MARK" W="10" H="10"/><FORM ID="IMG_MARK2" W="10" H="10"/>
    <FORM ID="FRM_DAY" W="10" H="10"/><FORM ID="IMG_ICON" W="70" H="70"/>
    <FORM ID="IMG_GOLD" W="10" H="10"/><FORM ID="IMG_PARTS" W="10" H="10"/>
    <FORM ID="SFRM_EQUIP_TEST" W="70" H="70"/>
  </FORM>
</XUI>)";

// An item row: its number, gender (3 any), the two class words of the item
// table and the word that extends the first past class 49; abilities by row.
struct Item {
  int32_t iItemNo;
  uint8_t byGender;
  // Bit n of this word admits class n, so 1 << 3 admits class 3. In i64FirstHigh the count starts
  // at 50: the value 2, bit 1, admits class 51.
  int64_t i64First;
  // Only 0 and 1 are used for this word below. For class 51 admitted by the high word, a non-zero
  // first word with 0 here refuses the player, while 1 in both words lets the player pass.
  int64_t i64Second;
  int64_t i64FirstHigh;
  std::vector<std::pair<uint16_t, int32_t>> kAbils;
};

class CashShopGoodsIconTest : public markettest::TradeWindowTest {
 protected:
  // The player's look for the icon's variants.
  struct LookServices : markettest::WarningRecorder {
    CUnit* PlayerUnit() override { return pkPlayer; }
    CUnit* pkPlayer = nullptr;
  };
  void SetUp() override {
    ASSERT_TRUE(StartWith(kCellLayout));
    cell = manager->Activate(L"FRM_GOODS_ELE0", false, L"");
    ASSERT_NE(cell, nullptr);
    // The services hand out this pointer without owning the unit, so it is set before they are
    // registered and drawing can ask for the player.
    look.pkPlayer = &local.player;
    SetUIScriptServices(&look);
    // The starting player is gender 1, class 3. A test that needs another one calls SetPlayer
    // again before it draws.
    SetPlayer(1, 3);
  }
  void TearDown() override {
    // Both stores are singletons and outlive the test, so they are refilled with empty contents.
    // The table manager is filled from a stream, which is why default tables are written to one
    // and read back.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    Kt::Stream kEmpty;
    PushPacketTables(DefTables(), kEmpty);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kEmpty);
    TradeWindowTest::TearDown();
  }
  void SetPlayer(int32_t iGender, int32_t iClass) {
    local.player.SetAbil(3, iGender, false, false);
    local.player.SetAbil(2, iClass, false, false);
  }
  // The items defined; those named in the item table too.
  static void Define(const std::vector<Item>& kItems, std::initializer_list<int32_t> kInTable) {
    // Each call rebuilds both stores from the given items alone. Items of an earlier call are gone
    // afterwards, and the no-verdict test relies on that to take an item out of the table.
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    DefTables kTables;
    for (const Item& kItem : kItems) {
      tagTblDefItem kRow;
      kRow.m0[0] = kItem.iItemNo;
      // The ability row is stored under the item's own number, and this reference ties the item
      // row to it.
      kRow.abilRows[0] = kItem.iItemNo;
      kRow.m42 = kItem.byGender;
      kRow.m45[0] = kItem.i64First;
      kRow.m45[1] = kItem.i64Second;
      kRow.m45[2] = kItem.i64FirstHigh;
      kRows[tagTBL_KEY<int>(kItem.iItemNo)] = kRow;
      tagTblDefItemAbil& kAbil = kAbils[tagTBL_KEY<int>(kItem.iItemNo)];
      kAbil = AbilRowOf<tagTblDefItemAbil>(kItem.iItemNo, {});
      // Types and values fill two parallel arrays from index 0, so an item may list no more
      // abilities than those arrays have places.
      for (size_t i = 0; i < kItem.kAbils.size(); ++i) {
        kAbil.abilType[i] = kItem.kAbils[i].first;
        kAbil.abilValue[i] = kItem.kAbils[i].second;
      }
      // Only the listed numbers reach table 11, so an item can be known to the definition manager
      // and still be missing from the table.
      for (int32_t iNo : kInTable) {
        if (iNo == kItem.iItemNo) kTables.At<11>()[tagTBL_KEY<int>(iNo)] = kRow;
      }
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    Kt::Stream kStream;
    PushPacketTables(kTables, kStream);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
    // Bytes left over would mean that the writing and the reading side disagree about the tables.
    // A failure here returns from Define only, and the calling test runs on.
    ASSERT_EQ(kStream.RemainSize(), 0u);
  }
  static tagCashShopGoods Goods(std::vector<std::pair<int32_t, int32_t>> kItems) {
    tagCashShopGoods kGoods;
    kGoods.iGoodsNo = 101;
    // The three bytes are the picture's columns, rows and base cell. With cells of 70 pixels, 2 by
    // 3 gives an image of 140 by 210, and the look offsets are added to cell 5.
    kGoods.abyLayout[0] = 2;
    kGoods.abyLayout[1] = 3;
    kGoods.abyLayout[2] = 5;
    kGoods.kIconPath = L"../Data/6_UI/goods.dds";
    kGoods.kItems = std::move(kItems);
    return kGoods;
  }
  XUI::CXUI_Wnd* Child(const wchar_t* pcId) { return cell->GetControl(pcId); }
  // Joins three independent states into one text, so a single comparison shows which of overlay,
  // icon and part mark a call changed and which it left.
  std::string Verdict() {
    return std::string(Child(L"SFRM_EQUIP_TEST")->VIsVisible() ? "overlay " : "") +
           (Child(L"IMG_ICON")->GrayScale() ? "grey icon " : "icon ") +
           (Child(L"IMG_PARTS")->GrayScale() ? "grey parts" : "parts");
  }

  LookServices look;
  XUI::CXUI_Wnd* cell = nullptr;
};

// Ability 5002 holds the position and 5004 the slot. The mark shows only when both name the same
// known bit: 1 << 20 in both gives cell 2, while 1 << 6 against 1 << 20 hides it. The second item
// has bit 6 in both and alone would give cell 1, so the other results prove that the first item
// decides.
TEST_F(CashShopGoodsIconTest, ThePartMarkFollowsTheFirstItemsEquipPosition) {
  struct Case {
    const char* what;
    int32_t iPos, iSlot;
    uint8_t byKind;
    int32_t iCell;  // 0: hidden
  };
  const Case cases[] = {
      {"bit 6", 1 << 6, 1 << 6, 0, 1},       {"bit 20", 1 << 20, 1 << 20, 0, 2},
      {"bit 21", 1 << 21, 1 << 21, 0, 3},    {"bit 22", 1 << 22, 1 << 22, 0, 4},
      {"bit 3", 1 << 3, 1 << 3, 0, 5},       {"bit 24", 1 << 24, 1 << 24, 0, 6},
      {"bit 23", 1 << 23, 1 << 23, 0, 7},    {"bit 4", 1 << 4, 1 << 4, 0, 8},
      {"no part of the table", 1 << 5, 1 << 5, 0, 0},
      {"worn elsewhere than it sits", 1 << 6, 1 << 20, 0, 0},
      {"goods that are not worn", 1 << 6, 1 << 6, 3, 0},
  };
  for (const Case& c : cases) {
    Define({{30301, 3, 0, 0, 0, {{5002, c.iPos}, {5004, c.iSlot}}}, {30302, 3, 0, 0, 0, {{5002, 1 << 6}, {5004, 1 << 6}}}},
           {});
    XUI::CXUI_Wnd* pkParts = Child(L"IMG_PARTS");
    // Cell 1 and visibility are preset for each row, so a hidden mark must come from the call and
    // not from the row before.
    pkParts->SetUVInfo(XUI::SUVInfo(8, 1, 1));
    pkParts->VVisible(true);
    tagCashShopGoods kGoods = Goods({{30301, 1}, {30302, 1}});
    kGoods.byKind = c.byKind;
    lwCashShop::DrawPartsImage(cell, kGoods);
    EXPECT_EQ(pkParts->VIsVisible(), c.iCell != 0) << c.what;
    if (c.iCell != 0) EXPECT_EQ(pkParts->UVInfo(), XUI::SUVInfo(8, 1, c.iCell)) << c.what;
  }
  lwCashShop::DrawPartsImage(cell, Goods({{39999, 1}}));
  EXPECT_FALSE(Child(L"IMG_PARTS")->VIsVisible()) << "an undefined first item";
}

TEST_F(CashShopGoodsIconTest, TheEquipTestGreysWhatThePlayerCannotWear) {
  struct Case {
    const char* what;
    int32_t iGender, iClass;
    Item kItem;
    bool bRefused;
  };
  // Class 51 is bit 1 of the high word, hence the value 2 there. Class 64 is refused although -1
  // sets every bit of the first word, and class 0 although bit 0 is set. The row with gender 4
  // passes with all class words zero, for a player of class 3.
  const Case cases[] = {
      {"any gender, both groups", 1, 3, {30301, 3, 1 << 3, 1, 0, {}}, false},
      {"the player's gender", 1, 3, {30301, 1, 1 << 3, 1, 0, {}}, false},
      {"the other gender", 1, 3, {30301, 2, 1 << 3, 1, 0, {}}, true},
      {"a gender past any tests nothing", 1, 3, {30301, 4, 0, 0, 0, {}}, false},
      {"another class", 1, 3, {30301, 3, 1 << 4, 1, 0, {}}, true},
      {"the first group's class, only the first group", 1, 3, {30301, 3, 1 << 3, 0, 0, {}}, false},
      {"the second group's class, only the first group", 1, 51, {30301, 3, 1, 0, 2, {}}, true},
      {"the second group's class, neither group", 1, 51, {30301, 3, 0, 0, 2, {}}, false},
      {"the second group's class, both groups", 1, 51, {30301, 3, 1, 1, 2, {}}, false},
      {"a class past the mask's bits", 1, 64, {30301, 3, -1, 1, 0, {}}, true},
      {"class 0 fits no mask", 1, 0, {30301, 3, -1, 1, 0, {}}, true},
  };
  // Accepted rows follow refused ones on the same cell, so they also show that the grey of an
  // earlier refusal is taken off again.
  for (const Case& c : cases) {
    SetPlayer(c.iGender, c.iClass);
    Define({c.kItem}, {30301});
    lwCashShop::EquipTest(cell, 0, Goods({{30301, 1}}), false);
    EXPECT_EQ(Verdict(), c.bRefused ? "overlay grey icon grey parts" : "icon parts") << c.what;
    // The overlay may still be up from the call just before, so the flag has to take it down and
    // not merely skip showing it.
    lwCashShop::EquipTest(cell, 0, Goods({{30301, 1}}), true);
    EXPECT_EQ(Verdict(), c.bRefused ? "grey icon grey parts" : "icon parts") << c.what << ", overlay hidden";
  }
}

TEST_F(CashShopGoodsIconTest, TheFirstDefinedItemDecidesAndOneMissingFromTheTableGivesNoVerdict) {
  Define({{30301, 2, 1 << 3, 1, 0, {}}}, {30301});
  lwCashShop::EquipTest(cell, 0, Goods({{39999, 1}, {30301, 1}}), false);
  EXPECT_EQ(Verdict(), "overlay grey icon grey parts") << "the undefined item is passed over";

  // The same item is now known to the manager but has no row in table 11. The part mark is still
  // grey from the call above and is left so, while the overlay and the icon's grey are reset.
  Define({{30301, 2, 1 << 3, 1, 0, {}}}, {});
  Child(L"SFRM_EQUIP_TEST")->VVisible(true);
  lwCashShop::EquipTest(cell, 0, Goods({{30301, 1}}), false);
  EXPECT_EQ(Verdict(), "icon grey parts") << "the icon in colour, the rest as it was";
}

TEST_F(CashShopGoodsIconTest, TheIconTakesTheGoodsCellsAndThePlayersLook) {
  struct Case {
    const char* what;
    std::vector<Item> kItems;
    int32_t iIndex;
  };
  // A male player (gender 1) of class 2, one of the classes with their own
  // look.
  SetPlayer(1, 2);
  // The offsets on base cell 5 are 2 for a look by class and 1 for female. An item of gender 3
  // takes the player's gender, here male. In the last row the first item brings the class offset
  // and the second the final gender, male: 5 + 2 = 7, where keeping the first item's gender would
  // give 8.
  const Case cases[] = {
      {"no look of its own", {{30301, 3, 0, 0, 0, {}}}, 5},
      {"by class, the item female", {{30301, 2, 0, 0, 0, {{59000, 1}}}}, 5 + 3},
      {"by class, the player's gender", {{30301, 3, 0, 0, 0, {{59000, 1}}}}, 5 + 2},
      {"by gender, the item female", {{30301, 2, 0, 0, 0, {{59001, 1}}}}, 5 + 1},
      {"by gender, the item male", {{30301, 1, 0, 0, 0, {{59001, 1}}}}, 5},
      {"both, the last gender", {{30301, 2, 0, 0, 0, {{59000, 1}}}, {30302, 1, 0, 0, 0, {{59001, 1}}}}, 5 + 2},
  };
  for (const Case& c : cases) {
    Define(c.kItems, {});
    std::vector<std::pair<int32_t, int32_t>> kItems;
    for (const Item& kItem : c.kItems) kItems.emplace_back(kItem.iItemNo, 1);
    XUI::CXUI_Wnd* pkIcon = Child(L"IMG_ICON");
    lwCashShop::DrawGoodsIcon(pkIcon, Goods(kItems), 0.5f, 70);
    EXPECT_EQ(pkIcon->UVInfo(), XUI::SUVInfo(2, 3, c.iIndex)) << c.what;
    // The 0.5 scale is stored on the window by itself and does not shrink the image size.
    EXPECT_EQ(pkIcon->ImgSize(), POINT2(140, 210)) << c.what;
    EXPECT_EQ(MB(pkIcon->ImgName()), "../Data/6_UI/goods.dds") << c.what;
    EXPECT_FLOAT_EQ(pkIcon->Scale(), 0.5f) << c.what;
    int32_t iGoodsNo = 0;
    EXPECT_TRUE(pkIcon->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo));
    EXPECT_EQ(iGoodsNo, 101) << c.what;
    EXPECT_TRUE(pkIcon->VIsVisible()) << c.what;
  }
}

TEST_F(CashShopGoodsIconTest, GoodsWithoutAPictureHideTheIcon) {
  XUI::CXUI_Wnd* pkIcon = Child(L"IMG_ICON");
  // This first draw leaves the icon visible with a picture and goods number 101, so the checks
  // below prove that drawing bare goods undoes them.
  lwCashShop::DrawGoodsIcon(pkIcon, Goods({}), 1.0f, 70);
  tagCashShopGoods kBare = Goods({});
  kBare.kIconPath.clear();
  lwCashShop::DrawGoodsIcon(pkIcon, kBare, 1.0f, 40);
  EXPECT_FALSE(pkIcon->VIsVisible());
  EXPECT_EQ(pkIcon->UVInfo(), XUI::SUVInfo(1, 1, 1));
  EXPECT_EQ(pkIcon->ImgSize(), POINT2(40, 40));
  EXPECT_EQ(MB(pkIcon->ImgName()), "");
  int32_t iGoodsNo = 0;
  EXPECT_FALSE(pkIcon->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo));
}

TEST_F(CashShopGoodsIconTest, TheGoldMarkShowsForAGoldItemAnywhereInTheGoods) {
  // Ability 5019 with 34 marks a gold item and 33 does not. The gold item stands second, so the
  // search cannot stop at the first; the later call, with an undefined item in its place, must
  // take the mark down again.
  Define({{30301, 3, 0, 0, 0, {{5019, 33}}}, {30302, 3, 0, 0, 0, {{5019, 34}}}}, {});
  lwCashShop::DrawGoodsIconAndGold(cell, Goods({{30301, 1}, {30302, 1}}), 1.0f, 70);
  EXPECT_TRUE(Child(L"IMG_GOLD")->VIsVisible());
  EXPECT_TRUE(Child(L"IMG_ICON")->VIsVisible());
  lwCashShop::DrawGoodsIconAndGold(cell, Goods({{30301, 1}, {39999, 1}}), 1.0f, 70);
  EXPECT_FALSE(Child(L"IMG_GOLD")->VIsVisible());
}

TEST_F(CashShopGoodsIconTest, EachMarkShowsItsOwnImage) {
  // SetGoodsMark gets the image's file name from this script function, so it has to exist before
  // the loop.
  boxes.RunScript("function CashShopItemMarkFileName(m) return '../Data/6_UI/mark' .. m .. '.dds' end");
  struct Case {
    uint8_t byMark;
    const char* shown;
    int32_t iMarkCell;
  };
  // Marks 3 and 6 share IMG_MARK and differ only in the cell of its four-wide strip, 1 against 4.
  const Case cases[] = {{0, "", 1},        {1, "IMG_NEW ", 1},  {2, "IMG_COOL ", 1},  {3, "IMG_MARK ", 1},
                        {6, "IMG_MARK ", 4}, {7, "IMG_MARK2 ", 1}, {8, "", 1}};
  for (const Case& c : cases) {
    // Clearing hides the mark of the row before. The strip's cell is put back by hand, so the 4
    // set for mark 6 does not carry over to marks 7 and 8.
    lwCashShop::ClearGoodsElement(cell);
    Child(L"IMG_MARK")->SetUVInfo(XUI::SUVInfo(4, 1, 1));
    tagCashShopGoods kGoods = Goods({});
    kGoods.byMark = c.byMark;
    lwCashShop::SetGoodsMark(cell, kGoods);
    std::string shown;
    for (const wchar_t* pcId : {L"IMG_NEW", L"IMG_COOL", L"IMG_MARK", L"IMG_MARK2"}) {
      if (Child(pcId)->VIsVisible()) shown += MB(pcId) + " ";
    }
    EXPECT_EQ(shown, c.shown) << int(c.byMark);
    EXPECT_EQ(Child(L"IMG_MARK")->UVInfo(), XUI::SUVInfo(4, 1, c.iMarkCell)) << int(c.byMark);
  }
  // The row for mark 8 cleared the cell after mark 7 was drawn, so this also shows that clearing
  // hides a mark but keeps its image name.
  EXPECT_EQ(MB(Child(L"IMG_MARK2")->ImgName()), "../Data/6_UI/mark7.dds");
}

}  // namespace
