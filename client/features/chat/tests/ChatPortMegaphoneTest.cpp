// The megaphone notice through the chat's packet port: by its kind and
// scope it fills the megaphone window, the event message window or the
// fire-love window, or goes to a script; each shown line is logged in the
// chat under its mode and closes its window six seconds later.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "client/features/chat/ChatPort.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "client/features/firelove/QdFireLoveSMSMgr.h"
#include "client/net/records/SChatSender.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/tests/EmptyWorldScene.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// The chat output with one list for every mode, and the notice windows.
constexpr const char* kMegaphoneLayout = R"(<XUI>
  <FORM ID="LOG_ITEM" W="300" H="12"><FORM ID="FRM_ID_RECT" W="60" H="12"/></FORM>
  <FORM ID="ChatOut" W="300" H="200"><FORM ID="CHAT_BG" W="300" H="200"/>
    <LIST ID="LST_ALL" W="300" H="150" ELEMENT_ID="LOG_ITEM"/></FORM>
  <FORM ID="SysChatOut" W="300" H="100"><LIST ID="LST_ALL" W="300" H="100" ELEMENT_ID="LOG_ITEM"/></FORM>
  <FORM ID="FRM_MEGAPHONE_MSG" W="300" H="40"><FORM ID="FRM_TEXT" W="280" H="20"/>
    <FORM ID="FRM_CH_MEGAPHONE" W="20" H="20"/><FORM ID="FRM_SV_MEGAPHONE" W="20" H="20"/></FORM>
  <FORM ID="FRM_EVT_SMS_MSG" W="300" H="40"><FORM ID="FRM_TEXT" W="280" H="20"/></FORM>
  <FORM ID="FRM_EVT_FIRELOVE_MSG" W="200" H="80">
    <FORM ID="FRM_BOY_NAME" W="90" H="20"/><FORM ID="FRM_GIRL_NAME" W="90" H="20"/></FORM>
</XUI>)";
constexpr uint32_t kChannel = 2;
constexpr uint32_t kServer = 3;

SChatSender Notice(uint32_t scope, uint32_t kind, const std::wstring& message = L"Aed") {
  SChatSender notice;
  notice.dwFirst = scope;
  notice.dwSecond = kind;
  notice.kName = L"Herald";
  notice.kSecondText = message;
  notice.kThirdText = L"Bry";
  notice.dwLast = 4711;
  return notice;
}

// The program's window manager, which the notice windows are made in, also
// holds the chat output.
class ChatPortMegaphoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    savedManager = XUI::Globals().manager;
    XUI::Globals().manager = &Manager();
    // Other tests of the program's manager lay out a chat output of their
    // own, and their closed windows wait in its buffer.
    Manager().SaveActiveAndReset();
    ASSERT_TRUE(Manager().Reader().ParseText(kMegaphoneLayout));
    texts.SetText(2111, L"%s to %s");
    g_pkTT = &texts;
    SetUIScriptServices(&services);
    QdChatMgrClient::Instance().Clear();
    QdChatMgrUtil::ChatFilterClear();
    for (uint8_t mode : {1, 18, 19, 28}) QdChatMgrUtil::ChatFilterAdd(1, mode, L"LST_ALL");
    Manager().Activate(L"ChatOut", false, L"");
    Manager().Activate(L"SysChatOut", false, L"");
    QdEventTimer::Instance().DelAllTimer();
  }
  void TearDown() override {
    QdEventTimer::Instance().DelAllTimer();
    QdFireLoveSMSMgr::Instance().Clear();
    // Closed windows wait in the manager's buffer for their next call: those
    // go too, so that no test sees another's texts.
    Manager().SaveActiveAndReset();
    QdChatMgrClient::Instance().Clear();
    QdChatMgrUtil::ChatFilterClear();
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    XUI::Globals().manager = savedManager;
  }
  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  static XUI::CXUI_Wnd* Window(const wchar_t* id) { return Manager().FindActive(id); }
  static std::wstring Shown(const wchar_t* id, const wchar_t* control) {
    XUI::CXUI_Wnd* window = Window(id);
    XUI::CXUI_Wnd* child = window != nullptr ? window->GetControl(control) : nullptr;
    return child != nullptr ? child->Text() : L"(none)";
  }
  static bool Visible(const wchar_t* control) {
    return Window(L"FRM_MEGAPHONE_MSG")->GetControl(control)->VIsVisible();
  }
  // The chat lines, oldest first: the mode's label (empty here) in its
  // colour, the sender's name as a link and the text.
  static std::vector<std::wstring> Logged() {
    std::vector<std::wstring> out;
    auto* list = dynamic_cast<XUI::CXUI_List*>(Window(L"ChatOut")->GetControl(L"LST_ALL"));
    for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      out.push_back(item->pWnd->Text());
    }
    return out;
  }
  static std::wstring Line(uint8_t mode, const std::wstring& text) {
    wchar_t input[32];
    swprintf(input, 32, L"{C=%#x/}", QdChatMgrClient::ChatInputColor(mode));
    return std::wstring(input) + L"[]" + input + L"{O=U/}{EP=0/}Herald{END=0/}{O=0/} : " + text;
  }

  XUI::CXUI_Manager* savedManager = nullptr;
  QdTextLookup texts;
  chattest::OptionServices services;
  ChatPort port;
};

TEST_F(ChatPortMegaphoneTest, AServerMegaphoneShowsTheLineAndLogsIt) {
  port.ShowMegaphoneMessage(Notice(kServer, 0, L"hear me"), SItemLinkList());
  ASSERT_NE(Window(L"FRM_MEGAPHONE_MSG"), nullptr);
  EXPECT_EQ(Shown(L"FRM_MEGAPHONE_MSG", L"FRM_TEXT"), L"Herald : hear me");
  EXPECT_TRUE(Visible(L"FRM_SV_MEGAPHONE"));
  EXPECT_FALSE(Visible(L"FRM_CH_MEGAPHONE"));
  EXPECT_EQ(Logged(), std::vector<std::wstring>{Line(19, L"hear me")});
}

// On screen a server megaphone stays: the channel one is only logged.
TEST_F(ChatPortMegaphoneTest, AChannelMegaphoneGivesWayToAServerOneOnScreen) {
  port.ShowMegaphoneMessage(Notice(kChannel, 0, L"first"), SItemLinkList());
  EXPECT_EQ(Shown(L"FRM_MEGAPHONE_MSG", L"FRM_TEXT"), L"Herald : first");
  EXPECT_TRUE(Visible(L"FRM_CH_MEGAPHONE"));
  EXPECT_FALSE(Visible(L"FRM_SV_MEGAPHONE"));
  port.ShowMegaphoneMessage(Notice(kServer, 7, L"server"), SItemLinkList());
  port.ShowMegaphoneMessage(Notice(kChannel, 0, L"late"), SItemLinkList());
  EXPECT_EQ(Shown(L"FRM_MEGAPHONE_MSG", L"FRM_TEXT"), L"Herald : server");
  EXPECT_TRUE(Visible(L"FRM_SV_MEGAPHONE"));
  EXPECT_EQ(Logged(),
            (std::vector<std::wstring>{Line(18, L"first"), Line(19, L"server"), Line(18, L"late")}));
}

TEST_F(ChatPortMegaphoneTest, AnotherScopeShowsNothingButIsLoggedPlain) {
  port.ShowMegaphoneMessage(Notice(5, 0, L"odd"), SItemLinkList());
  EXPECT_EQ(Shown(L"FRM_MEGAPHONE_MSG", L"FRM_TEXT"), L"");
  EXPECT_EQ(Logged(), std::vector<std::wstring>{Line(1, L"odd")});
}

TEST_F(ChatPortMegaphoneTest, AnEventMessageNamesBothInItsTitle) {
  port.ShowMegaphoneMessage(Notice(kServer, 2, L"congratulations"), SItemLinkList());
  ASSERT_NE(Window(L"FRM_EVT_SMS_MSG"), nullptr);
  EXPECT_EQ(Window(L"FRM_EVT_SMS_MSG")->Text(), L"Herald to Bry");
  EXPECT_EQ(Shown(L"FRM_EVT_SMS_MSG", L"FRM_TEXT"), L"congratulations");
  EXPECT_EQ(Window(L"FRM_MEGAPHONE_MSG"), nullptr);
  EXPECT_EQ(Logged(), std::vector<std::wstring>{Line(28, L"congratulations")});
}

TEST_F(ChatPortMegaphoneTest, AFireLoveNoticeShowsItsTwoNamesWithoutALine) {
  port.ShowMegaphoneMessage(Notice(kServer, 3), SItemLinkList());
  EXPECT_EQ(Shown(L"FRM_EVT_FIRELOVE_MSG", L"FRM_BOY_NAME"), L"Aed");
  EXPECT_EQ(Shown(L"FRM_EVT_FIRELOVE_MSG", L"FRM_GIRL_NAME"), L"Bry");
  EXPECT_TRUE(Logged().empty());
}

TEST_F(ChatPortMegaphoneTest, KindOneIsDropped) {
  port.ShowMegaphoneMessage(Notice(kServer, 1), SItemLinkList());
  EXPECT_EQ(Window(L"FRM_MEGAPHONE_MSG"), nullptr);
  EXPECT_TRUE(Logged().empty());
}

// A layout without the scope marks shows and logs nothing.
TEST_F(ChatPortMegaphoneTest, AWindowWithoutItsControlsIsLeftAlone) {
  XUI::CXUI_Wnd* window = Manager().Activate(L"FRM_MEGAPHONE_MSG", false, L"");
  ASSERT_NE(window, nullptr);
  window->GetControl(L"FRM_SV_MEGAPHONE")->SetID(L"FRM_OTHER");
  port.ShowMegaphoneMessage(Notice(kServer, 0), SItemLinkList());
  EXPECT_EQ(Shown(L"FRM_MEGAPHONE_MSG", L"FRM_TEXT"), L"");
  EXPECT_TRUE(Logged().empty());
}

TEST_F(ChatPortMegaphoneTest, KindFourGoesToTheSweetHeartScript) {
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    ASSERT_EQ(luaL_dostring(guard.GetState(), "function SweetHeartNPC_Talk(n) talked = n end"), 0);
  }
  port.ShowMegaphoneMessage(Notice(kServer, 4), SItemLinkList());
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_getglobal(guard.GetState(), "talked");
    EXPECT_EQ(lua_tointeger(guard.GetState(), -1), 4711);
    lua_pop(guard.GetState(), 1);
  }
  QdScripting::Terminate();
  EXPECT_EQ(Window(L"FRM_MEGAPHONE_MSG"), nullptr);
  EXPECT_TRUE(Logged().empty());
}

// In a world a shown notice closes its window by a timer named after its
// kind; a channel line that a server one keeps off the screen sets none.
TEST_F(ChatPortMegaphoneTest, AShownNoticeClosesByItsKindsTimerInAWorld) {
  port.ShowMegaphoneMessage(Notice(kServer, 0), SItemLinkList());
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u) << "no world, no timer";
  QdRenderMan& scenes = QdRenderMan::GetInstance();
  scenes.SetSceneFactory([](const char* id, bool, QdRenderMan*, bool&) -> QdIXmlObject* {
    auto* world = new rendertest::EmptyWorldScene;
    world->SetID(id);
    return world;
  });
  scenes.AddScene("w_town", false);
  scenes.InvalidateSceneContainer();
  port.ShowMegaphoneMessage(Notice(kChannel, 0), SItemLinkList());
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
  port.ShowMegaphoneMessage(Notice(kServer, 6), SItemLinkList());
  port.ShowMegaphoneMessage(Notice(kServer, 2), SItemLinkList());
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("CloseMegaPhoneUI6"));
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("CloseMegaPhoneUI2"));
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 2u);
  scenes.Terminate();
  scenes.SetSceneFactory(nullptr);
}

}  // namespace
