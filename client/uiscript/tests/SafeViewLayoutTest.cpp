/*
 * Checks how the safe window is laid out when its page changes. The script call picks the small or
 * the big slot frame by page kind, slot count and region, shows the slots, and then derives from
 * the slot height the place of the rows below and the height of the window. Each test sets the
 * slot count, and the region where it matters, before the call, then reads the controls back. The
 * region is process-wide, so the fixture saves it and puts it back.
 */
#include <string>

#include "base/text/ServiceRegion.h"
#include "client/uiscript/UIInventorySlots.h"
#include "client/uiscript/UISafeViewLayout.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

// One frame of the safe window: four slot columns, the given rows.
std::string Frame(const char* id, int width, int rows) {
  // Slots are 40 high and stand 44 apart, so the last of r rows ends at 44 x (r - 1) + 40: 40, 84
  // and 128 for one to three rows.
  const std::string count = "X_COUNT=\"4\" Y_COUNT=\"" + std::to_string(rows) + "\" X_GAB=\"44\" Y_GAB=\"44\"";
  return std::string("<FORM ID=\"") + id + "\" Y=\"20\" W=\"" + std::to_string(width) +
         "\" H=\"200\">"
         "<FORM ID=\"FRM_BG\" W=\"200\" H=\"100\">"
         "<FORM ID=\"SFRM_BG\" X=\"5\" Y=\"10\" W=\"190\" H=\"50\">"
         "<FORM ID=\"SFRM_ICON_BG\" W=\"40\" H=\"40\"/><BUILD ID=\"BLD_BG\" TARGET_ID=\"SFRM_ICON_BG\" " +
         count +
         "/><FORM ID=\"SFRM_BG_SD\" W=\"190\" H=\"50\"/>"
         "<FORM ID=\"SFRM_EXTENDINV_GUIDE\" X=\"4\" Y=\"300\" W=\"180\" H=\"10\">"
         "<BUTTON ID=\"BTN_EXTEND\" W=\"60\" H=\"20\"/></FORM></FORM>"
         "<FORM ID=\"SFRM_TIME\" X=\"8\" W=\"100\" H=\"12\"/></FORM>"
         "<ICON ID=\"ICON_ITEM\" W=\"40\" H=\"40\"/><BUILD ID=\"BLD_INV_ICON\" TARGET_ID=\"ICON_ITEM\" " +
         count + "/></FORM>";
}

// Opens a safe window with both frames, 200 and 300 wide. The difference of 100 is what a switch
// of frames adds to the window or takes from it.
class SafeViewLayoutTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // Read before a test changes it, for TearDown to restore.
    region_ = Kt::TextServiceRegion();
    std::string tabs;
    for (int i = 0; i < 4; ++i) tabs += "<CHECK_BUTTON ID=\"CBTN_BAG" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
    LoadLayout("<XUI><FORM ID=\"SFRM_SAFE\" W=\"220\" H=\"300\">" + tabs +
               "<FORM ID=\"FRM_TITLE\" W=\"220\" H=\"20\"><FORM ID=\"SFRM_BTN_BG\" X=\"180\" W=\"30\" H=\"20\"/></FORM>" +
               Frame("SFRM_ITEM_BG", 200, 2) + Frame("SFRM_ITEM_BIG", 300, 3) +
               "<FORM ID=\"FRM_TIME\" X=\"3\" Y=\"250\" W=\"200\" H=\"20\" T_X=\"100\" T_Y=\"4\"/>"
               "<FORM ID=\"FRM_INTERCEPT_TEXT\" X=\"2\" W=\"200\" H=\"20\"/>"
               "<BUTTON ID=\"BTN_EXPAND\" X=\"170\" Y=\"1\" W=\"20\" H=\"16\"/>"
               "<FORM ID=\"SFRM_INTERCEPTER\" W=\"10\" H=\"10\"/>"
               "</FORM></XUI>");
    safe_ = Open(L"SFRM_SAFE");
    ASSERT_NE(safe_, nullptr);
    // Starts on the small frame, so that the first switch is measured from a window 220 wide.
    Control(L"SFRM_ITEM_BIG")->VVisible(false);
    Give("safe", safe_);
    script_.hasInventory = true;
    // The mark in this text is replaced by the page's name. The second text is followed by the
    // page number, as in "Open Page 3".
    texts_.SetText(406131, L"Open #TYPE#");
    texts_.SetText(406138, L"Page ");
  }
  void TearDown() override {
    Kt::SetTextServiceRegion(region_);
    // The controls go before the base fixture is taken down.
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  XUI::CXUI_Wnd* Control(const wchar_t* id) { return safe_->GetControl(id); }
  XUI::CXUI_Wnd* SlotBackground(const wchar_t* frame) {
    return Control(frame)->GetControl(L"FRM_BG")->GetControl(L"SFRM_BG");
  }
  // The slot backgrounds shown, as '#', and hidden, as '.'.
  std::string Slots(const wchar_t* frame, int cells) {
    // The cells must not exceed the slots the frame has built, 8 in the small one and 12 in the
    // big one, because each control found is used without a test for null.
    std::string shown;
    for (int i = 0; i < cells; ++i) {
      shown += SlotBackground(frame)->GetControl(L"SFRM_ICON_BG" + std::to_wstring(i))->VIsVisible() ? '#' : '.';
    }
    return shown;
  }

  int region_ = 0;
  XUI::CXUI_Wnd* safe_ = nullptr;
};

TEST_F(SafeViewLayoutTest, TheBigFrameGoesToOtherKindsInSomeRegionsAndToManySlotsEverywhere) {
  // Up to 36 slots the kind and the region decide; from 37 on the frame is big in the cases given,
  // even for kind 21 in region 2, which gets the small one with 10 slots.
  const struct {
    int32_t kind;
    int32_t slots;
    int32_t region;
    bool big;
  } cases[] = {
      {5, 36, 1, false}, {5, 37, 1, true},    {21, 10, 1, true},   {21, 10, 2, false}, {21, 37, 2, true},
      {16, 10, 63, false}, {12, 36, 25, false}, {15, 1, 63, true}, {15, 1, 5, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UISafeViewLayout::UsesBigLayout(c.kind, c.slots, c.region), c.big)
        << c.kind << " " << c.slots << " " << c.region;
  }
}

TEST_F(SafeViewLayoutTest, ThePageSlotsSetTheHeightOfEverythingBelowThem) {
  Kt::SetTextServiceRegion(0);
  // Page 2 of the script call is page kind 13, whose slot count is set here.
  script_.slotCounts[13] = 6;
  RunScript("ChangeCashBoxViewGroup(safe, 2)");
  EXPECT_TRUE(Control(L"SFRM_ITEM_BG")->VIsVisible());
  EXPECT_FALSE(Control(L"SFRM_ITEM_BIG")->VIsVisible());
  EXPECT_EQ(Slots(L"SFRM_ITEM_BG", 8), "######..");
  // Six slots end on the second row: 44 + 40.
  XUI::CXUI_Wnd* slots = SlotBackground(L"SFRM_ITEM_BG");
  // The page background is 102 higher than the slots and the slot frame 6 higher: 186 and 90.
  EXPECT_EQ(Control(L"SFRM_ITEM_BG")->GetControl(L"FRM_BG")->Height(), 84 + 102);
  EXPECT_EQ(slots->Height(), 90);
  EXPECT_EQ(slots->GetControl(L"SFRM_BG_SD")->Height(), 90);
  EXPECT_FALSE(slots->GetControl(L"SFRM_EXTENDINV_GUIDE")->VIsVisible());
  // Below the slot frame at 10 + 90: the page time 3 lower, the window's
  // time row 3 lower again.
  XUI::CXUI_Wnd* pageTime = Control(L"SFRM_ITEM_BG")->GetControl(L"FRM_BG")->GetControl(L"SFRM_TIME");
  EXPECT_EQ(pageTime->Location().x, 8);
  EXPECT_EQ(pageTime->Location().y, 103);
  EXPECT_EQ(Control(L"FRM_TIME")->Location().x, 3);
  EXPECT_EQ(Control(L"FRM_TIME")->Location().y, 106);
  EXPECT_EQ(Control(L"FRM_INTERCEPT_TEXT")->Location().y, 106);
  // The text sits in the middle of the 200 wide row; the x of the row itself does not change.
  EXPECT_EQ(Control(L"FRM_INTERCEPT_TEXT")->TextPos().x, 100);
  EXPECT_EQ(Control(L"BTN_EXPAND")->Location().x, 170);
  EXPECT_EQ(Control(L"BTN_EXPAND")->Location().y, 108);
  // The cover takes the size of the slot frame, with its text at half the width.
  EXPECT_EQ(Control(L"SFRM_INTERCEPTER")->Width(), 190);
  EXPECT_EQ(Control(L"SFRM_INTERCEPTER")->Height(), 90);
  EXPECT_EQ(Control(L"SFRM_INTERCEPTER")->TextPos().x, 95);
  // The window ends 12 below the time row, which starts at 106 and is 20 high.
  EXPECT_EQ(safe_->Height(), 106 + 20 + 12);
  EXPECT_EQ(safe_->Width(), 220) << "the frame did not change";
}

TEST_F(SafeViewLayoutTest, SwitchingFramesWidensByTheirDifferenceAndBack) {
  Kt::SetTextServiceRegion(0);
  // More than 36 slots bring the big frame, but it has just 12, so the height stops at its third
  // row.
  script_.slotCounts[13] = 40;
  RunScript("ChangeCashBoxViewGroup(safe, 2)");
  EXPECT_FALSE(Control(L"SFRM_ITEM_BG")->VIsVisible());
  EXPECT_TRUE(Control(L"SFRM_ITEM_BIG")->VIsVisible());
  EXPECT_EQ(Slots(L"SFRM_ITEM_BIG", 12), "############");
  EXPECT_EQ(SlotBackground(L"SFRM_ITEM_BIG")->Height(), 128 + 6) << "three rows: 88 + 40";
  EXPECT_EQ(safe_->Width(), 320);
  EXPECT_EQ(Control(L"FRM_TITLE")->Width(), 320);
  EXPECT_EQ(Control(L"FRM_TITLE")->GetControl(L"SFRM_BTN_BG")->Location().x, 280);
  EXPECT_EQ(Control(L"FRM_TIME")->Width(), 300);
  // The time text moves by the whole 100, from 100 to 200, while the intercept text below is
  // centred anew at half of 300.
  EXPECT_EQ(Control(L"FRM_TIME")->TextPos().x, 200);
  EXPECT_EQ(Control(L"FRM_TIME")->TextPos().y, 4);
  EXPECT_EQ(Control(L"FRM_INTERCEPT_TEXT")->TextPos().x, 150);
  EXPECT_EQ(Control(L"BTN_EXPAND")->Location().x, 270);
  // Again on the big frame: no change of width.
  RunScript("ChangeCashBoxViewGroup(safe, 2)");
  // A switch to the frame already shown must add nothing; adding the difference blindly would give
  // 420.
  EXPECT_EQ(safe_->Width(), 320);
  // Eight slots go back to the small frame, which takes the 100 off again.
  script_.slotCounts[13] = 8;
  RunScript("ChangeCashBoxViewGroup(safe, 2)");
  EXPECT_TRUE(Control(L"SFRM_ITEM_BG")->VIsVisible());
  EXPECT_EQ(safe_->Width(), 220);
  EXPECT_EQ(Control(L"BTN_EXPAND")->Location().x, 170);
}

TEST_F(SafeViewLayoutTest, SomeRegionsShowTheSlotsAUsableRentalPageCouldGain) {
  // With three slots owned, a usable page in region 4 shows all eight and is two rows high. If
  // either condition is missing, three slots and one row of 40 remain.
  const struct {
    int region;
    bool usable;
    const char* shown;
    int height;
  } cases[] = {
      {4, true, "########", 84},
      {4, false, "###.....", 40},
      {0, true, "###.....", 40},
  };
  for (const auto& c : cases) {
    Kt::SetTextServiceRegion(c.region);
    script_.slotCounts[13] = 3;
    // The set outlives a round, so the page of the first case must be taken out before the second.
    script_.usablePages.clear();
    if (c.usable) script_.usablePages.insert(13);
    RunScript("ChangeCashBoxViewGroup(safe, 2)");
    EXPECT_EQ(Slots(L"SFRM_ITEM_BG", 8), c.shown) << c.region << c.usable;
    EXPECT_EQ(SlotBackground(L"SFRM_ITEM_BG")->Height(), c.height + 6) << c.region << c.usable;
  }
  // The last case's guide is hidden; the first one laid it over slots 3 to 7.
  Kt::SetTextServiceRegion(4);
  script_.usablePages.insert(13);
  RunScript("ChangeCashBoxViewGroup(safe, 2)");
  XUI::CXUI_Wnd* guide = SlotBackground(L"SFRM_ITEM_BG")->GetControl(L"SFRM_EXTENDINV_GUIDE");
  EXPECT_TRUE(guide->VIsVisible());
  EXPECT_EQ(guide->Location().x, 4);
  // Slot 3 is the fourth of the first row, so the guide starts at the top and covers both rows, 84
  // high.
  EXPECT_EQ(guide->Location().y, 0);
  EXPECT_EQ(guide->Width(), 180);
  EXPECT_EQ(guide->Height(), 84);
  XUI::CXUI_Wnd* button = guide->GetControl(L"BTN_EXTEND");
  EXPECT_EQ(button->Text(), L"Open Page 3");
  // The button carries the page kind it would open.
  EXPECT_EQ(lwUIWnd(button).GetCustomDataAsInt(), 13);
  // The button is centred in the guide: (180 - 60) / 2 = 60 and (84 - 20) / 2 = 32.
  EXPECT_EQ(button->Location().x, 60);
  EXPECT_EQ(button->Location().y, 32);
}

TEST_F(SafeViewLayoutTest, AMissingSlotFrameEndsTheWalkAndTheGuideNamesThePage) {
  XUI::CXUI_Wnd* slots = SlotBackground(L"SFRM_ITEM_BG");
  EXPECT_EQ(UIInventorySlots::ShowSlotWindows(slots, L"SFRM_ICON_BG", 9, 8), 84);
  EXPECT_EQ(UIInventorySlots::ShowSlotWindows(slots, L"SFRM_ICON_BG", 9, 9), 0) << "there is no ninth frame";
  // Six slots and three more need nine frames, and there are eight; the result is 0 instead of a
  // height.
  EXPECT_EQ(UIInventorySlots::ShowExtendInvGuide(slots, L"SFRM_ICON_BG", 13, 6, 3), 0) << "nor a ninth here";
  texts_.SetText(406135, L"Bag two");
  // Kind 2 has a text of its own, 5 and 14 are numbered pages, and 20 has no name, so the mark
  // stays in the text.
  const struct {
    int32_t kind;
    const wchar_t* text;
  } cases[] = {{2, L"Open Bag two"}, {5, L"Open Page 1"}, {14, L"Open Page 4"}, {20, L"Open #TYPE#"}};
  XUI::CXUI_Wnd* button = slots->GetControl(L"SFRM_EXTENDINV_GUIDE")->GetControl(L"BTN_EXTEND");
  for (const auto& c : cases) {
    EXPECT_EQ(UIInventorySlots::ShowExtendInvGuide(slots, L"SFRM_ICON_BG", c.kind, 4, 2), 84);
    EXPECT_EQ(button->Text(), c.text) << c.kind;
  }
}

TEST_F(SafeViewLayoutTest, WithoutThePlayerOrTheSlotFramesNothingMoves) {
  script_.slotCounts[13] = 6;
  script_.player = nullptr;
  RunScript("ChangeCashBoxViewGroup(safe, 2)");
  EXPECT_EQ(safe_->Height(), 300);
  // The player comes back, so that the second call can fail just for the slot frame removed below.
  script_.player = &player_;
  Control(L"SFRM_ITEM_BG")->GetControl(L"FRM_BG")->RemoveChild(L"SFRM_BG");
  RunScript("ChangeCashBoxViewGroup(safe, 2)");
  EXPECT_EQ(safe_->Height(), 300);
  // Still the place from the layout text: the call gave up before it moved a row.
  EXPECT_EQ(Control(L"FRM_TIME")->Location().y, 250);
}

}  // namespace
