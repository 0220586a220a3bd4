/*
 * Tests the tooltip that opens for a hovered item together with a second one for the item worn in
 * the same slot. The fixture defines shields and charms for slot 4 and gives the player the class
 * and gender they ask for; a test then wears one item and hovers another. Texts are read from the
 * forms TOOLTIP2 and ToolTip_Equip, the second of which must stay closed when nothing is to be
 * compared. CompareWithEquipped is a global flag that is on only while texts are built, so tests
 * check that it is off again afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ItemToolTipCompare.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/ToolTipSource.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr int32_t kWornShield = 60;
constexpr int32_t kNewShield = 61;
constexpr int32_t kToolShield = 62;
constexpr int32_t kCashShield = 63;
constexpr int32_t kWomensShield = 64;
constexpr int32_t kWornCharm = 65;
constexpr int32_t kNewCharm = 66;
// Positions are a bit mask, and 0x10 is bit 4, which matches the slot that Wear fills.
constexpr int32_t kShieldPosition = 0x10;  // slot 4
constexpr int32_t kClass = 1;
constexpr int32_t kGender = 1;

// The marks show the difference to the worn shield: 50 against 36 is 14 higher with tt89999 and
// tt5000, and 0 against 12 is 12 lower with tt89998 and tt5001.
const wchar_t kUpperLines[] =
    L"tt5050 tt5041:  50tt40011tt89999 (tt5000 14)tt40011\n"
    L"{C=tt4101/}tt5050 tt5042:  0tt40011tt89998 (tt5001 12)tt40011\n";
const wchar_t kPlainLines[] = L"tt5050 tt5041:  50tt40011\n{C=tt4101/}tt5050 tt5042:  0tt40011\n";
// The worn shield's 36 comes from its abilities 7091 = 30 and 7092 = 2000, a rise of one fifth: 30
// + 6 = 36. The 12 is ability 7101 as it stands.
const wchar_t kWornLines[] = L"tt5050 tt5041:  36tt40011\n{C=tt4101/}tt5050 tt5042:  12tt40011\n";

// The player (class 1, gender 1) wears a shield of 36 and 12 defence; the
// hovered shields are worn in the same slot by the same class.
class ItemToolTipCompareTest : public TooltipFormsTest {
 protected:
  ItemToolTipCompareTest()
      : texts_({40002, 40003, 40011, 4000, 261, 262, 50300, 1554, 4101, 5050, 5041, 5042, 5000, 5001, 5002, 89998,
                89999, 40060, 1548, 792021}) {
    AddShield(kWornShield, 2, {{5002, kShieldPosition}, {7091, 30}, {7092, 2000}, {7101, 12}});
    AddShield(kNewShield, 2, {{5002, kShieldPosition}, {7091, 50}});
    AddShield(kToolShield, 2, {{5002, kShieldPosition}, {7091, 50}, {12000, 1}});
    AddShield(kCashShield, 2 | 32, {{5002, kShieldPosition}, {7091, 50}});
    AddShield(kWomensShield, 2, {{5002, kShieldPosition}, {7091, 50}});
    AddShield(kWornCharm, 2, {{5002, kShieldPosition}, {30011, 1250}, {30021, 800}});
    AddShield(kNewCharm, 2, {{5002, kShieldPosition}, {30011, 1250}, {30021, 500}, {30041, 7}});
    // AddShield has already written the player's gender into this row, so the other value must be
    // set after it and before BuildInto.
    items_.rows[tagTBL_KEY<int>(kWomensShield)].m42 = 2;  // the gender limit
    items_.BuildInto(Hub().GetItemDefMgr());
    player_.SetAbil(2, kClass, false, false);
    player_.SetAbil(3, kGender, false, false);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~ItemToolTipCompareTest() override {
    // A test that fails halfway could leave the flag on, and later tooltips would then be marked
    // against a worn item.
    CompareWithEquipped = false;
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
  }

  void SetUp() override {
    TooltipFormsTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so the failure has to
    // be checked here before going on.
    if (HasFatalFailure()) return;
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
  }

  void AddShield(int32_t itemNo, int16_t type, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    items_.Add(itemNo, 0, type, abils);
    // The class limit is a mask with bit n for class n, so class 1 is stored as 2.
    items_.rows[tagTBL_KEY<int>(itemNo)].m45[0] = int64_t{1} << kClass;
    items_.rows[tagTBL_KEY<int>(itemNo)].m42 = kGender;
  }

  void Wear(int32_t itemNo) {
    QdBase_Item worn = ItemOf(itemNo);
    // Slot 4 must agree with kShieldPosition, or the worn item would not be found for the hovered
    // one. Writing directly also replaces whatever the slot held before.
    ASSERT_EQ(player_.GetInven()->SetItemDirect(worn, SItemPos(7, 4)), Kt::S_OK);
  }

  static QdBase_Item ItemOf(int32_t itemNo) { return OneItemOf(itemNo); }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }
  static std::wstring OpenText(const wchar_t* id) {
    XUI::CXUI_Wnd* window = FindShownToolTip(id);
    // A closed form gives a text of its own, so tests can tell it from an open form with no text
    // and need no null check.
    return window != nullptr ? window->Text() : L"(closed)";
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

TEST_F(ItemToolTipCompareTest, TheWornItemOpensBesideWithMarksOnTheHoveredLines) {
  Wear(kWornShield);
  const QdBase_Item hovered = ItemOf(kNewShield);
  ShowItemToolTipCompare(&hovered, POINT2(10, 20), IntKey(0));
  EXPECT_FALSE(CompareWithEquipped) << "cleared once both are built";
  const std::wstring first = OpenText(L"TOOLTIP2");
  EXPECT_NE(first.find(kUpperLines), std::wstring::npos) << MB(first);
  const std::wstring second = OpenText(L"ToolTip_Equip");
  // The worn item's tooltip opens with the heading tt40060. Comparing rfind from 0 with 0 checks
  // that it stands at the very start.
  EXPECT_EQ(second.rfind(L"tt40060", 0), 0u) << MB(second);
  EXPECT_NE(second.find(kWornLines), std::wstring::npos) << "the worn item against itself: no marks\n" << MB(second);
  EXPECT_EQ(second.find(L"tt5000"), std::wstring::npos);
}

// A shop's goods: the price is the hovered item's; the worn one is not for
// sale.
TEST_F(ItemToolTipCompareTest, TheSourcesPriceGoesWithTheHoveredItemOnly) {
  Wear(kWornShield);
  ToolTipSource goods;
  goods.kind = 2;
  goods.itemNo = kNewShield;
  // The price belongs to the source and not to the item definitions, so it can be found only where
  // the source was passed on.
  goods.moneyPrice = 1234;
  ShowItemToolTipBesideWorn(ItemOf(kNewShield), POINT2(10, 20), 0, goods);
  const std::wstring price = MakeMoneyText(1234, true, true);
  // An empty price would be found in any string, which would make the first check below
  // meaningless and the second one fail.
  ASSERT_FALSE(price.empty());
  const std::wstring first = OpenText(L"TOOLTIP2");
  EXPECT_NE(first.find(price), std::wstring::npos) << MB(first);
  const std::wstring second = OpenText(L"ToolTip_Equip");
  ASSERT_NE(second, L"(closed)");
  EXPECT_EQ(second.find(price), std::wstring::npos) << MB(second);
}

// In each case one condition for comparing is broken. The hovered lines must then appear without
// marks, except for the job-skill tool, whose text does not contain these lines at all.
TEST_F(ItemToolTipCompareTest, NoSecondTooltipWhereNothingIsCompared) {
  const struct {
    const char* why;
    int32_t hovered;
    bool worn;
    int32_t playerClass;
    bool generalText;  // a job-skill tool gets the tool's text instead
  } cases[] = {
      {"an empty slot", kNewShield, false, kClass, true},
      {"a job-skill tool", kToolShield, true, kClass, false},
      {"a cash item", kCashShield, true, kClass, true},
      {"another gender", kWomensShield, true, kClass, true},
      {"class 64 has no bit", kNewShield, true, 64, true},
  };
  for (const auto& c : cases) {
    // The slot is emptied first, because the shield worn in the previous case would otherwise
    // still be there for a case that needs it empty.
    player_.GetInven()->SetItemDirect(QdBase_Item(), SItemPos(7, 4));
    if (c.worn) Wear(kWornShield);
    player_.SetAbil(2, c.playerClass, false, false);
    const QdBase_Item hovered = ItemOf(c.hovered);
    ShowItemToolTipCompare(&hovered, POINT2(10, 20), IntKey(0));
    EXPECT_FALSE(CompareWithEquipped) << c.why;
    const std::wstring first = OpenText(L"TOOLTIP2");
    EXPECT_EQ(first.find(kPlainLines) != std::wstring::npos, c.generalText) << c.why << "\n" << MB(first);
    EXPECT_EQ(OpenText(L"ToolTip_Equip"), L"(closed)") << c.why;
    // Both tooltips and the cursor window are closed and the manager runs one display pass, so the
    // next case starts with a fresh cursor window and no old tooltip.
    Windows().CloseAll();
    Windows().VDisplay();
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
  }
}

TEST_F(ItemToolTipCompareTest, TheSecondTooltipStandsRightOfTheFirst) {
  Wear(kWornShield);
  ASSERT_NE(Windows().FindOpen(L"Cursor"), nullptr);
  // The cursor window is drawn at the mouse; its own place stays at 0, 0.
  const POINT3INT savedMouse = XUI::Globals().mousePos;
  XUI::Globals().mousePos = POINT3INT(5, 7, 0);
  const QdBase_Item hovered = ItemOf(kNewShield);
  ShowItemToolTipCompare(&hovered, POINT2(10, 20), IntKey(0));
  // The mouse position is global. It is put back before the assertions, since a fatal one would
  // leave the test and skip this line.
  XUI::Globals().mousePos = savedMouse;
  XUI::CXUI_Wnd* first = FindShownToolTip(L"TOOLTIP2");
  XUI::CXUI_Wnd* second = FindShownToolTip(L"ToolTip_Equip");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The first tooltip starts 32 to the right of the mouse, so the second starts at 5 + 32 plus the
  // first one's width, and both share the height 7 + 32. The point passed in, 10 and 20, does not
  // enter into it.
  EXPECT_EQ(second->Location().x, 5 + 32 + first->Width());
  EXPECT_EQ(second->Location().y, 7 + 32);
}

// A trade's or a viewed character's item: its own tooltip marked against
// the worn one, which opens beside it whenever the player could wear the
// item, whatever kind of item it is.
TEST_F(ItemToolTipCompareTest, BesideTheWornItemTheHoveredOneIsMarked) {
  Wear(kWornShield);
  // The tool and the cash item open no second tooltip through ShowItemToolTipCompare, but they do
  // here, where only the ability to wear the item counts.
  for (const int32_t itemNo : {kNewShield, kToolShield, kCashShield}) {
    ShowItemToolTipBesideWorn(ItemOf(itemNo), POINT2(10, 20), 1);
    EXPECT_FALSE(CompareWithEquipped) << itemNo;
    const std::wstring second = OpenText(L"ToolTip_Equip");
    EXPECT_EQ(second.rfind(L"tt40060", 0), 0u) << itemNo << "\n" << MB(second);
    EXPECT_NE(second.find(kWornLines), std::wstring::npos) << itemNo << "\n" << MB(second);
    Windows().CloseAll();
    Windows().VDisplay();
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
  }
  ShowItemToolTipBesideWorn(ItemOf(kNewShield), POINT2(10, 20), 0);
  const std::wstring first = OpenText(L"TOOLTIP2");
  EXPECT_NE(first.find(kUpperLines), std::wstring::npos) << MB(first);
}

// A shop's goods show with the shop's source, then the worn item beside
// them whatever kind of goods they are.
TEST_F(ItemToolTipCompareTest, ShopGoodsShowTheWornItemBesideThem) {
  Wear(kWornShield);
  // This overload also takes a source. An empty one shows that the worn item opens without any
  // price being offered.
  for (const int32_t itemNo : {kNewShield, kToolShield, kCashShield}) {
    ShowItemToolTipBesideWorn(ItemOf(itemNo), POINT2(10, 20), 0, EmptyToolTipSource());
    EXPECT_FALSE(CompareWithEquipped) << itemNo;
    EXPECT_NE(OpenText(L"TOOLTIP2"), L"(closed)") << itemNo;
    const std::wstring second = OpenText(L"ToolTip_Equip");
    EXPECT_EQ(second.rfind(L"tt40060", 0), 0u) << itemNo << "\n" << MB(second);
    Windows().CloseAll();
    Windows().VDisplay();
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
  }
  ShowItemToolTipBesideWorn(ItemOf(kWomensShield), POINT2(10, 20), 0, EmptyToolTipSource());
  EXPECT_EQ(OpenText(L"ToolTip_Equip"), L"(closed)") << "goods of another gender";
}

TEST_F(ItemToolTipCompareTest, NoWornItemOpensForAnItemThePlayerCouldNotWear) {
  Wear(kWornShield);
  ShowItemToolTipBesideWorn(ItemOf(kWomensShield), POINT2(10, 20), 0);
  EXPECT_NE(OpenText(L"TOOLTIP2"), L"(closed)");
  EXPECT_EQ(OpenText(L"ToolTip_Equip"), L"(closed)") << "another gender";
  // From here on one condition is changed at a time, while the worn shield stays in its slot.
  player_.SetAbil(2, 0, false, false);
  ShowWornCompareToolTip(kNewShield);
  EXPECT_EQ(OpenText(L"ToolTip_Equip"), L"(closed)") << "a class of 0 has no bit";
  // The player becomes class 2, while the shield's mask has only bit 1 set.
  player_.SetAbil(2, kClass + 1, false, false);
  ShowWornCompareToolTip(kNewShield);
  EXPECT_EQ(OpenText(L"ToolTip_Equip"), L"(closed)") << "a class outside the item's limit";
  player_.SetAbil(2, kClass, false, false);
  ShowWornCompareToolTip(999);
  EXPECT_EQ(OpenText(L"ToolTip_Equip"), L"(closed)") << "no definition";
  // With the class back at 1 the tooltip does open, which shows that the closed results above came
  // from the conditions and not from a missing worn item. It has to come last, since an open form
  // would spoil those checks.
  ShowWornCompareToolTip(kNewShield);
  EXPECT_NE(OpenText(L"ToolTip_Equip"), L"(closed)");
}

// The element options: a value the worn item has too is marked against it
// (higher, lower or the same); one it lacks is not.
TEST_F(ItemToolTipCompareTest, ElementOptionsAreMarkedAgainstTheWornOnes) {
  DefTables tables;
  // The three option types get a table entry, because the lines checked below depend on these rows
  // as well as on the item's own abilities.
  for (int32_t type : {30011, 30021, 30041}) tabletest::At<9>(tables)[tagTBL_KEY<int>(type)].value[1] = 600;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  ASSERT_TRUE(LoadTooltipDefStrings());
  Wear(kWornCharm);
  const QdBase_Item hovered = ItemOf(kNewCharm);
  ShowItemToolTipCompare(&hovered, POINT2(10, 20), IntKey(0));
  // Type 30011 is 1250 on both charms and is marked as the same. Type 30021 is 500 against 800, so
  // it is marked 300 lower and shown as 5.0%. Type 30041 has no counterpart on the worn charm and
  // gets no mark; its 7 is shown rounded up as 0.1%.
  const std::wstring marked =
      L"tt792021Power:   tt15481250tt1554 (tt5002)\n"
      L"tt792021Power:   tt15485.0%tt1554tt89998 (tt5001 300)\n"
      L"tt792021Power:   tt15480.1%tt1554\ntt1554";
  const std::wstring first = OpenText(L"TOOLTIP2");
  EXPECT_NE(first.find(marked), std::wstring::npos) << MB(first);
  const std::wstring second = OpenText(L"ToolTip_Equip");
  EXPECT_NE(second.find(L"tt792021Power:   tt15481250tt1554\ntt792021Power:   tt15488.0%tt1554\ntt1554"),
            std::wstring::npos)
      << "the worn item is not marked against itself\n" << MB(second);
  // The table manager is shared and the fixture does not clear it, so the rows are removed here
  // for the tests that follow.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

}  // namespace
