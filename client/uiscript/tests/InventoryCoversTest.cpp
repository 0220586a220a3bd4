/*
 * Checks the covers laid over the inventory safe: UpdateInvIntercepter for a page that is not
 * usable and UpdateExtendInvGuide for item rows that are not opened. The tests set the worn item,
 * the player or the inventory in script_, call the function on the opened safe, then read
 * visibility, text and geometry from its child windows. The text region and the XUI manager live
 * outside the fixture, so TearDown restores the first and empties the second.
 */
#include <string>
#include <vector>

#include "base/text/ServiceRegion.h"
#include "client/uiscript/UIExtendInvGuide.h"
#include "client/uiscript/UIInvIntercepter.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;

class InventoryCoversTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    region_ = Kt::TextServiceRegion();
    Kt::SetTextServiceRegion(5);
    // BLD_INV_ICON copies ICON_ITEM two by two, giving ICON_ITEM0 to ICON_ITEM3, the names the
    // first test looks up.
    LoadLayout(R"(<XUI><FORM ID="SFRM_INV_SAFE" W="220" H="300">
        <FORM ID="FRM_TIME" W="100" H="20"/><FORM ID="SFRM_INTERCEPTER" W="200" H="200"/>
        <FORM ID="FRM_INTERCEPT_TEXT" W="200" H="20"/><BUTTON ID="BTN_EXPAND" W="40" H="20"/>
        <FORM ID="SFRM_ITEM_BG" Y="30" W="200" H="200"><ICON ID="ICON_ITEM" W="40" H="40"/>
          <BUILD ID="BLD_INV_ICON" TARGET_ID="ICON_ITEM" X_COUNT="2" Y_COUNT="2" X_GAB="44" Y_GAB="44"/>
          <FORM ID="SFRM_SDW" W="190" H="50"><FORM ID="SFRM_ICON" W="40" H="40"/>
          <BUILD ID="BLD_ICON_BG" TARGET_ID="SFRM_ICON" X_COUNT="4" Y_COUNT="2" X_GAB="44" Y_GAB="44"/></FORM></FORM>
        <FORM ID="SFRM_EXTENDINV_GUIDE" W="180" H="10"/></FORM></XUI>)");
    safe_ = Open(L"SFRM_INV_SAFE");
    ASSERT_NE(safe_, nullptr);
    for (const int32_t number : {2902, 2925, 2908, 265, 268}) texts_.SetText(number, L"T" + std::to_wstring(number));
    script_.hasInventory = true;
    // 13, 17 and 5 are not listed: the first two must be covered, while 5 must stay open all the
    // same.
    script_.usablePages = {2, 12};
    // Counts the calls the guide update makes to this script function.
    RunScript("centred = 0 function UI_T_Y_ToCenter(w) centred = centred + 1 end");
  }
  void TearDown() override {
    Kt::SetTextServiceRegion(region_);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  XUI::CXUI_Wnd* Control(const wchar_t* id) { return safe_->GetControl(id); }
  // Reads back the kind stored as a window's custom data, or -1 if it cannot be copied out.
  int32_t Kept(XUI::CXUI_Wnd* window) {
    int32_t kind = 0;
    return window->CopyCustomDataTo(&kind, sizeof kind) ? kind : -1;
  }

  XUI::CXUI_Wnd* safe_ = nullptr;
  int32_t region_ = 0;
};

// A usable page shows its time; a page not opened (or run out) is covered,
// its expand button enabled; the safe's own page never is; the item icons
// show the kind.
TEST_F(InventoryCoversTest, APageNotOpenedIsCoveredAndItsIconsShowTheKind) {
  struct Case {
    int32_t kind;
    bool covered;
    const wchar_t* text;
  };
  // 17 has a text of its own, T2925. 5 comes last, and the check made without the player relies on
  // it still being on the expand button.
  const Case cases[] = {{2, false, L"T2902"}, {13, true, L"T2902"}, {17, true, L"T2925"}, {5, false, L"T2902"}};
  for (const Case& c : cases) {
    UpdateInvIntercepter(safe_, c.kind);
    EXPECT_EQ(Kept(safe_), c.kind);
    EXPECT_EQ(Kept(Control(L"BTN_EXPAND")), c.kind);
    EXPECT_EQ(Control(L"FRM_TIME")->VIsVisible(), !c.covered) << c.kind;
    EXPECT_EQ(Control(L"SFRM_INTERCEPTER")->VIsVisible(), c.covered) << c.kind;
    EXPECT_EQ(Control(L"FRM_INTERCEPT_TEXT")->VIsVisible(), c.covered) << c.kind;
    EXPECT_EQ(Control(L"BTN_EXPAND")->IsEnable(), c.covered) << c.kind;
    EXPECT_EQ(Control(L"FRM_INTERCEPT_TEXT")->Text(), c.text) << c.kind;
    for (int i = 0; i < 4; ++i) {
      auto* icon = dynamic_cast<XUI::CXUI_Icon*>(Control(L"SFRM_ITEM_BG")->GetControl(L"ICON_ITEM" + std::to_wstring(i)));
      ASSERT_NE(icon, nullptr) << i;
      const int32_t group = icon->IconInfo().group;
      EXPECT_EQ(group, c.kind) << i;
    }
  }
  EXPECT_EQ(Control(L"FRM_TIME")->Text(), L"T2908") << "the safe's own time line";
  script_.player = nullptr;
  // The kind is stored on the safe before the player is needed, so the safe moves to 13 while the
  // button stays at 5.
  UpdateInvIntercepter(safe_, 13);
  EXPECT_EQ(Kept(safe_), 13);
  EXPECT_EQ(Kept(Control(L"BTN_EXPAND")), 5) << "nothing more without the player";
  UpdateInvIntercepter(nullptr, 13);
}

// The guide covers the item area below the rows the worn items open (four
// columns, 44 a row and 6 more); all 24 extra slots open hide it; without a
// source it says so.
TEST_F(InventoryCoversTest, TheGuideCoversTheRowsNotOpened) {
  CAbilObject opener;
  // The table points at the local opener, so each SetAbil in the loop is seen by the next update.
  script_.itemDefs = {{900, &opener}};
  struct Case {
    int32_t rows;
    bool worn;
    bool shown;
    int32_t height;
    const wchar_t* text;
  };
  // The item area is 200 high and stays fully covered with no row opened. One row leaves 200 - (44
  // + 6) = 150, two leave 200 - (88 + 6) = 106, and six rows of four are the 24 slots that hide
  // the guide.
  const Case cases[] = {{0, false, true, 200, L"T268"},
                        {0, true, true, 200, L"T268"},
                        {1, true, true, 150, L"T265"},
                        {2, true, true, 106, L"T265"},
                        {6, true, false, 0, nullptr}};
  int centred = 0;
  for (const Case& c : cases) {
    opener.SetAbil(12110, c.rows);
    script_.itemsAt.clear();
    if (c.worn) script_.itemsAt[SItemPos(11, 30)] = {900, 1};
    UpdateExtendInvGuide(safe_);
    XUI::CXUI_Wnd* guide = Control(L"SFRM_EXTENDINV_GUIDE");
    EXPECT_EQ(guide->VIsVisible(), c.shown) << c.rows;
    if (!c.shown) continue;
    ++centred;
    EXPECT_EQ(guide->Text(), c.text) << c.rows;
    EXPECT_EQ(guide->Height(), c.height) << c.rows;
    EXPECT_EQ(guide->Width(), 180);
    // The bottom edge stays at 230, so a guide 150 high starts at 80.
    EXPECT_EQ(guide->Location().y, 30 + 200 - c.height) << c.rows;
  }
  // A hidden guide is not centred, so four of the five cases count.
  EXPECT_TRUE(Is("centred == " + std::to_string(centred)));
}

// Without the player's unit or inventory nothing is looked up: the guide
// keeps its own text and covers the whole item area.
TEST_F(InventoryCoversTest, WithoutThePlayersInventoryTheGuideKeepsItsText) {
  struct Case {
    bool player;
    bool inventory;
  };
  CUnit* const player = script_.player;
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    script_.player = c.player ? player : nullptr;
    script_.hasInventory = c.inventory;
    UpdateExtendInvGuide(safe_);
    XUI::CXUI_Wnd* guide = Control(L"SFRM_EXTENDINV_GUIDE");
    EXPECT_TRUE(guide->VIsVisible()) << c.player;
    EXPECT_EQ(guide->Text(), L"T265") << c.player;
    EXPECT_EQ(guide->Height(), 200) << c.player;
  }
}

}  // namespace
