// The chat outputs' places through the program's window-script answers: a
// content screen keeps where the player left them in the field, the field
// puts the chat output back there, and the system output sits above it.
#include <gtest/gtest.h>

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIChatWindowGlobals.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr const char* kOutputs = R"(<XUI>
  <FORM ID="ChatOut" X="0" Y="500" W="300" H="120"/>
  <FORM ID="SysChatOut" X="0" Y="300" W="300" H="60"/>
</XUI>)";

class ChatPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool loaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kOutputs);
    ASSERT_TRUE(loaded);
    XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
    SetUIScriptServices(&program);
    out = XUI::CXUI_Manager::Instance().Activate(L"ChatOut", false, L"");
    system = XUI::CXUI_Manager::Instance().Activate(L"SysChatOut", false, L"");
    ASSERT_TRUE(out != nullptr && system != nullptr);
  }
  void TearDown() override {
    chat.SetChatOutPos(-1, -1);
    chat.SetSysChatOutPos(-1, -1);
    chat.SetChatStation(0);
    chat.SetChatStation(0);  // the previous station too
    chat.SetChatFilter(1);
    SetUIScriptServices(nullptr);
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    XUI::Globals().manager = savedManager;
  }

  XUI::CXUI_Manager* const savedManager = XUI::Globals().manager;
  QdClientUIScriptServices program;
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  XUI::CXUI_Wnd* out = nullptr;
  XUI::CXUI_Wnd* system = nullptr;
};

TEST_F(ChatPlacesTest, TheFieldPutsTheOutputsBackWhereThePlayerLeftThem) {
  out->VSetLocation(30, 200, true);
  system->VSetLocation(31, 74, true);

  chat.SetChatStation(1);
  UIChatWindowGlobals::CallChatWindow(2);
  EXPECT_EQ(out->Location().x, 53);
  // Its bottom held at the screen's last row (767).
  EXPECT_EQ(out->Location().y, 767 - 120);
  EXPECT_EQ(system->Location().x, 53);
  EXPECT_EQ(system->Location().y, 767 - 240) << "above the chat output";
  EXPECT_FALSE(out->CanDrag());

  chat.SetChatStation(0);
  UIChatWindowGlobals::CallChatWindow(2);
  EXPECT_EQ(out->Location().x, 30);
  EXPECT_EQ(out->Location().y, 200);
  EXPECT_EQ(out->Width(), 384);
  EXPECT_EQ(system->Location().x, 30);
  EXPECT_EQ(system->Location().y, 200 - 120);
  EXPECT_TRUE(out->CanDrag());
}

// Without a saved place each station's preset stands (kept on the screen:
// its bottom at the last row, 767).
TEST_F(ChatPlacesTest, WithoutASavedPlaceTheStationsPresetStands) {
  struct Case {
    int32_t station;
    int32_t x, width, height;
  } const cases[] = {{0, 0, 384, 120}, {2, 12, 685, 83}, {3, 0, 384, 120}};
  for (const Case& c : cases) {
    chat.SetChatStation(c.station);
    UIChatWindowGlobals::CallChatWindow(2);
    EXPECT_EQ(program.ChatPreset(), c.station);
    EXPECT_EQ(out->Location().x, c.x) << c.station;
    EXPECT_EQ(out->Location().y, 767 - c.height) << c.station;
    EXPECT_EQ(out->Width(), c.width) << c.station;
    EXPECT_EQ(out->Height(), c.height) << c.station;
    EXPECT_EQ(system->Location().x, c.x) << c.station;
    EXPECT_EQ(system->Location().y, 767 - 2 * c.height) << c.station;
  }
}

// The filter the chat background's buttons chose is kept by the chat.
TEST_F(ChatPlacesTest, TheChosenFilterIsTheChatManagers) {
  EXPECT_EQ(chat.GetChatFilter(), 1);
  UIScriptServices().SetChatFilter(3);
  EXPECT_EQ(chat.GetChatFilter(), 3);
}

}  // namespace
