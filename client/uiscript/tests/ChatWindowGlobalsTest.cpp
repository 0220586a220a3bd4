/*
 * Tests CallChatWindow, which places, sizes and equips the chat windows for the current preset.
 * The preset comes from script_.chatPreset and the argument is passed on to the filter. Native
 * effects are recorded in script_.calls and script effects in the Lua table log, so both orders
 * can be compared. Screen size and resolution mode are globals that decide the position; tests
 * change them, and TearDown puts them back.
 */
#include <string>
#include <vector>

#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using uiscripttest::UIScriptTest;

class ChatWindowGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // The positions 5,6 and 7,8 matter: they are what the first test expects to be saved before
    // the windows move.
    LoadLayout(
        "<XUI><FORM ID=\"ChatOut\" X=\"5\" Y=\"6\" W=\"10\" H=\"10\"><FORM ID=\"CHAT_BG\" W=\"300\" H=\"100\">"
        "<FORM ID=\"SFRM_CHATOUT_BG\" W=\"9\" H=\"9\"/><BUTTON ID=\"BTN_FILTER_OPTION\" W=\"9\" H=\"9\"/>"
        "<BUTTON ID=\"BTN_EMOTICON\" W=\"9\" H=\"9\"/><BUTTON ID=\"BTN_EMOTION\" W=\"9\" H=\"9\"/>"
        "<CHECK_BUTTON ID=\"BTN_CHATFILTER_CHAT\" W=\"9\" H=\"9\"/><CHECK_BUTTON ID=\"BTN_CHATFILTER_GUILD\" W=\"9\" "
        "H=\"9\"/><CHECK_BUTTON ID=\"BTN_CHATFILTER_PARTY\" W=\"9\" H=\"9\"/><CHECK_BUTTON ID=\"BTN_CHATFILTER_TRADE\" "
        "W=\"9\" H=\"9\"/><FORM ID=\"FRM_COLOR_BG\" W=\"9\" H=\"9\"><IMG ID=\"IMG_BTN_BG3\" W=\"9\" H=\"9\"/></FORM>"
        "</FORM></FORM><FORM ID=\"SysChatOut\" X=\"7\" Y=\"8\" W=\"10\" H=\"30\"/>"
        "<FORM ID=\"ChatBar\" W=\"300\" H=\"20\"><BUTTON ID=\"BTN_TELL_TYPE\" W=\"9\" H=\"9\"/></FORM>"
        "<FORM ID=\"QuickInvEx\" W=\"400\" H=\"44\"/></XUI>");
    chat_ = Open(L"ChatOut");
    system_ = Open(L"SysChatOut");
    bar_ = Open(L"ChatBar");
    background_ = chat_->GetControl(L"CHAT_BG");
    // These script functions are replaced by recorders, so the tests see which are called and in
    // what order without running them.
    RunScript("log = {} function ChatSetPreset(n) log[#log + 1] = 'preset' .. n end "
              "function ChangeChatOutSize(n) log[#log + 1] = 'size' .. n end "
              "function ChatMode_FilterSet(w, mode) log[#log + 1] = 'filter' .. mode end");
  }
  void TearDown() override {
    // The globals outlive the fixture; a 1280 by 1024 screen left behind would shift the positions
    // expected elsewhere.
    XUI::Globals().screenSize = POINT2(1024, 768);
    XUI::Globals().fixedResolution = fixedResolution_;
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  bool Enabled(XUI::CXUI_Wnd* holder, const wchar_t* id) { return holder->GetControl(id)->IsEnable(); }

  // Read when the fixture object is built, which is before SetUp and the test body can change the
  // global.
  const bool fixedResolution_ = XUI::Globals().fixedResolution;
  XUI::CXUI_Wnd* chat_ = nullptr;
  XUI::CXUI_Wnd* system_ = nullptr;
  XUI::CXUI_Wnd* bar_ = nullptr;
  XUI::CXUI_Wnd* background_ = nullptr;
};

TEST_F(ChatWindowGlobalsTest, WidePresetsAreCentredAndLoseTheirExtras) {
  // Presets are laid out for 1024 by 768. On this screen the margins are (1280 - 1024) / 2 and
  // (1024 - 768) / 2, both 128, and they are added to the preset's 12,715.
  XUI::Globals().screenSize = POINT2(1280, 1024);
  XUI::Globals().fixedResolution = false;
  script_.chatPreset = 2;
  dynamic_cast<XUI::CXUI_CheckButton*>(background_->GetControl(L"BTN_CHATFILTER_PARTY"))->SetCheckState(true);
  RunScript("CallChatWindow(3)");
  EXPECT_EQ(chat_->Location().x, 12 + 128);
  EXPECT_EQ(chat_->Location().y, 715 + 128);
  EXPECT_EQ(chat_->Width(), 685);
  EXPECT_EQ(chat_->Height(), 83);
  EXPECT_FALSE(chat_->CanDrag());
  EXPECT_FALSE(Enabled(bar_, L"BTN_TELL_TYPE"));
  EXPECT_FALSE(Enabled(background_, L"BTN_EMOTICON"));
  EXPECT_TRUE(background_->GetControl(L"BTN_CHATFILTER_TRADE")->VIsVisible());
  // The old positions are saved first, since placing the windows overwrites them. The system chat
  // lands above the chat window: 843 less its height of 83 is 760.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SaveChatPositions 5,6 7,8", "PlaceSysChat 140,760",
                                                      "SetChatFilter 3"}));
  EXPECT_TRUE(Is("table.concat(log, ' ') == 'preset1 filter3'"));
}

TEST_F(ChatWindowGlobalsTest, TheDefaultPresetSitsOverTheExtensionBar) {
  // The open bar is 44 high, and the chat window is raised by just that much, from 669 to 625.
  Open(L"QuickInvEx");
  RunScript("CallChatWindow(1)");
  EXPECT_EQ(chat_->Location().x, 0);
  EXPECT_EQ(chat_->Location().y, 669 - 44);
  EXPECT_TRUE(chat_->CanDrag());
  EXPECT_TRUE(Enabled(bar_, L"BTN_TELL_TYPE"));
  EXPECT_TRUE(Enabled(background_, L"BTN_EMOTION"));
  // Here the stored size is read and size 0 applied, and the chat can be dragged again.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"ReadChatOutSize", "PlaceSysChat 0,505", "SetChatFilter 1"}))
      << "nothing saved for the default preset";
  EXPECT_TRUE(Is("table.concat(log, ' ') == 'preset1 size0 filter1'"));
}

TEST_F(ChatWindowGlobalsTest, PresetOneHidesTradeAndANativeChatLeavesAllAlone) {
  script_.chatPreset = 1;
  RunScript("CallChatWindow(2)");
  EXPECT_EQ(chat_->Location().x, 53);
  // The screen has 768 rows, so the last is 767; a window 120 high then starts at 647.
  EXPECT_EQ(chat_->Location().y, 767 - 120) << "the preset reaches below the screen: its bottom held at the last row";
  EXPECT_FALSE(background_->GetControl(L"BTN_CHATFILTER_TRADE")->VIsVisible());
  // The picture behind the trade button is hidden along with it, or an empty frame would remain.
  EXPECT_FALSE(background_->GetControl(L"FRM_COLOR_BG")->GetControl(L"IMG_BTN_BG3")->VIsVisible());
  script_.calls.clear();
  // While the native chat is active, the call returns before any native or script step.
  script_.nativeChat = true;
  RunScript("log = {} CallChatWindow(2)");
  EXPECT_TRUE(script_.calls.empty());
  EXPECT_TRUE(Is("#log == 0"));
  // Switched off again first, so that the silence below comes from the preset number 7 alone.
  script_.nativeChat = false;
  script_.chatPreset = 7;
  RunScript("CallChatWindow(2)");
  EXPECT_TRUE(script_.calls.empty()) << "no such preset";
}

}  // namespace
