/*
 * Checks how the bag window is resized for the kind of inventory shown, and the script functions
 * around it that hold the shown kind, the wearable request and the safe's NPC. A sizing test sets
 * slot counts in script_, picks the kind with ChangeInvViewGroup and then calls a size function,
 * which works on the kind picked, so that order matters. The normal and the big background sit in
 * the same window and take turns being visible. Frames and Widths turn the resulting layout into
 * values that can be compared whole.
 */
#include <string>
#include <vector>

#include "base/text/ServiceRegion.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

// One slot background of the bag: its slot frames and icons built four to a
// row.
std::string BagBackground(const char* id, int width, int rows) {
  // The frames and the item icons share this grid, so slot i has frame i and icon i; two rows give
  // 8 of each, three give 12.
  const std::string count = "X_COUNT=\"4\" Y_COUNT=\"" + std::to_string(rows) + "\" X_GAB=\"44\" Y_GAB=\"44\"";
  return std::string("<FORM ID=\"") + id + "\" Y=\"30\" W=\"" + std::to_string(width) +
         "\" H=\"200\"><FORM ID=\"SFRM_SDW\" Y=\"4\" W=\"190\" H=\"50\">"
         "<FORM ID=\"SFRM_ICON\" W=\"40\" H=\"40\"/><BUILD ID=\"BLD_FRAMES\" TARGET_ID=\"SFRM_ICON\" " +
         count +
         "/><FORM ID=\"SFRM_EXTENDINV_GUIDE\" W=\"180\" H=\"10\"><BUTTON ID=\"BTN_EXTEND\" W=\"60\" H=\"20\"/></FORM>"
         "<FORM ID=\"FRM_ICON\" W=\"190\" H=\"50\"><ICON ID=\"InvIcon\" W=\"40\" H=\"40\"/>"
         "<BUILD ID=\"BLD_ITEM_ICON\" TARGET_ID=\"InvIcon\" " +
         count + "/></FORM></FORM></FORM>";
}

class InventoryViewsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    region_ = Kt::TextServiceRegion();
    Kt::SetTextServiceRegion(5);
    LoadLayout(
        "<XUI><FORM ID=\"Inv\" W=\"220\" H=\"300\">"
        "<FORM ID=\"SFRM_TITLE\" W=\"220\" H=\"20\"><FORM ID=\"SFRM_CLOSE_BG\" X=\"180\" W=\"30\" H=\"20\"/>"
        "<FORM ID=\"SFRM_SORTINV_BG\" X=\"150\" W=\"30\" H=\"20\"/></FORM>" +
        BagBackground("SFRM_ITEM_BG", 200, 2) + BagBackground("SFRM_ITEM_BIG", 300, 3) +
        "<FORM ID=\"FRM_ETC_INFO\" X=\"3\" W=\"200\" H=\"40\">"
        "<BUTTON ID=\"BTN_CURSOR_STATE_CHANGE\" W=\"10\" H=\"10\"/>"
        "<BUTTON ID=\"BTN_CURSOR_STATE_CHANGE_TO_CS_TR\" W=\"10\" H=\"10\"/>"
        "<BUTTON ID=\"BTN_CURSOR_STATE_CHANGE_TO_EX_EL\" W=\"10\" H=\"10\"/>"
        "<FORM ID=\"FRM_ITEM_DISASS\" W=\"10\" H=\"10\"/>"
        "<FORM ID=\"SFRM_MONEY_BG\" W=\"100\" H=\"20\"><FORM ID=\"SFRM_SDW\" W=\"90\" H=\"20\">"
        "<FORM ID=\"FRM_COIN1\" X=\"10\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_COIN2\" X=\"40\" W=\"10\" H=\"10\"/>"
        "<FORM ID=\"FRM_COIN3\" X=\"70\" W=\"10\" H=\"10\"/></FORM></FORM></FORM>"
        "<FORM ID=\"FRM_GUIDE_TEXT\" X=\"1\" W=\"200\" H=\"18\"/>"
        "<FORM ID=\"FRM_GUIDE_TEXT_SUB\" X=\"1\" W=\"200\" H=\"18\"/>"
        "<FORM ID=\"FRM_GUIDE_TEXT_ITEMLINK\" X=\"1\" W=\"200\" H=\"18\"/>"
        "</FORM><FORM ID=\"SFRM_INV_SAFE\" W=\"10\" H=\"10\"/></XUI>");
    bag_ = Open(L"Inv");
    ASSERT_NE(bag_, nullptr);
    // The bag starts in the normal layout, so the first switch to the big one counts as a change.
    Control(L"SFRM_ITEM_BIG")->VVisible(false);
    Give("bag", bag_);
    script_.player = &player_;
    for (const int32_t number : {790037, 790035, 799332, 5103, 60084}) {
      texts_.SetText(number, L"T" + std::to_wstring(number));
    }
  }
  void TearDown() override {
    Kt::SetTextServiceRegion(region_);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  XUI::CXUI_Wnd* Control(const wchar_t* id) { return bag_->GetControl(id); }
  XUI::CXUI_Wnd* Shadow(const wchar_t* background) { return Control(background)->GetControl(L"SFRM_SDW"); }
  // The slot frames shown, as '#', and hidden, as '.'.
  std::string Frames(const wchar_t* background, int built) {
    std::string shown;
    for (int i = 0; i < built; ++i) {
      // The frame has to exist, since it is dereferenced directly: built must not exceed the
      // number the layout made, 8 for SFRM_ITEM_BG.
      shown += Shadow(background)->GetControl(L"SFRM_ICON" + std::to_wstring(i))->VIsVisible() ? '#' : '.';
    }
    return shown;
  }
  // The widths that follow the layout's width change.
  std::vector<int32_t> Widths() {
    XUI::CXUI_Wnd* panel = Control(L"FRM_ETC_INFO");
    XUI::CXUI_Wnd* money = panel->GetControl(L"SFRM_MONEY_BG");
    XUI::CXUI_Wnd* title = Control(L"SFRM_TITLE");
    // The order is relied on: entry 8 is the width of the sub guide line and the last entry its
    // text position, which follows half that width instead of growing by the same amount.
    return {bag_->Width(),
            title->Width(),
            title->GetControl(L"SFRM_CLOSE_BG")->Location().x,
            title->GetControl(L"SFRM_SORTINV_BG")->Location().x,
            panel->Width(),
            money->Width(),
            money->GetControl(L"SFRM_SDW")->Width(),
            money->GetControl(L"SFRM_SDW")->GetControl(L"FRM_COIN3")->Location().x,
            Control(L"FRM_GUIDE_TEXT_SUB")->Width(),
            Control(L"FRM_GUIDE_TEXT_SUB")->TextPos().x};
  }

  int region_ = 0;
  XUI::CXUI_Wnd* bag_ = nullptr;
};

TEST_F(InventoryViewsTest, TheBigLayoutByRegionKindAndSlots) {
  // In region 5, kind 2 turns big above 36 slots, so 36 is normal and 37 big. Regions 1 and 2 show
  // kind 2 big with just 8 slots, as 16 and 63 do for kind 5, but in region 2 kind 5 stays normal
  // even with 40.
  const struct {
    int32_t kind;
    int32_t slots;
    int32_t region;
    bool big;
  } cases[] = {{2, 36, 5, false}, {2, 37, 5, true}, {5, 40, 2, false}, {2, 8, 2, true},
               {2, 8, 1, true},   {5, 8, 16, true}, {5, 8, 63, true},  {2, 36, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(UIInventoryViews::UsesBigBagLayout(c.kind, c.slots, c.region), c.big)
        << c.kind << " " << c.slots << " " << c.region;
  }
}

// Slots beyond the count are hidden and the frames end 6 pixels under the
// last one shown; the panel and the guide lines follow, with the kind's
// texts.
TEST_F(InventoryViewsTest, TheBagFitsTheSlotsOfTheKindShown) {
  script_.slotCounts = {{2, 6}, {4, 0}};
  RunScript("ChangeInvViewGroup(2) SetInvViewSize(bag)");
  EXPECT_EQ(Frames(L"SFRM_ITEM_BG", 8), "######..");
  XUI::CXUI_Wnd* background = Control(L"SFRM_ITEM_BG");
  // The second row starts at 44 and a frame is 40 high, which with the 6 below gives 90.
  EXPECT_EQ(Shadow(L"SFRM_ITEM_BG")->Height(), 44 + 40 + 6);
  EXPECT_EQ(background->Height(), 90);
  XUI::CXUI_Wnd* panel = Control(L"FRM_ETC_INFO");
  EXPECT_EQ(panel->Location().x, 3);
  // Each part is placed from the one above it: the panel at 122 ends at 162, the guide lines start
  // at 169 and 205, and the bag ends 25 below the top of the last one, at 230.
  EXPECT_EQ(panel->Location().y, 30 + 90 + 2);
  EXPECT_EQ(Control(L"FRM_GUIDE_TEXT")->Location().y, 122 + 40 + 7);
  EXPECT_EQ(Control(L"FRM_GUIDE_TEXT_ITEMLINK")->Location().y, 122 + 40 + 43);
  EXPECT_EQ(bag_->Height(), 205 + 25);
  EXPECT_EQ(Control(L"FRM_GUIDE_TEXT")->Text(), L"T790037");
  EXPECT_EQ(Control(L"FRM_GUIDE_TEXT_SUB")->Text(), L"T790035");
  EXPECT_EQ(panel->GetControl(L"FRM_ITEM_DISASS")->Text(), L"T60084");
  EXPECT_TRUE(panel->GetControl(L"BTN_CURSOR_STATE_CHANGE")->VIsVisible());
  EXPECT_FALSE(panel->GetControl(L"BTN_CURSOR_STATE_CHANGE_TO_CS_TR")->VIsVisible());

  // With no slot shown just the 6 pixels of margin remain, and the panel swaps its cursor button
  // and its text for those of kind 4.
  RunScript("ChangeInvViewGroup(4) SetGuildInvViewSize(bag)");
  EXPECT_EQ(Frames(L"SFRM_ITEM_BG", 8), "........");
  EXPECT_EQ(background->Height(), 6);
  EXPECT_EQ(panel->GetControl(L"FRM_ITEM_DISASS")->Text(), L"T5103");
  EXPECT_TRUE(panel->GetControl(L"BTN_CURSOR_STATE_CHANGE_TO_CS_TR")->VIsVisible());
  EXPECT_FALSE(panel->GetControl(L"BTN_CURSOR_STATE_CHANGE")->VIsVisible());
}

// Each window the big layout widens shrinks by as much when the normal one
// comes back.
TEST_F(InventoryViewsTest, NormalToBigAndBackRestoresEveryWidth) {
  const std::vector<int32_t> before = Widths();
  script_.slotCounts = {{2, 37}};
  RunScript("ChangeInvViewGroup(2) SetInvViewSize(bag)");
  EXPECT_TRUE(Control(L"SFRM_ITEM_BIG")->VIsVisible());
  EXPECT_FALSE(Control(L"SFRM_ITEM_BG")->VIsVisible());
  std::vector<int32_t> widened = before;
  // The big background is 300 wide and the normal one 200, so the widths and the right-hand
  // positions grow by 100. The text position is left out and set to the middle of the widened
  // line, (200 + 100) / 2 = 150.
  for (size_t i = 0; i < widened.size() - 1; ++i) widened[i] += 100;
  widened.back() = (before[8] + 100) / 2;
  EXPECT_EQ(Widths(), widened);
  // A second call in the same layout must not add the 100 again.
  RunScript("SetInvViewSize(bag)");
  EXPECT_EQ(Widths(), widened) << "no change, no width change";
  script_.slotCounts = {{2, 36}};
  RunScript("SetInvViewSize(bag)");
  std::vector<int32_t> restored = before;
  // The text position is worked out anew, not put back: half of 200 is 100, whatever it was before
  // the first call.
  restored.back() = before[8] / 2;
  EXPECT_EQ(Widths(), restored);
}

// The shown kind and the wearable request; the same kind again still asks
// for the marks.
TEST_F(InventoryViewsTest, ChangingTheKindShownRaisesTheWearableRequest) {
  EXPECT_TRUE(Is("GetInvViewGroup() == 1 and not GetReqInvWearableUpdate()"));
  RunScript("ChangeInvViewGroup(1)");
  EXPECT_TRUE(Is("GetInvViewGroup() == 1 and GetReqInvWearableUpdate()"));
  RunScript("SetReqInvWearableUpdate(false) ChangeInvViewGroup(3)");
  EXPECT_TRUE(Is("GetInvViewGroup() == 3 and GetReqInvWearableUpdate()"));
}

// The safe keeps the NPC it was opened through until it is closed; the
// closing packets carry the shared flag.
TEST_F(InventoryViewsTest, SafesKeepTheirNpcAndSendTheirClose) {
  RunScript("CallInvSafeUI(GUID('00010203-0405-0607-0809-0A0B0C0D0E0F'))");
  XUI::CXUI_Wnd* safe = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_INV_SAFE");
  ASSERT_NE(safe, nullptr);
  EXPECT_FALSE(UIScriptLayer().safeNpcGuid.IsNull());
  RunScript("CloseInvSafeUI() SendCloseSafe() SendCloseShareSafe()");
  EXPECT_TRUE(UIScriptLayer().safeNpcGuid.IsNull());
  EXPECT_TRUE(safe->IsClosed());
  // The packet number 0x431D goes out low byte first; the last byte is 0 for the plain safe and 1
  // for the shared one.
  const std::vector<std::vector<uint8_t>> expected = {{0x1D, 0x43, 0x00}, {0x1D, 0x43, 0x01}};
  EXPECT_EQ(script_.sent, expected);
}

}  // namespace
