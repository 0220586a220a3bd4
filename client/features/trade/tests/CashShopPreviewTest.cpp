#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/trade/ICashShopPreview.h"
#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/QdCostumeMixMgr.h"
#include "client/features/trade/QdGachaPages.h"
#include "client/features/trade/QdGachaPreview.h"
#include "client/features/trade/lwCSGacha.h"
#include "client/features/trade/lwCostumeMix.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/features/trade/tagCashShopPreviewEntry.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CashShopRecords.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

// The BUILD element repeats FRM_ICON in 7 columns and 2 rows, giving the 14 windows FRM_ICON0 to
// FRM_ICON13. Icon() and the loop in IconItems() depend on that naming and number, so change them
// together. SFRM_SHADOW and FRM_UIMODEL_OBJECT are siblings because the shop shows one or the
// other.
constexpr const char* kShopLayout = R"(<XUI>
  <FORM ID="FRM_CASH_SHOP" W="600" H="400">
    <FORM ID="FRM_GOODS_ELE" W="100" H="20"/>
    <FORM ID="SFRM_INFO" W="300" H="300">
      <FORM ID="SFRM_BODY_BG" W="200" H="200">
        <FORM ID="SFRM_SHADOW" W="100" H="100">
          <IMG ID="FRM_ICON" W="40" H="40"/>
          <BUILD ID="BLD_ICON" TARGET_ID="FRM_ICON" X_COUNT="7" Y_COUNT="2" X_GAB="42" Y_GAB="42"/>
        </FORM>
        <FORM ID="FRM_UIMODEL_OBJECT" W="100" H="100"/>
      </FORM>
    </FORM>
  </FORM>
</XUI>)";

// Goods 201 is a helmet (item 30501), 202 a table (30502, furniture type
// 1024), 203 sells nothing; item 30503 of goods 204 has no definition.
CONT_CASHSHOP_TABLE2 Catalogue() {
  CONT_CASHSHOP_TABLE2 table;
  const std::pair<int32_t, std::vector<int32_t>> goods[] = {{201, {30501}}, {202, {30502}}, {203, {}}, {204, {30503}}};
  for (const auto& [goodsNo, items] : goods) {
    SCashShopRecord2 record;
    record.iValue1 = goodsNo;
    // One 64-bit value carries the item number in its low 32 bits and 1 in its high 32 bits. The
    // cast to uint32_t keeps a sign extension out of the high half.
    for (int32_t item : items) record.kValues.push_back(static_cast<uint32_t>(item) | (uint64_t{1} << 32));
    // Two periods per goods, so that a test expecting "with 1 article" proves that a single
    // article was picked and not the whole list.
    for (uint8_t period : {uint8_t{7}, uint8_t{30}}) {
      std::array<uint8_t, 28> block{};
      block[0] = period;
      record.kBlocks.kBlocks[{1, period, 0, 0, 0}] = block;
    }
    table[goodsNo] = record;
  }
  return table;
}

// The fitting room's calls, and the worn list it answers with.
class RecordingPreview : public ICashShopPreview {
 public:
  void SetPreviewNames(const std::string& view, const std::string& actor) override { log += "names " + view + "/" + actor + ";"; }
  void SavePreviewBaseEquip() override { log += "base;"; }
  // Hands back the prepared worn list whatever the goods are, and logs the number of articles
  // received. Setting changes to false makes the call report that nothing changed even though the
  // list is filled.
  bool AddPreviewGoods(const tagCashShopGoods& goods, std::vector<tagCashShopPreviewEntry>& out) override {
    log += "add " + std::to_string(goods.iGoodsNo) + " with " + std::to_string(goods.kArticles.size()) + " article;";
    out = worn;
    return changes;
  }
  bool RemovePreviewGoods(int32_t goodsNo, std::vector<tagCashShopPreviewEntry>& out) override {
    log += "remove " + std::to_string(goodsNo) + ";";
    out = worn;
    return true;
  }
  void ClearPreviewGoods() override { log += "clear;"; }
  void GetPreviewGoods(std::vector<tagCashShopGoods>&) const override {}
  void SetPreviewArticle(int32_t, const tagCashShopArticle&) override {}
  // Answers 1 for whatever item it is given, so a refusal in the gacha tests comes from the checks
  // made before this call and not from here.
  int32_t PutOnPreviewItem(int32_t itemNo) override {
    log += "wear " + std::to_string(itemNo) + ";";
    return 1;
  }
  void TakeOffPreviewItem(int32_t itemNo) override { log += "off " + std::to_string(itemNo) + ";"; }
  // Reports failure on purpose: the furniture test then covers the path where the object view
  // could not load its model.
  bool LoadPreviewObject(const tagCashShopGoods& goods) override {
    log += "object " + std::to_string(goods.iGoodsNo) + ";";
    return false;
  }
  NiAVObject* GetPreviewObject(int32_t&) override { return nullptr; }
  void ClearPreviewObject() override { log += "clear object;"; }

  std::string log;
  std::vector<tagCashShopPreviewEntry> worn;
  bool changes = true;
};

// Builds an entry from the three fields that icon placement and removal use; costume flag, time
// unit and period stay at their defaults.
tagCashShopPreviewEntry Worn(int32_t itemNo, int32_t goodsNo, int32_t equipPos) {
  tagCashShopPreviewEntry entry;
  entry.iItemNo = itemNo;
  entry.iGoodsNo = goodsNo;
  entry.iEquipPos = equipPos;
  return entry;
}

// What the icon images are asked to draw and the tooltips asked for.
class IconServices : public markettest::WarningRecorder {
 public:
  // Knows item 30501 alone, with an image 2 cells wide and 1 high. Another item gets false and
  // leaves the outputs untouched, which lets a test draw an icon that has no image.
  bool ItemIconImage(int32_t itemNo, XUI::ResourceHandle& image, XUI::SUVInfo& cells) override {
    if (itemNo != 30501) return false;
    image = 77;
    cells.U = 2;
    cells.V = 1;
    cells.Index = 1;
    return true;
  }
  void ShowItemNoToolTip(int32_t itemNo, const POINT2&) override { tips.push_back(itemNo); }
  // Adds to both lists, whereas the untimed variant adds to tips alone. Equal lengths of tips and
  // periods therefore show that the timed call was used throughout.
  void ShowTimedItemNoToolTip(int32_t itemNo, const POINT2&, int32_t unit, int32_t period) override {
    tips.push_back(itemNo);
    periods.push_back(std::to_string(unit) + "/" + std::to_string(period));
  }
  std::vector<int32_t> tips;
  std::vector<std::string> periods;
};

// Opens the shop window, installs two item definitions and the catalogue, and connects the
// recorder. Tests then act through lwCashShop and read the outcome from preview.log and the icon
// row.
class CashShopPreviewTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kShopLayout));
    SetUIScriptServices(&icons);
    shop = manager->Activate(L"FRM_CASH_SHOP", false, L"");
    ASSERT_NE(shop, nullptr);
    // The nested lookups follow the layout's tree; a form moved in kShopLayout must be moved here
    // as well.
    shadow = shop->GetControl(L"SFRM_INFO")->GetControl(L"SFRM_BODY_BG")->GetControl(L"SFRM_SHADOW");
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    for (const auto& [itemNo, type] : {std::pair<int32_t, int32_t>{30501, 2}, {30502, 1024}}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      // The definition refers to its ability row by number, and the ability table below uses the
      // item number as key, so the two must agree.
      row.abilRows[0] = itemNo;
      row.m12 = static_cast<int16_t>(type);  // the item type
      rows[tagTBL_KEY<int>(itemNo)] = row;
      abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, 1}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().Build(markettest::GuidOf("C1"), Catalogue(), {});
    QdCashShop::Instance().SetPreview(&preview);
  }
  // The recorder is a member of the fixture and dies with it, while the shop singleton lives on.
  // It is detached first so that no later step or test reaches a destroyed object.
  void TearDown() override {
    QdCashShop::Instance().SetPreview(nullptr);
    QdCashShop::Instance().Clear();
    // Empty tables replace the definitions, so that the next test does not find items it never set
    // up.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    TradeWindowTest::TearDown();
  }

  // The dynamic_cast gives null if the built control is not an image; the callers use the result
  // unchecked.
  XUI::CXUI_Image* Icon(int32_t n) {
    return dynamic_cast<XUI::CXUI_Image*>(shadow->GetControl(L"FRM_ICON" + std::to_wstring(n)));
  }
  // The item number each icon holds, "-" for none.
  std::string IconItems() {
    // Yields one token per icon from left to right, each followed by a space, which is why the
    // expected strings end in one. The entry at position 1 on icon 2, for instance, gives "- -
    // 30501 - ..." with 14 tokens.
    std::string out;
    for (int32_t n = 0; n < 14; ++n) {
      std::array<uint8_t, tagCashShopPreviewEntry::kBytes> bytes{};
      out += Icon(n)->CopyCustomDataTo(bytes.data(), bytes.size())
                 ? std::to_string(tagCashShopPreviewEntry::FromBytes(bytes).iItemNo) + " "
                 : "- ";
    }
    return out;
  }
  // There is a single goods cell, and each call overwrites its number. A handler must run before
  // the next Cell() call, as the tests do by nesting the two.
  XUI::CXUI_Wnd* Cell(int32_t goodsNo) {
    XUI::CXUI_Wnd* cell = shop->GetControl(L"FRM_GOODS_ELE");
    cell->SetCustomData(&goodsNo, sizeof goodsNo);
    return cell;
  }
  // Goes up from the shadow form to SFRM_BODY_BG, since the object view is the shadow's sibling
  // and not its child.
  bool ObjectShown() {
    return shadow->Parent()->GetControl(L"FRM_UIMODEL_OBJECT")->VIsVisible();
  }

  IconServices icons;
  RecordingPreview preview;
  XUI::CXUI_Wnd* shop = nullptr;
  XUI::CXUI_Wnd* shadow = nullptr;
};

// Item 30501, goods 201, position 7, a costume, time unit 1, period 300.
TEST(CashShopPreviewEntryTest, SixteenBytesInFieldOrder) {
  const vtest::Bytes hex = vtest::HexBytes("25 77 00 00 C9 00 00 00 07 00 00 00 01 01 2C 01");
  std::array<uint8_t, tagCashShopPreviewEntry::kBytes> bytes{};
  ASSERT_EQ(hex.size(), bytes.size());
  std::copy(hex.begin(), hex.end(), bytes.begin());
  const tagCashShopPreviewEntry entry = tagCashShopPreviewEntry::FromBytes(bytes);
  EXPECT_EQ(entry.iItemNo, 30501);
  EXPECT_EQ(entry.iGoodsNo, 201);
  EXPECT_EQ(entry.iEquipPos, 7);
  EXPECT_EQ(entry.byCostume, 1);
  EXPECT_EQ(entry.byTimeUnit, 1);
  // 300 does not fit in one byte: 2C 01 read low byte first is 0x012C, so a swapped or one-byte
  // read would fail here.
  EXPECT_EQ(entry.wPeriod, 300);
  // Writing the entry back must give the same 16 bytes (4 + 4 + 4 + 1 + 1 + 2), which leaves no
  // room for padding.
  EXPECT_EQ(entry.ToBytes(), bytes);
}

TEST_F(CashShopPreviewTest, EachPositionFillsItsIconAndALaterEntryReplaces) {
  // The item numbers 1 to 6 are mere tags; the position picks the icon. Positions 5, 20 and 13 go
  // to icons 0, 4 and 13, and items 1 and 2 both aim at icon 11, where the later one stays.
  lwCashShop::DrawPreviewEquipIcons({Worn(1, 0, 7), Worn(2, 0, 27), Worn(3, 0, 5), Worn(4, 0, 13), Worn(5, 0, 20),
                                     Worn(6, 0, 8)});
  EXPECT_EQ(IconItems(), "3 - - - 5 - - - - - - 2 - 4 ") << "7 and 27 share icon 11; 8 has none";
  lwCashShop::DrawPreviewEquipIcons({Worn(9, 0, 0)});
  EXPECT_EQ(IconItems(), "- - - 9 - - - - - - - - - - ") << "the row mirrors the last list";
  lwCashShop::ClearPreviewEquipIcon();
  EXPECT_EQ(IconItems(), "- - - - - - - - - - - - - - ");
  // Drawing does not touch the character: the two draws left nothing in the log, and clearing the
  // icons also cleared the tried goods.
  EXPECT_EQ(preview.log, "clear;");
}

TEST_F(CashShopPreviewTest, EquipmentGoesOnTheCharacterAndFurnitureToTheObjectView) {
  preview.worn = {Worn(30501, 201, 1)};
  lwCashShop::DoActionCashItem(lwUIWnd(Cell(201)));
  EXPECT_EQ(preview.log, "add 201 with 1 article;") << "the goods' first article only";
  EXPECT_EQ(IconItems(), "- - 30501 - - - - - - - - - - - ");
  EXPECT_FALSE(ObjectShown());

  preview.log.clear();
  lwCashShop::DoActionCashItem(lwUIWnd(Cell(202)));
  EXPECT_EQ(preview.log, "object 202;") << "the character is left alone; without the view nothing is cleared";
  EXPECT_TRUE(ObjectShown());
  EXPECT_FALSE(shadow->VIsVisible());

  preview.log.clear();
  // Runs right after the furniture so that the switch back is tested too: the object view must
  // hide and the shadow form must reappear.
  lwCashShop::DoActionCashItem(lwUIWnd(Cell(203)));
  EXPECT_EQ(preview.log, "add 203 with 1 article;") << "goods without items are equipment";
  EXPECT_FALSE(ObjectShown());
  EXPECT_TRUE(shadow->VIsVisible());

  preview.log.clear();
  // 204 is in the catalogue but its item has no definition, 999 is not in the catalogue, and 0
  // counts as no goods number.
  for (int32_t goodsNo : {204, 999, 0}) lwCashShop::DoActionCashItem(lwUIWnd(Cell(goodsNo)));
  lwCashShop::DoActionCashItem(lwUIWnd(nullptr));
  EXPECT_EQ(preview.log, "") << "an undefined item, unknown goods, no number or no cell preview nothing";
}

TEST_F(CashShopPreviewTest, IconsAreRedrawnOnlyWhenThePreviewChanged) {
  lwCashShop::DrawPreviewEquipIcons({Worn(5, 0, 3)});
  preview.changes = false;
  // The worn list differs from what is drawn, so a redraw despite the "unchanged" answer would
  // show up as 30501 on icon 2.
  preview.worn = {Worn(30501, 201, 1)};
  lwCashShop::DoActionCashItem(lwUIWnd(Cell(201)));
  EXPECT_EQ(IconItems(), "- - - - - 5 - - - - - - - - ");
}

TEST_F(CashShopPreviewTest, TakingOffUsesTheGoodsNumberInTheShopOnly) {
  lwCashShop::DrawPreviewEquipIcons({Worn(30501, 201, 1), Worn(7, 207, 0)});
  // This is what the recorder returns after the removal. Item 30501 vanishes from icon 2 because
  // the row is redrawn from this list.
  preview.worn = {Worn(7, 207, 0)};
  lwCashShop::OnClickUnRegPreviewItem(lwUIWnd(Icon(2)));
  EXPECT_EQ(preview.log, "remove 201;");
  EXPECT_EQ(IconItems(), "- - - 7 - - - - - - - - - - ");

  preview.log.clear();
  ASSERT_TRUE(QdCashShop::Instance().SetShopType(2));
  // Icon 3 still holds goods 207, so the silent log comes from the shop type and not from an empty
  // icon.
  lwCashShop::OnClickUnRegPreviewItem(lwUIWnd(Icon(3)));
  EXPECT_EQ(preview.log, "") << "the gacha tab's preview is its own";
}

TEST_F(CashShopPreviewTest, AnIconDrawsItsItemAndTellsItsTooltip) {
  lwCashShop::DrawPreviewEquipIcons({Worn(30501, 201, 1), Worn(30599, 202, 2)});
  lwCashShop::DrawPreviewEquipIcon(lwUIWnd(Icon(2)));
  EXPECT_EQ(Icon(2)->Width(), 80) << "two columns of 40";
  EXPECT_EQ(Icon(2)->Height(), 40);
  // No image exists for item 30599; drawing must cope with that, and the entry must stay on the
  // icon for the tooltip below.
  lwCashShop::DrawPreviewEquipIcon(lwUIWnd(Icon(1)));
  lwCashShop::CallPreviewEquipItemToolTip(lwUIWnd(Icon(2)));
  lwCashShop::CallPreviewEquipItemToolTip(lwUIWnd(Icon(1)));
  lwCashShop::CallPreviewEquipItemToolTip(lwUIWnd(Icon(0)));
  EXPECT_EQ(icons.tips, (std::vector<int32_t>{30501, 30599})) << "an icon without entry has no tooltip";
}

// A purchase answered with success takes the tried goods off; a refused one
// leaves them on.
TEST_F(CashShopPreviewTest, ABoughtPreviewIsCleared) {
  lwCashShop::DrawPreviewEquipIcons({Worn(30501, 201, 1)});
  // The two answers differ in their first byte alone: 01 is the refusal, 00 the success. The
  // refusal goes first, while there is still something on the icons to lose.
  markettest::Dispatch(16209, "01 00 00 00 00 00 00 00 02");
  EXPECT_EQ(preview.log, "");
  EXPECT_EQ(IconItems(), "- - 30501 - - - - - - - - - - - ");
  markettest::Dispatch(16209, "00 00 00 00 00 00 00 00 02");
  EXPECT_EQ(preview.log, "clear;");
  EXPECT_EQ(IconItems(), "- - - - - - - - - - - - - - ");
}

TEST_F(CashShopPreviewTest, TheScriptNamesReachThePreview) {
  {
    // The block ends the lock before the first CallScript. lwUIWnd is registered along with the
    // shop functions because the scripts receive windows as arguments.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwUIWnd::Register(guard.GetState());
    lwCashShop::RegisterWrapper(guard.GetState());
  }
  preview.worn = {Worn(30501, 201, 1)};
  CallScript("DoActionCashItem", lwUIWnd(Cell(201)));
  EXPECT_EQ(IconItems(), "- - 30501 - - - - - - - - - - - ");
  CallScript("ClearPreviewEquipIcon");
  CallScript("RotatePreviewActor", 0.5f);
  // A created actor would show as "names CashShopView/Me;" in the log, so the exact comparison
  // below also proves that none was made.
  CallScript("AddPreviewActor", "CashShopView", "Me");
  EXPECT_EQ(IconItems(), "- - - - - - - - - - - - - - ");
  EXPECT_EQ(preview.log, "add 201 with 1 article;clear;") << "without a player or view no actor is made";
}

// Gacha items for a player of gender 2 and class 2: 30601 a costume hat and
// 30602 a hat, both at position 1 (icon 2); 30603 for gender 1 only, 30604
// no equipment, 30605 for class 3 only; 30699 has no definition.
class GachaPreviewTest : public CashShopPreviewTest {
 protected:
  void SetUp() override {
    CashShopPreviewTest::SetUp();
    // Inside SetUp this local struct hides the fixture's Item() helper, so the braces in the loop
    // below build table rows and not gamble items.
    struct Item {
      int32_t itemNo;
      int16_t type;
      uint8_t gender;
      int64_t classes;
      int32_t costume;
    };
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    // Items 30603, 30604 and 30605 each differ from the wearable 30602 in one field, so a refusal
    // points to one check. Gender and classes are bit masks: 3 admits both genders, 1 shuts out
    // gender 2, and 1 << 3 shuts out class 2.
    for (const Item& item : {Item{30601, 2, 3, 1 << 2, 28}, Item{30602, 2, 3, 1 << 2, 0}, Item{30603, 2, 1, 1 << 2, 0},
                             Item{30604, 0, 3, 1 << 2, 0}, Item{30605, 2, 3, 1 << 3, 0}}) {
      tagTblDefItem row;
      row.m0[0] = item.itemNo;
      row.abilRows[0] = item.itemNo;
      row.m12 = item.type;
      row.m42 = item.gender;
      row.m45[0] = item.classes;
      rows[tagTBL_KEY<int>(item.itemNo)] = row;
      abils[tagTBL_KEY<int>(item.itemNo)] = AbilRowOf<tagTblDefItemAbil>(item.itemNo, {{5002, 0x2}, {5019, item.costume}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    local.player.SetAbil(3, 2, false, false);
    local.player.SetAbil(2, 2, false, false);
    // Each text is its own number in angle brackets, which lets a test tell from the warning which
    // message was chosen.
    for (int32_t text : {22020, 1992, 790229, 1993}) texts.SetText(text, L"<" + std::to_wstring(text) + L">");
  }
  // The managers' previews outlive the test, so they are emptied here. That comes before the base
  // TearDown, which detaches the recorder and clears the shop.
  void TearDown() override {
    QdCSGachaMgr::Instance().Preview().Clear();
    QdCostumeMixMgr::Instance().Preview().Clear();
    QdCashShop::Instance().SetShopType(0);
    CashShopPreviewTest::TearDown();
  }
  // The bundle is the rare group number that PreviewRareGroup looks for; the default 0 means no
  // group.
  static tagGambleItem Item(int32_t itemNo, int32_t bundle = 0) {
    tagGambleItem item;
    item.iItemNo = itemNo;
    item.sCount = 1;
    item.iBundle = bundle;
    return item;
  }
  std::array<uint8_t, tagCashShopPreviewEntry::kBytes> IconEntry(int32_t n) {
    std::array<uint8_t, tagCashShopPreviewEntry::kBytes> bytes{};
    Icon(n)->CopyCustomDataTo(bytes.data(), bytes.size());
    return bytes;
  }
};

TEST_F(GachaPreviewTest, AnItemThePlayerCannotWearIsRefusedWithItsReason) {
  const std::pair<int32_t, const wchar_t*> cases[] = {
      {30699, L"<22020>"}, {30603, L"<1992>"}, {30604, L"<790229>"}, {30605, L"<1993>"}};
  QdGachaPreview gacha;
  for (const auto& [itemNo, warning] : cases) {
    // Emptied per case, so the comparison demands exactly one warning for each item rather than a
    // growing list.
    icons.warnings.clear();
    EXPECT_FALSE(gacha.PreviewItem(Item(itemNo))) << itemNo;
    EXPECT_EQ(icons.warnings, std::vector<std::wstring>{warning}) << itemNo;
  }
  EXPECT_TRUE(gacha.Entries().empty());
  EXPECT_EQ(preview.log, "");
}

// The cell's 24 bytes: item 30601, count 1, weight 10, time unit 2, period
// 7, grade 1, no rare group, with the record's padding.
TEST_F(GachaPreviewTest, ACellsItemIsWornAndALaterOneAtItsPlaceReplacesIt) {
  XUI::CXUI_Wnd* cell = shop->GetControl(L"FRM_GOODS_ELE");
  const vtest::Bytes bytes =
      vtest::HexBytes("89 77 00 00 01 00 00 00 0A 00 00 00 02 00 07 00 01 00 00 00 00 00 00 00");
  cell->SetCustomData(bytes.data(), bytes.size());
  QdGachaPreview& gacha = QdCSGachaMgr::Instance().Preview();
  ASSERT_TRUE(gacha.PreviewCell(cell));
  EXPECT_EQ(preview.log, "wear 30601;");
  // The expected entry mixes three sources: item, unit 2 and period 7 come from the cell, position
  // 1 from equipping, and the costume byte from the definition, where the value 28 becomes a plain
  // 1.
  const vtest::Bytes entry = vtest::HexBytes("89 77 00 00 00 00 00 00 01 00 00 00 01 02 07 00");
  const auto shown = IconEntry(2);
  EXPECT_EQ(vtest::Bytes(shown.begin(), shown.end()), entry) << "goods number 0, a costume, the cell's period";

  preview.log.clear();
  ASSERT_TRUE(gacha.PreviewItem(Item(30602)));
  // The replaced item gets no "off" call; putting on the new one at the same position is enough,
  // and the list stays at one entry.
  EXPECT_EQ(preview.log, "wear 30602;");
  ASSERT_EQ(gacha.Entries().size(), 1u);
  EXPECT_EQ(IconItems(), "- - 30602 - - - - - - - - - - - ");

  // 23 of the 24 bytes: a record that is one byte short is rejected as a whole instead of being
  // read in part.
  cell->SetCustomData(bytes.data(), bytes.size() - 1);
  EXPECT_FALSE(gacha.PreviewCell(cell)) << "a cell without a whole record";
}

// In the gacha tabs a preview icon is taken off by its item number, and the
// rest is worn again; the shop's own preview is left alone.
TEST_F(GachaPreviewTest, TakingAnIconOffInAGachaTabUsesItsItem) {
  for (int32_t type : {2, 3}) {
    ASSERT_TRUE(QdCashShop::Instance().SetShopType(type));
    QdGachaPreview& gacha =
        type == 2 ? QdCSGachaMgr::Instance().Preview() : QdCostumeMixMgr::Instance().Preview();
    ASSERT_TRUE(gacha.PreviewItem(Item(30601)));
    // Drops the "wear" entry from putting the item on, so the log shows the removal alone. With a
    // single item there is no rest to wear again.
    preview.log.clear();
    lwCashShop::OnClickUnRegPreviewItem(lwUIWnd(Icon(2)));
    EXPECT_EQ(preview.log, "off 30601;") << type;
    EXPECT_TRUE(gacha.Entries().empty()) << type;
    EXPECT_EQ(IconItems(), "- - - - - - - - - - - - - - ") << type;
  }
}

// Rare group 5 holds 30601 and 30605 (refused for the class); group 6 only
// 30602.
TEST_F(GachaPreviewTest, ARareGroupIsWornUntilAnItemIsRefused) {
  SGachaPagesLook look;
  look.itemsPerPage = 9;
  QdGachaPages pages(look);
  pages.SetTables({{4, {Item(30601, 5), Item(30605, 5), Item(30602, 6)}}}, {});
  // The groups are looked up in the built pages, so the part has to be built before the first
  // PreviewRareGroup call.
  ASSERT_TRUE(pages.BuildPart(4));
  QdGachaPreview gacha;
  EXPECT_TRUE(gacha.PreviewRareGroup(pages, 6));
  EXPECT_EQ(IconItems(), "- - 30602 - - - - - - - - - - - ");
  preview.log.clear();
  // Traced: 30602 from group 6 comes off, 30601 goes on, then 30605 fails the class check and
  // turns the result to false. Item 30601 stays on, as the next step's "off 30601;" shows.
  EXPECT_FALSE(gacha.PreviewRareGroup(pages, 5));
  EXPECT_EQ(preview.log, "off 30602;wear 30601;") << "cleared first; the refused item is not worn";
  EXPECT_EQ(icons.warnings, std::vector<std::wstring>{L"<1993>"});
  preview.log.clear();
  EXPECT_FALSE(gacha.PreviewRareGroup(pages, 7));
  EXPECT_EQ(preview.log, "off 30601;") << "an unknown group still clears";
  EXPECT_TRUE(gacha.Entries().empty());
}

TEST_F(GachaPreviewTest, TheScriptNamesReachEachTabsPreview) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwUIWnd::Register(guard.GetState());
    lwCSGacha::RegisterWrapper(guard.GetState());
    lwCostumeMix::RegisterWrapper(guard.GetState());
  }
  XUI::CXUI_Wnd* cell = shop->GetControl(L"FRM_GOODS_ELE");
  const vtest::Bytes bytes =
      vtest::HexBytes("8A 77 00 00 01 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  cell->SetCustomData(bytes.data(), bytes.size());
  // The same cell feeds both tabs, yet each manager gets an entry of its own, which the clearing
  // of one tab below relies on.
  EXPECT_TRUE(CallScriptBool("SetCSGachaPreViewEquipItem", lwUIWnd(cell)));
  EXPECT_TRUE(CallScriptBool("CostumeMixSetPreViewEquipItem", lwUIWnd(cell)));
  EXPECT_EQ(QdCSGachaMgr::Instance().Preview().Entries().size(), 1u);
  EXPECT_EQ(QdCostumeMixMgr::Instance().Preview().Entries().size(), 1u);
  CallScript("ClearCSGachaPreViewEquipItem");
  EXPECT_TRUE(QdCSGachaMgr::Instance().Preview().Entries().empty());
  EXPECT_EQ(QdCostumeMixMgr::Instance().Preview().Entries().size(), 1u) << "each tab keeps its own";
  EXPECT_FALSE(CallScriptBool("CostumeMixEquipPreViewRareGroupItem", 5)) << "no pages built";
  EXPECT_FALSE(CallScriptBool("EquipCSGachaPreViewRareGroupItem", 5));
  CallScript("CostumeMixClearPreViewEquipItem");
  EXPECT_TRUE(QdCostumeMixMgr::Instance().Preview().Entries().empty());
}

// Item 30602 in a cell's 24 bytes, item 30601 in a preview icon's 16; a
// window without such a record asks for item 0, no window for nothing.
TEST_F(GachaPreviewTest, TheGachaTooltipsReadTheirWindowsRecord) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwUIWnd::Register(guard.GetState());
    lwCSGacha::RegisterWrapper(guard.GetState());
  }
  XUI::CXUI_Wnd* cell = shop->GetControl(L"FRM_GOODS_ELE");
  const vtest::Bytes item =
      vtest::HexBytes("8A 77 00 00 01 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  cell->SetCustomData(item.data(), item.size());
  const vtest::Bytes entry = vtest::HexBytes("89 77 00 00 00 00 00 00 01 00 00 00 01 02 07 00");
  // The entry is stored directly on icon 4, although its position 1 would be drawn on icon 2. The
  // tooltip must go by the window's bytes and not by the icon's place.
  Icon(4)->SetCustomData(entry.data(), entry.size());
  EXPECT_TRUE(CallScriptBool("CallCSGachaItemToolTip", lwUIWnd(cell)));
  EXPECT_TRUE(CallScriptBool("CallCSGachaEquipItemToolTip", lwUIWnd(Icon(4))));
  // The cell's 24 bytes are not taken for a 16-byte entry. The call still counts as handled and
  // asks for item 0 with "0/0", whereas a null window returns false and adds no tooltip.
  EXPECT_TRUE(CallScriptBool("CallCSGachaEquipItemToolTip", lwUIWnd(cell))) << "a cell is no preview entry";
  EXPECT_FALSE(CallScriptBool("CallCSGachaItemToolTip", lwUIWnd(nullptr)));
  EXPECT_EQ(icons.tips, (std::vector<int32_t>{30602, 30601, 0}));
  // The preview entry's unit 2 and period 7 go with its item.
  EXPECT_EQ(icons.periods, (std::vector<std::string>{"0/0", "2/7", "0/0"}));
  // A cell's own unit and period: unit 1, period 30.
  const vtest::Bytes timed =
      vtest::HexBytes("8A 77 00 00 01 00 00 00 0A 00 00 00 01 00 1E 00 00 00 00 00 00 00 00 00");
  cell->SetCustomData(timed.data(), timed.size());
  EXPECT_TRUE(CallScriptBool("CallCSGachaItemToolTip", lwUIWnd(cell)));
  // Looks at the last request because the three earlier ones are still in the list; 1E 00 in the
  // record is the period 30.
  EXPECT_EQ(icons.periods.back(), "1/30");
}

}  // namespace
