// The login road's script class "ChannelWnd" and its script functions.
#include <gtest/gtest.h>

#include "client/app/QdClientNetwork.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/features/login/LoginRoadInstall.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/lwUILogin.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "messenger/game/MessengerHost.h"
#include "messenger/game/ZRGameLogin.h"
#include "platform/messenger/FakeMessenger.h"
#include "xui/base/CXUI_Wnd.h"

namespace logintest {
namespace {

class LoginScriptsTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lwUILogin::RegisterScripts(kGuard.GetState());
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN);
  }

  // The window as the script global "win".
  void SetWindowGlobal(XUI::CXUI_Wnd* pkWnd) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::push(kGuard.GetState(), pkWnd);
    lua_setglobal(kGuard.GetState(), "win");
  }

  // The script's value of an expression, as text.
  std::string Evaluate(const std::string& kExpression) {
    RunScript("result = tostring(" + kExpression + ")");
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getglobal(L, "result");
    std::string kText = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return kText;
  }
};

TEST_F(LoginScriptsTest, EveryNameIsPublished) {
  for (const char* pcName :
       {"OnCallOnLoginDlg", "SendSelectCharacter", "LoginIDSave", "OnCallLoginDlg", "UIItemDeSelect", "UIItemDeSelect2",
        "CloseServerTuringCard", "GetTurnStartTime", "TryLogin", "GetAccountID", "ClearAutoLogin",
        "SetDisConnectFlush", "DisconnectLoginServer", "GetCurrentChennelName",
        "CannotConnectLogin"}) {
    EXPECT_EQ(Evaluate(std::string("type(") + pcName + ")"), "function") << pcName;
  }
  for (const char* pcMethod :
       {"LoginToChannel", "ReqChannelInfo", "SendRealm", "SendChannel", "SelectItem", "BackToRealmSelect"}) {
    EXPECT_EQ(Evaluate(std::string("type(ChannelWnd.") + pcMethod + ")"), "function") << pcMethod;
  }
}

TEST_F(LoginScriptsTest, AChannelWindowValueActsOnItsWindow) {
  XUI::CXUI_Wnd* pkWnd = Open(L"FRM_CHANNEL_CHANGING");
  const uint8_t abyThree[3] = {1, 0, 2};
  pkWnd->SetCustomData(abyThree, sizeof abyThree);
  SetWindowGlobal(pkWnd);
  RunScript("local w = ChannelWnd(win) w:LoginToChannel() w:BackToRealmSelect()");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0].kBytes, vtest::HexBytes("03 00 00 00 00 00"));
  EXPECT_EQ(Sent()[1].kBytes, vtest::HexBytes("4f 36"));
  // Without ':' the method has no value to act on.
  EXPECT_EQ(Evaluate("select(2, pcall(function() ChannelWnd(win).LoginToChannel() end))"
                     ":find([[no class at first argument. (forgot ':' expression ?)]], 1, true) ~= nil"),
            "true");
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Evaluate("GetCurrentChennelName()"), "0");
}

TEST_F(LoginScriptsTest, AScriptToldOfAFailedConnectReopensTheLoginButton) {
  RecordScripts({"CommonMsgBox"});
  Texts({72});
  XUI::CXUI_Wnd* pkLogin = Open(L"LoginDlg");
  pkLogin->GetControl(L"TRY_LOGIN")->SetClosed(true);
  RunScript("CannotConnectLogin()");
  EXPECT_FALSE(pkLogin->GetControl(L"TRY_LOGIN")->IsClosed());
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(T72,true,0)");
}

TEST_F(LoginScriptsTest, ShutDownWipesThePassword) {
  InstallLoginRoad();
  g_kNetwork.SetPassword(L"secret");
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_CHANNEL_CHANGE);  // kept for a re-login until the end
  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::SELECTION_STAGE);
  EXPECT_EQ(g_kNetwork.GetPassword(), L"");
  QdShutDownRegistry::Instance().Clear();
}

// The messenger's region, its start-up accepted.
class StartedMessengerHost : public MessengerHost {
 public:
  std::wstring GetText(uint32_t) override { return L""; }
  void CloseWindow(const std::wstring&) override {}
  void ShowMessageBox(const std::wstring&) override {}
  uint32_t GetMainWindowId() override { return 1; }
  int32_t GetServiceRegion() override { return 7; }
};

TEST_F(LoginScriptsTest, ShutDownLeavesTheMessengerAlone) {
  InstallLoginRoad();
  FakeMessenger::Instance().Reset();
  StartedMessengerHost host;
  InitZRClient(host);
  const size_t startUpCalls = FakeMessenger::Instance().GetCalls().size();
  ASSERT_GT(startUpCalls, 0u);
  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::SELECTION_STAGE);
  EXPECT_EQ(FakeMessenger::Instance().GetCalls().size(), startUpCalls);
  QdShutDownRegistry::Instance().Clear();
  FakeMessenger::Instance().Reset();
}

TEST_F(LoginScriptsTest, AMessengerLogInBoxIsTheQuitBoxUnderAnAutomaticLogIn) {
  InstallLoginRoad();
  RecordScripts({"CommonMsgBox", "QuitMsgBox_ZV"});
  Texts({18061});
  FakeMessenger::Instance().Reset();
  FakeMessenger::Instance().SetAcceptLocale(false);
  StartedMessengerHost host;
  InitZRClient(host);  // the locale refused: a log-in shows 18061 at once
  Ports().session = &g_kNetwork;
  std::wstring kPassport;
  for (bool bAutoLogin : {false, true}) {
    QdLoginSettings::Instance().SetInUse(bAutoLogin);
    EXPECT_FALSE(QdLoginRoad::Instance().Hooks().messengerLogin(L"abc", L"pw", false, kPassport));
  }
  QdLoginSettings::Instance().SetInUse(false);
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(T18061,true) | QuitMsgBox_ZV(T18061,true)");
  FakeMessenger::Instance().Reset();
}

}  // namespace
}  // namespace logintest
