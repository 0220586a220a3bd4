/*
 * Tests the two ways the client offers more storage: the expand button of a bag or safe window,
 * and the guides laid over locked guild slots. ExpandCashBox reads the button's kind, looks for
 * matching items and then asks, opens a selector or offers a purchase. ShowGuildInvExtendGuide
 * compares a page's slots with the full 48 and shows one guide or none. The stub layout and the
 * inventory in script_ feed both paths, and the outcome is read from the windows, the recorded
 * calls and a Lua list.
 */
#include <string>
#include <vector>

#include "client/uiscript/UIBagExpansion.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

using uiscripttest::UIScriptTest;

class BagExpansionTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    std::string tabs;
    for (int i = 0; i < 4; ++i) tabs += "<CHECK_BUTTON ID=\"CBTN_BAG" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
    LoadLayout(
        "<XUI><MSG_BOX ID=\"OK_CANCEL_BOX\" W=\"200\" H=\"108\"><FORM ID=\"FRM_MESSAGE\" W=\"200\" H=\"80\" FONT=\"Font_Text\"/>"
        "<BUTTON ID=\"BTN_OK\" W=\"40\" H=\"20\"/></MSG_BOX>"
        "<FORM ID=\"SFRM_SAFE\" W=\"100\" H=\"100\"><BUTTON ID=\"BTN_EXPAND\" W=\"10\" H=\"10\"/></FORM>"
        "<FORM ID=\"SFRM_GUILD_INVENTORY\" W=\"300\" H=\"400\">" +
        tabs +
        "<FORM ID=\"SFRM_LINE_EXTEND_GUIDE\" X=\"7\" Y=\"9\" W=\"250\" H=\"30\" T_X=\"11\"/>"
        "<FORM ID=\"SFRM_TAB_EXTEND_GUIDE\" W=\"250\" H=\"300\"/>"
        "<ICON ID=\"ICON\" W=\"40\" H=\"40\"/>"
        "<BUILD ID=\"BLD_INV_ICON\" TARGET_ID=\"ICON\" X_COUNT=\"6\" Y_COUNT=\"1\" X_GAB=\"42\" Y_GAB=\"44\"/>"
        "</FORM></XUI>");
    safe_ = Open(L"SFRM_SAFE");
    // The window has a kind of its own, separate from the kind on its button. Later checks rely on
    // the difference: 12 from here is what ends up in the request and in INV_TYPE.
    const int32_t safeKind = 12;
    safe_->SetCustomData(&safeKind, sizeof safeKind);
    Give("expand", safe_->GetControl(L"BTN_EXPAND"));
    // The item lookups need an inventory, which the cases below then fill through customTypeItems.
    script_.hasInventory = true;
  }
  void TearDown() override {
    // The windows go before the base fixture does, as the controls were opened on top of its
    // state.
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // Sets the kind on the button, not on the window, which keeps its 12 in all cases.
  void SetKind(int32_t kind) { safe_->GetControl(L"BTN_EXPAND")->SetCustomData(&kind, sizeof kind); }
  // Usable only after a test has opened the guild window into guild_; SetUp leaves that pointer
  // null.
  XUI::CXUI_Wnd* Guide(const wchar_t* id) { return guild_->GetControl(id); }

  XUI::CXUI_Wnd* safe_ = nullptr;
  XUI::CXUI_Wnd* guild_ = nullptr;
};

TEST_F(BagExpansionTest, OneKindOfExpansionItemIsAskedAbout) {
  texts_.SetText(2907, L"Expand the page?");
  SetKind(13);
  // Button kind 13 is served by item type 15. A single item number matches, so there is nothing to
  // select and the box asks at once, even though the stack holds 3.
  script_.customTypeItems[15] = {{20001, 3}};
  script_.inventoryItems[20001] = SItemPos(2, 7);
  RunScript("alerts = {} function OnCallStaticCashItemBuy(a, b) alerts[#alerts + 1] = a .. '/' .. b end");
  RunScript("ExpandCashBox(expand)");
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Expand the page?");
  std::vector<uint8_t> held;
  box->GetCustomDataVector(held);
  // 16331, the safe window's kind 12, the item at bag 2 slot 7.
  EXPECT_EQ(held, vtest::HexBytes("CB 3F 0C 00 00 00 02 07"));
  EXPECT_TRUE(script_.sent.empty()) << "sent only on yes";
}

TEST_F(BagExpansionTest, SharedPagesFallBackAndSeveralItemsGoToTheSelector) {
  // The script function that would offer a purchase is replaced by one that records its two
  // arguments as "a/b".
  RunScript("offers = {} function OnCallStaticCashItemBuy(a, b) offers[#offers + 1] = a .. '/' .. b end");
  const struct {
    int32_t kind;
    std::map<int32_t, std::map<int32_t, int32_t>> items;
    const char* call;
    const char* offer;
  } cases[] = {
      {16, {{80, {{30001, 1}, {30002, 4}}}}, "Selector 1 30001x1 30002x4 INV_TYPE=12", nullptr},
      {16, {{130, {{31001, 1}, {31002, 1}}}, {80, {{30001, 1}, {30002, 4}}}}, "Selector 1 31001x1 31002x1 INV_TYPE=12",
       nullptr},
      {18, {{130, {{31001, 1}, {31002, 1}}}}, nullptr, "14/18"},
      {12, {}, nullptr, "14/12"},
      {5, {{15, {{1, 1}, {2, 1}}}}, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SetKind(c.kind);
    script_.customTypeItems = c.items;
    script_.calls.clear();
    // The list is emptied in the same script run, so offers[1] can only come from this case.
    RunScript("offers = {} ExpandCashBox(expand)");
    EXPECT_EQ(script_.calls, c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>{})
        << c.kind;
    EXPECT_TRUE(Is(c.offer != nullptr ? std::string("offers[1] == '") + c.offer + "'" : "#offers == 0")) << c.kind;
  }
  // The last case left the list empty, so it stays empty only if neither a call without a player
  // nor a nil button offers anything.
  script_.player = nullptr;
  SetKind(12);
  RunScript("ExpandCashBox(expand) ExpandCashBox(nil)");
  EXPECT_TRUE(Is("#offers == 0"));
}

TEST_F(BagExpansionTest, GuildGuidesCoverWhatIsNotBought) {
  guild_ = Open(L"SFRM_GUILD_INVENTORY");
  XUI::CXUI_Wnd* line = Guide(L"SFRM_LINE_EXTEND_GUIDE");
  XUI::CXUI_Wnd* page = Guide(L"SFRM_TAB_EXTEND_GUIDE");
  // Bought slots by page: none, half, all 48, and a number too large for a byte.
  script_.guildSlots = {{1, 0}, {2, 24}, {3, 48}, {4, 256 + 30}};
  UIBagExpansion::ShowGuildInvExtendGuide(1);
  EXPECT_TRUE(page->VIsVisible());
  EXPECT_FALSE(line->VIsVisible());
  // Showing the guide also switches the view, to number 20 + page: 21 for page 1.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"GuildInventoryView 21"}));

  // 24 of 48 slots on 6 columns with a 4-pixel gap: 4 locked rows under 0
  // open ones.
  UIBagExpansion::ShowGuildInvExtendGuide(2);
  EXPECT_TRUE(line->VIsVisible());
  EXPECT_FALSE(page->VIsVisible());
  // Icons are 40 high on a pitch of 44, so n rows cover n * 40 + (n - 1) * 4 pixels, 172 for four.
  // Width and x stay as the layout set them.
  EXPECT_EQ(line->Height(), 4 * 40 + 3 * 4);
  EXPECT_EQ(line->Width(), 250);
  EXPECT_EQ(line->Location().x, 7);
  EXPECT_EQ(line->Location().y, 174);
  EXPECT_EQ(line->TextPos().x, 11);
  // The text moves with the height: half of 172 less 16 is 70. Its x keeps the 11 of the layout.
  EXPECT_EQ(line->TextPos().y, 172 / 2 - 16);

  // The count is a byte: 286 slots read as 30, 3 locked rows under 1 open.
  UIBagExpansion::ShowGuildInvExtendGuide(4);
  EXPECT_EQ(line->Height(), 3 * 40 + 2 * 4);
  // Six more slots than on page 2 push the top down by one pitch of 44 and take one row off the
  // height.
  EXPECT_EQ(line->Location().y, 44 + 174);

  UIBagExpansion::ShowGuildInvExtendGuide(3);
  EXPECT_FALSE(line->VIsVisible());
  EXPECT_FALSE(page->VIsVisible());

  script_.calls.clear();
  UIBagExpansion::ShowGuildInvExtendGuide(7);
  EXPECT_TRUE(script_.calls.empty()) << "no such page: nothing switches";
}

TEST_F(BagExpansionTest, AGuildLayoutWithoutIconColumnsHidesTheGuides) {
  guild_ = Open(L"SFRM_GUILD_INVENTORY");
  // Rows are slots divided by columns, so zero columns must be caught before the division. The
  // view still switches to the page, but both guides are hidden and the line guide keeps its
  // layout height of 30.
  dynamic_cast<XUI::CXUI_Builder*>(guild_->GetControl(L"BLD_INV_ICON"))->CountX() = 0;
  script_.guildSlots = {{2, 24}};
  UIBagExpansion::ShowGuildInvExtendGuide(2);
  EXPECT_FALSE(Guide(L"SFRM_LINE_EXTEND_GUIDE")->VIsVisible());
  EXPECT_FALSE(Guide(L"SFRM_TAB_EXTEND_GUIDE")->VIsVisible());
  EXPECT_EQ(Guide(L"SFRM_LINE_EXTEND_GUIDE")->Height(), 30);
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"GuildInventoryView 22"}));
}

}  // namespace
