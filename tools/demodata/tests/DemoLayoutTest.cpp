// The demo's start-up windows (the logo, log-in, realm, channel and
// character steps and their message box) laid out by the window library at
// the screen sizes a player may choose: made for that screen, and made at
// 1024 x 768 and moved when the screen grows.
#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace demodata {
namespace {

struct PlacedWindow {
  const wchar_t* id;
  int32_t x, y, width, height;
};

struct ScreenLayout {
  const char* what;
  POINT2 screen;
  std::vector<PlacedWindow> windows;
};

// Hand-worked from the layouts (designed for 1024 x 768, offset = the
// screen's size - 1024 x 768): a full-screen form scales by the larger of
// the two ratios to (1024 f + 1) x (768 f + 1), centred; "ALIGN_X" 50 puts
// a window at half the free width; a window without alignment or
// "IS_ABSOLUTE_X" moves by the offset, keeping its distance to the right
// edge (and the same downwards).
const std::vector<ScreenLayout>& StartUpLayouts() {
  static const std::vector<ScreenLayout> layouts = {
      {"1024 x 768",
       {1024, 768},
       {{L"FRM_KESTRANE_LOGO", 0, 0, 1025, 769},
        {L"LoginBg", 0, 0, 1025, 769},
        {L"LoginDlg", 352, 420, 320, 200},
        {L"FRM_SERVER_BG", 0, 0, 1025, 769},
        {L"FRM_SV_CH_SELECT_TITLE", 312, 40, 400, 44},
        {L"FRM_DEFAULT_REALM", 232, 112, 560, 220},
        {L"FRM_TRADE_CHANNEL_TIP", 312, 720, 400, 24},
        {L"FRM_DEFAULT_CHANNEL", 252, 338, 520, 430},
        {L"FRM_CHAR_LIST", 704, 104, 300, 560},
        {L"FRM_BACK_IMAGE", 20, 304, 320, 160},
        {L"FRM_LOADING_IMG", 0, 0, 1025, 769},
        {L"CommonMsgBox", 312, 304, 400, 160}}},
      // f = 1.875; offset (896, 312).
      {"1920 x 1080",
       {1920, 1080},
       {{L"FRM_KESTRANE_LOGO", 0, -180, 1921, 1441},
        {L"LoginBg", 0, -180, 1921, 1441},
        {L"LoginDlg", 800, 651, 320, 200},
        {L"FRM_SERVER_BG", 0, -180, 1921, 1441},
        {L"FRM_SV_CH_SELECT_TITLE", 760, 40, 400, 44},
        {L"FRM_DEFAULT_REALM", 680, 112, 560, 220},
        {L"FRM_TRADE_CHANNEL_TIP", 760, 1032, 400, 24},
        {L"FRM_DEFAULT_CHANNEL", 700, 650, 520, 430},
        {L"FRM_CHAR_LIST", 1600, 260, 300, 560},
        {L"FRM_BACK_IMAGE", 20, 460, 320, 160},
        {L"FRM_LOADING_IMG", 0, -180, 1921, 1441},
        {L"CommonMsgBox", 760, 460, 400, 160}}},
      // f = 1.25; offset (256, 32).
      {"1280 x 800",
       {1280, 800},
       {{L"FRM_KESTRANE_LOGO", 0, -80, 1281, 961},
        {L"LoginBg", 0, -80, 1281, 961},
        {L"LoginDlg", 480, 444, 320, 200},
        {L"FRM_SERVER_BG", 0, -80, 1281, 961},
        {L"FRM_SV_CH_SELECT_TITLE", 440, 40, 400, 44},
        {L"FRM_DEFAULT_REALM", 360, 112, 560, 220},
        {L"FRM_TRADE_CHANNEL_TIP", 440, 752, 400, 24},
        {L"FRM_DEFAULT_CHANNEL", 380, 370, 520, 430},
        {L"FRM_CHAR_LIST", 960, 120, 300, 560},
        {L"FRM_BACK_IMAGE", 20, 320, 320, 160},
        {L"FRM_LOADING_IMG", 0, -80, 1281, 961},
        {L"CommonMsgBox", 440, 320, 400, 160}}},
  };
  return layouts;
}

// A window library of its own, the program's left as it was.
class DemoLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = XUI::Globals();
    Fresh();
  }
  void TearDown() override {
    manager_.reset();
    XUI::Globals() = saved_;
  }

  // A new library holding the demo's start-up layouts.
  void Fresh() {
    manager_.reset();
    XUI::Globals() = XUI::CXUI_Globals();
    manager_ = std::make_unique<XUI::CXUI_Manager>();
    for (const char* file : {"Logo", "Login", "Realm", "Channel", "Character", "Message"}) {
      ASSERT_TRUE(manager_->Reader().ParseText(vtest::ReadFile(vtest::RepoPath("demo/xml/UI/") + file + ".xml")))
          << file;
    }
  }

  static void SetScreen(POINT2 screen) {
    XUI::Globals().screenSize = screen;
    XUI::Globals().fixedResolution = screen.x == 1024 && screen.y == 768;
  }

  static void ExpectPlaced(XUI::CXUI_Wnd* window, const PlacedWindow& placed) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Location().x, placed.x);
    EXPECT_EQ(window->Location().y, placed.y);
    EXPECT_EQ(window->Width(), placed.width);
    EXPECT_EQ(window->Height(), placed.height);
  }

  std::unique_ptr<XUI::CXUI_Manager> manager_;

 private:
  XUI::CXUI_Globals saved_;
};

TEST_F(DemoLayoutTest, TheStartUpWindowsAreMadeForTheScreen) {
  for (const ScreenLayout& layout : StartUpLayouts()) {
    SCOPED_TRACE(layout.what);
    Fresh();
    SetScreen(layout.screen);
    for (const PlacedWindow& placed : layout.windows) {
      SCOPED_TRACE(std::string(placed.id, placed.id + std::wcslen(placed.id)));
      ExpectPlaced(manager_->Activate(placed.id, false, L""), placed);
    }
    // The loading text, centred on its box's left edge, stands in the
    // middle of the screen however the picture is scaled.
    const XUI::CXUI_Wnd* text = manager_->FindActive(L"FRM_LOADING_IMG")->GetControl(L"FRM_LOADING_TEXT");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TotalLocation().x, layout.screen.x / 2);
  }
}

// The windows open at 1024 x 768 when the player picks another size.
TEST_F(DemoLayoutTest, TheOpenStartUpWindowsFollowTheScreen) {
  for (const ScreenLayout& layout : StartUpLayouts()) {
    SCOPED_TRACE(layout.what);
    Fresh();
    SetScreen(POINT2(1024, 768));
    for (const PlacedWindow& placed : layout.windows) ASSERT_NE(manager_->Activate(placed.id, false, L""), nullptr);
    SetScreen(layout.screen);
    manager_->RelocateForScreen(POINT2(layout.screen.x - 1024, layout.screen.y - 768));
    for (const PlacedWindow& placed : layout.windows) {
      SCOPED_TRACE(std::string(placed.id, placed.id + std::wcslen(placed.id)));
      ExpectPlaced(manager_->FindActive(placed.id), placed);
    }
  }
}

// The emoticon window as its code finds it: the four page buttons by their
// build index, 54 apart; the page's 24 slots, six a row 34 apart and four
// rows 32 apart below the name line; the hidden highlight; the sub-type
// drop-down's list.
TEST_F(DemoLayoutTest, TheEmoticonWindowHoldsItsPagesSlotsAndDropDown) {
  ASSERT_TRUE(manager_->Reader().ParseText(vtest::ReadFile(vtest::RepoPath("demo/xml/UI/Emoticon.xml"))));
  SetScreen({1024, 768});
  XUI::CXUI_Wnd* window = manager_->Activate(L"FRM_NOVEL_ACTION", false, L"");
  ASSERT_NE(window, nullptr);
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_NOVEL_TYPE" + std::to_wstring(n)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->BuildIndex(), n);
    EXPECT_EQ(button->Location().x, 8 + 54 * n);
    EXPECT_EQ(button->Location().y, 8);
  }
  XUI::CXUI_Wnd* page = window->GetControl(L"FRM_SUB_NOVEL");
  ASSERT_NE(page, nullptr);
  for (int n = 0; n < 24; ++n) {
    SCOPED_TRACE(n);
    const XUI::CXUI_Wnd* slot = page->GetControl(L"FRM_ICON" + std::to_wstring(n));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Location().x, 34 * (n % 6));
    EXPECT_EQ(slot->Location().y, 24 + 32 * (n / 6));
  }
  EXPECT_EQ(page->GetControl(L"FRM_ICON24"), nullptr);
  EXPECT_NE(page->GetControl(L"FRM_SUB_TYPE_TEXT"), nullptr);
  EXPECT_NE(page->GetControl(L"FRM_DROP_SUB_TYPE"), nullptr);
  const XUI::CXUI_Wnd* cursor = page->GetControl(L"IMG_CURSOR");
  ASSERT_NE(cursor, nullptr);
  EXPECT_FALSE(cursor->VIsVisible());
  XUI::CXUI_Wnd* drop = manager_->Activate(L"FRM_EMOTI_SUB_TYPE_DROP", false, L"");
  ASSERT_NE(drop, nullptr);
  EXPECT_NE(dynamic_cast<XUI::CXUI_List*>(drop->GetControl(L"LST_DROP")), nullptr);
}

}  // namespace
}  // namespace demodata
