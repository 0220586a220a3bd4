/*
 * Checks the tooltips that MakeBuyValueStr opens over a cash shop's goods, in a shop cell and in a
 * gift cell. Slot builds the hovered window as the shop would leave it, with the offer's index on
 * the goods icon and the period choice as raw bytes on a neighbouring control. The function reads
 * both back, asks FakeCashShop for the offer and the single prices, and fills a form whose text,
 * slots and size the tests compare. Item names and icons come from the definition hub and
 * IconServices, which the fixture sets up and takes down around each test. A test that hovers more
 * than once closes the open form in between.
 */
#include "client/features/tooltips/CashShopToolTip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>
#include <string>
#include <tuple>
#include <vector>

#include "base/memory/TSingleton.h"
#include "engine/system/NiMessageBox.h"
#include "client/features/tooltips/ICashShopOffers.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kShopBlade = 70;  // name "Sword"
constexpr int32_t kShopRapier = 71;   // name "Épée 漢"
// Has neither a definition nor an icon row. In a package it therefore writes no line and takes no
// slot, though a price set for it still enters the sum.
constexpr int32_t kShopUnknown = 72;

class FakeCashShop : public ICashShopOffers {
 public:
  bool GetItemInfo(int32_t index, SCashShopItemInfo& out) const override {
    const auto found = offers.find(index);
    if (found == offers.end()) return false;
    out = found->second;
    return true;
  }
  uint32_t GetSingleItemPrice(int32_t itemNo, uint8_t priceType, int32_t period, bool discount) const override {
    // A price is found only when item, price type, period and discount flag all match the key. The
    // 0 for a missing key is what makes an item count as not sold alone.
    const auto found = singles.find({itemNo, priceType, period, discount});
    return found != singles.end() ? found->second : 0;
  }
  int32_t GetShopType() const override { return shopType; }

  std::map<int32_t, SCashShopItemInfo> offers;
  std::map<std::tuple<int32_t, uint8_t, int32_t, bool>, uint32_t> singles;
  // Picks the unit behind a price: 0 gives text 403062 and 1 gives text 1819. The test with 2
  // expects no unit and a message box.
  int32_t shopType = 0;
};

// Icons of every item in cell 5; the icon rows: the blade's sheet loads,
// the rapier's does not, the unknown item has none.
class IconServices : public TooltipTestPlayer {
 public:
  bool ItemIconImage(int32_t, XUI::ResourceHandle& image, XUI::SUVInfo& cells) override {
    image = 0;
    cells.Index = 5;
    return true;
  }
  bool ItemIconRow(int32_t itemNo, std::wstring& path, XUI::SUVInfo& cells) override {
    if (itemNo == kShopBlade) {
      path = L"icons/blade.dds";
      // The blade's cell 5 and the rapier's cell 3 differ so that a test can tell from the index
      // alone which item filled a slot.
      cells = XUI::SUVInfo(8, 8, 5);
      return true;
    }
    if (itemNo == kShopRapier) {
      path = L"missing.dds";
      cells = XUI::SUVInfo(8, 8, 3);
      return true;
    }
    return false;
  }
};

// The period choice: period 30, price 100, discount price 80, the discount
// flag at byte 24 and the price type 2 at byte 27.
std::vector<uint8_t> PeriodChoiceBytes(uint8_t discount) {
  // The numbers are little-endian 32-bit values: 0x1E is 30, 0x64 is 100 and 0x50 is 80. The price
  // type is the last of the 28 bytes, so dropping a single byte from the end already makes the
  // choice incomplete.
  return {0x1E, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, discount, 0x00, 0x00, 0x02};
}

class CashShopToolTipTest : public TooltipFormsTest {
 protected:
  CashShopToolTipTest()
      : texts_({40002, 40011, 50413, 1892, 40051, 1896, 1893, 403062, 1819, 89999, 5201, 5202, 40021, 40020, 30001,
                30002}) {
    // The item definitions below refer to their names by number, 500 for "Sword" and 501 for "Épée
    // 漢"; the expected texts contain the names themselves.
    EXPECT_TRUE(LoadTooltipDefStrings());
    items_.Add(kShopBlade, 500);
    items_.Add(kShopRapier, 501);
    items_.BuildInto(Hub().GetItemDefMgr());
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  // The services pointer refers to a member of this fixture, and the hub and the table manager are
  // singletons. Both have to be cleared here, or the next test would start with a dangling pointer
  // and old rows.
  ~CashShopToolTipTest() override {
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  void SetUp() override {
    TooltipFormsTest::SetUp();
    // Parsed here and not in the constructor because a fatal ASSERT returns from its function,
    // which a constructor does not allow. BUILD makes two slots, FRM_ITEM_SLOT0 and
    // FRM_ITEM_SLOT1, one above the other. The shop cell keeps FRM_DAY beside the goods icon,
    // while the gift cell keeps its check buttons inside it.
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
  <TOOL_TIP ID="TOOLTIP_PACKAGEITEM" W="230" H="30" FONT="TenPixels">
    <FORM ID="FRM_ITEM_SLOT" X="7" W="40" H="40" IMG="icons.dds" U="8" V="8" UV_INDEX="1"/>
    <BUILD ID="BLD_ITEM_SLOT" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="1" Y_COUNT="2" X_GAB="0" Y_GAB="40"/>
  </TOOL_TIP>
  <FORM ID="FRM_CASH_CELL" W="200" H="100">
    <FORM ID="FRM_DAY" W="10" H="10"/>
    <FORM ID="ICN_GOODS" W="40" H="40"/>
  </FORM>
  <FORM ID="FRM_GIFT_CELL" W="200" H="100">
    <FORM ID="ICN_GOODS" W="40" H="40">
      <CHECK_BUTTON ID="FRM_DAY0" W="10" H="10"/>
      <CHECK_BUTTON ID="FRM_DAY1" W="10" H="10"/>
    </FORM>
  </FORM>
</XUI>)"));
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // The goods icon of a shop cell (the period choice in the cell) or of a
  // gift cell (the choice its second check button keeps).
  static XUI::CXUI_Wnd* Slot(const wchar_t* cell, int32_t index, uint8_t discount) {
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(cell, false, L"");
    if (window == nullptr) return nullptr;
    XUI::CXUI_Wnd* slot = window->GetControl(L"ICN_GOODS");
    slot->SetCustomData(&index, sizeof index);
    const std::vector<uint8_t> choice = PeriodChoiceBytes(discount);
    // Only the shop cell has this control. For a gift cell the lookup gives null and the step is
    // skipped.
    if (XUI::CXUI_Wnd* day = window->GetControl(L"FRM_DAY")) day->SetCustomData(choice.data(), choice.size());
    // Only the gift cell has this button; for a shop cell the cast of a null pointer gives null.
    // The choice goes on the second button and that one is checked, so a reader that took the
    // first button would find no period.
    if (auto* second = dynamic_cast<XUI::CXUI_CheckButton*>(slot->GetControl(L"FRM_DAY1"))) {
      second->SetCustomData(choice.data(), choice.size());
      second->SetCheckState(true);
    }
    return slot;
  }
  static XUI::CXUI_Wnd* Package() { return FindShownToolTip(L"TOOLTIP_PACKAGEITEM"); }
  // Looks into the open package form without checking for it, so call it only after Package() is
  // known to be non-null.
  static bool SlotShown(int index) {
    XUI::CXUI_Wnd* slot = Package()->GetControl(L"FRM_ITEM_SLOT" + std::to_wstring(index));
    return slot != nullptr && slot->VVisibleFlag();
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  SkilledPlayer player_;
  IconServices services_;
  FakeCashShop shop_;
};

const std::wstring kOfferHead = L"tt40002Packtt40011\n\n";
const std::wstring kOfferDescription = L"\ntt1892tt40051\nDesc\n";

TEST_F(CashShopToolTipTest, ASingleItemShowsItsCountDescriptionAndThePriceOfThePeriod) {
  struct Case {
    uint8_t discount;
    const wchar_t* price;
  };
  // The discount flag in the choice decides between its two prices: 0 shows 100 and 1 shows 80.
  // Everything else in the text stays the same.
  for (const Case& c : {Case{0, L"100"}, Case{1, L"80"}}) {
    SCOPED_TRACE(c.discount);
    shop_.offers[7] = SCashShopItemInfo{L"Pack", L"Desc", 0, {{kShopBlade, 5}}};
    MakeBuyValueStr(Slot(L"FRM_CASH_CELL", 7, c.discount), POINT3INT(40, 50, 0), shop_);
    ASSERT_NE(Package(), nullptr);
    EXPECT_EQ(Package()->Text(), kOfferHead + L"Sword x 5tt50413\n" + kOfferDescription + L"\ntt1893tt40051\n" + c.price +
                                     L" tt403062\n");
    EXPECT_EQ(Package()->Location().x, 40);
    EXPECT_EQ(Package()->Location().y, 50);
    EXPECT_FALSE(SlotShown(0)) << "a single item fills no slot";
    EXPECT_FALSE(SlotShown(1));
    // Closes the form and runs a display pass, so that the next round checks a newly opened form
    // and not this one.
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
}

// The message boxes shown, as caption and text.
std::vector<std::pair<std::string, std::string>>& ShownBoxes() {
  // The hook is a plain function pointer and carries no object, so the record lives in a static
  // that outlasts the test. A test that uses it has to clear it first.
  static std::vector<std::pair<std::string, std::string>> boxes;
  return boxes;
}

int RecordBox(const char* text, const char* caption, unsigned int) {
  // The hook receives the text before the caption; the record holds them the other way round.
  ShownBoxes().emplace_back(caption, text);
  return 1;
}

// Each hover over an offer of a shop of unknown type shows the box; the
// price line then has no unit.
TEST_F(CashShopToolTipTest, AnUnknownShopTypeShowsABoxOnEveryHover) {
  shop_.offers[7] = SCashShopItemInfo{L"Pack", L"Desc", 0, {{kShopBlade, 5}}};
  shop_.shopType = 2;
  const NiMessageBoxFunction previous = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&RecordBox);
  ShownBoxes().clear();
  for (size_t hover = 1; hover <= 2; ++hover) {
    MakeBuyValueStr(Slot(L"FRM_CASH_CELL", 7, 0), POINT3INT(40, 50, 0), shop_);
    ASSERT_NE(Package(), nullptr);
    EXPECT_EQ(Package()->Text(), kOfferHead + L"Sword x 5tt50413\n" + kOfferDescription + L"\ntt1893tt40051\n100 \n");
    // Exactly one box more per hover: one after the first call and two after the second, so the
    // warning is not held back once it has been shown.
    ASSERT_EQ(ShownBoxes().size(), hover);
    EXPECT_EQ(ShownBoxes().back(), std::make_pair(std::string("lwCashShop::MakeBuyValueStr"),
                                                  std::string("Unknown shop type")));
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  NiSetMessageBoxHook(previous);
}

TEST_F(CashShopToolTipTest, APricedPackageListsEachItemsPriceAndTheSumOrNoneWhenOneIsNotSoldAlone) {
  // The unknown item stands in the middle to show that its gap closes: the rapier takes the second
  // slot, right after the blade. Its price still counts, so the sum reads 30 + 5 + 40 = 75 beside
  // the package's own price of 100.
  shop_.offers[8] = SCashShopItemInfo{L"Pack", L"Desc", 3, {{kShopBlade, 1}, {kShopUnknown, 3}, {kShopRapier, 2}}};
  shop_.singles[{kShopBlade, 2, 30, false}] = 30;
  shop_.singles[{kShopUnknown, 2, 30, false}] = 5;
  shop_.singles[{kShopRapier, 2, 30, false}] = 40;
  MakeBuyValueStr(Slot(L"FRM_CASH_CELL", 8, 0), POINT3INT(0, 0, 0), shop_);
  ASSERT_NE(Package(), nullptr);
  EXPECT_EQ(Package()->Text(), kOfferHead + L"        Sword x 1tt50413\ntt89999        30 tt403062tt40021\n\n" +
                                   L"        Épée 漢 x 2tt50413\ntt89999        40 tt403062tt40021\n\n" + kOfferDescription +
                                   L"\ntt1893tt40051\ntt89999tt5201 75 tt403062tt40021\ntt5202 100 tt403062\n");
  EXPECT_TRUE(SlotShown(0));
  EXPECT_TRUE(SlotShown(1));
  EXPECT_EQ(Package()->GetControl(L"FRM_ITEM_SLOT0")->UVInfo().Index, 5);
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();

  // With this entry gone the fake answers 0 for the rapier. One such item is enough to drop the
  // price of every item and the sum, leaving blank lines in their place and the package price
  // alone.
  shop_.singles.erase({kShopRapier, 2, 30, false});
  MakeBuyValueStr(Slot(L"FRM_CASH_CELL", 8, 0), POINT3INT(0, 0, 0), shop_);
  ASSERT_NE(Package(), nullptr);
  EXPECT_EQ(Package()->Text(), kOfferHead + L"        Sword x 1tt50413\n\n\n        Épée 漢 x 2tt50413\n\n\n" + kOfferDescription +
                                   L"\ntt1893tt40051\n 100 tt403062\n");
}

// Each item with an icon row takes the next slot, its sheet named and its
// cell set, whether the sheet loads or not; an item without a row takes
// none.
TEST_F(CashShopToolTipTest, EveryItemWithAnIconRowTakesTheNextSlotPictureOrNot) {
  // The item without an icon row comes first, so a slot counted by place in the offer would show:
  // the rapier has to land in slot 0 and the blade in slot 1.
  shop_.offers[8] = SCashShopItemInfo{L"Pack", L"Desc", 3, {{kShopUnknown, 3}, {kShopRapier, 2}, {kShopBlade, 1}}};
  MakeBuyValueStr(Slot(L"FRM_CASH_CELL", 8, 0), POINT3INT(0, 0, 0), shop_);
  ASSERT_NE(Package(), nullptr);
  struct Case {
    int32_t slot;
    const wchar_t* sheet;
    int32_t cell;
    bool picture;
  };
  for (const Case& c : {Case{0, L"missing.dds", 3, false}, Case{1, L"icons/blade.dds", 5, true}}) {
    SCOPED_TRACE(c.slot);
    XUI::CXUI_Wnd* slot = Package()->GetControl(L"FRM_ITEM_SLOT" + std::to_wstring(c.slot));
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->VVisibleFlag());
    EXPECT_EQ(slot->ImgName(), c.sheet);
    EXPECT_EQ(slot->UVInfo().Index, c.cell);
    // The sheet's name and cell are set in both cases; only the loaded image tells them apart, and
    // it is 0 for the sheet that cannot be loaded.
    EXPECT_EQ(slot->Image() != 0, c.picture);
  }
}

TEST_F(CashShopToolTipTest, APeriodChoiceCutShortShowsNoPrice) {
  shop_.offers[8] = SCashShopItemInfo{L"Pack", L"Desc", 3, {{kShopBlade, 1}, {kShopRapier, 2}}};
  // Both items have single prices, so their absence from the text can come only from the shortened
  // choice.
  shop_.singles[{kShopBlade, 2, 30, false}] = 30;
  shop_.singles[{kShopRapier, 2, 30, false}] = 40;
  XUI::CXUI_Wnd* slot = Slot(L"FRM_CASH_CELL", 8, 0);
  std::vector<uint8_t> cut = PeriodChoiceBytes(0);
  cut.pop_back();
  // Replaces the full choice that Slot has stored with one of 27 bytes. The whole price section,
  // heading included, then disappears and the description ends the text.
  slot->Parent()->GetControl(L"FRM_DAY")->SetCustomData(cut.data(), cut.size());
  MakeBuyValueStr(slot, POINT3INT(0, 0, 0), shop_);
  ASSERT_NE(Package(), nullptr);
  EXPECT_EQ(Package()->Text(), kOfferHead + L"        Sword x 1tt50413\n\n\n        Épée 漢 x 2tt50413\n\n\n" +
                                   kOfferDescription);
}

TEST_F(CashShopToolTipTest, TheWidestLineWidensTheForm) {
  shop_.offers[9] = SCashShopItemInfo{std::wstring(30, L'N'), L"Desc", 0, {{kShopBlade, 1}}};
  MakeBuyValueStr(Slot(L"FRM_CASH_CELL", 9, 0), POINT3INT(0, 0, 0), shop_);
  ASSERT_NE(Package(), nullptr);
  // tt40002 and 30 letters at ten pixels, and the margin.
  EXPECT_EQ(Package()->Width(), 370 + 25);
}

TEST_F(CashShopToolTipTest, NoTooltipWithoutAnOfferOfTheSlotsIndex) {
  shop_.offers[7] = SCashShopItemInfo{L"Pack", L"Desc", 0, {{kShopBlade, 1}}};
  // Offer 7 is the only one. -7 shows that the sign is not dropped, and 6 that a neighbouring
  // index is not taken instead.
  for (int32_t index : {0, -7, 6}) {
    SCOPED_TRACE(index);
    MakeBuyValueStr(Slot(L"FRM_CASH_CELL", index, 0), POINT3INT(0, 0, 0), shop_);
    EXPECT_EQ(Package(), nullptr);
    MakeBuyValueStr(Slot(L"FRM_GIFT_CELL", index, 0), POINT3INT(0, 0, 0), 4, 9, shop_);
    EXPECT_EQ(FindShownToolTip(L"TOOLTIP2"), nullptr);
  }
}

TEST_F(CashShopToolTipTest, AGiftOfKindFourShowsItsOwnCountForEveryItem) {
  shop_.offers[7] = SCashShopItemInfo{L"Pack", L"Desc", 0, {{kShopBlade, 1}, {kShopRapier, 2}}};
  shop_.shopType = 1;
  struct Case {
    uint8_t kind;
    int32_t count;
    const wchar_t* counts[2];
  };
  // Only kind 4 puts the given count in place of the offer's own: 9 for both items. Kind 3 is
  // given the same 9 and still shows 1 and 2.
  for (const Case& c : {Case{4, 9, {L"9", L"9"}}, Case{3, 9, {L"1", L"2"}}, Case{0, 0, {L"1", L"2"}}}) {
    SCOPED_TRACE(c.kind);
    MakeBuyValueStr(Slot(L"FRM_GIFT_CELL", 7, 1), POINT3INT(5, 6, 0), c.kind, c.count, shop_);
    XUI::CXUI_Wnd* form = FindShownToolTip(L"TOOLTIP2");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Text(), kOfferHead + L"Sword x " + c.counts[0] + L"tt50413\nÉpée 漢 x " + c.counts[1] + L"tt50413\n" +
                                kOfferDescription + L"\ntt1893tt40051\n80 tt1819\n");
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
}

TEST_F(CashShopToolTipTest, OfTwoEquipmentsClassesOnlyTheTextThatSortsFirstShows) {
  items_.Add(kShopBlade, 500, 2, {{5002, 0x40}});
  items_.Add(kShopRapier, 501, 2, {{5002, 0x40}});
  // The bit's position is the class: 0x2 is bit 1 and 0x4 is bit 2, which lead to texts 30001 and
  // 30002.
  items_.rows[tagTBL_KEY<int>(kShopBlade)].m45[0] = 0x2;  // class 1
  items_.rows[tagTBL_KEY<int>(kShopRapier)].m45[0] = 0x4;  // class 2
  // The constructor has already built the definitions from the plain rows, so they are cleared and
  // built again for the changed rows to count.
  Hub().GetItemDefMgr().Clear();
  items_.BuildInto(Hub().GetItemDefMgr());
  player_.SetAbil(2, 1);
  // The rapier stands first, so its text 30002 would show if the offer's order decided. Text 30001
  // shows instead because it sorts first.
  shop_.offers[7] = SCashShopItemInfo{L"Pack", L"Desc", 0, {{kShopRapier, 1}, {kShopBlade, 1}}};
  MakeBuyValueStr(Slot(L"FRM_CASH_CELL", 7, 0), POINT3INT(0, 0, 0), shop_);
  ASSERT_NE(Package(), nullptr);
  const std::wstring text = Package()->Text();
  EXPECT_THAT(text, ::testing::HasSubstr(kOfferDescription + L"\ntt1896tt40051\ntt30001\n"));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr(L"tt30002")));
}

}  // namespace
