// Base globals over the client's managers and the resource table.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/NiApplication.h"
#include "client/app/QdClientSwitches.h"
#include "client/script/LuaValue.h"
#include "client/script/feature/QdIChatDialogHost.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

class ManagerGlobalsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
  }
  void TearDown() override {
    // The table manager is a singleton, so the row a test put in would stay for later tests;
    // filling it with empty tables takes the row out.
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    ScriptFixture::TearDown();
  }
};

TEST_F(ManagerGlobalsTest, ActorPathsComeFromTheResourceTable) {
  DefTables tables;
  tagTblDefRes row;
  row.resNo = 5;
  row.f2 = L"name";
  row.xmlPath = L"actor/knight.xml";
  tabletest::At<28>(tables)[tagTBL_KEY<int>(5)] = row;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  // The path is stored as wide text and reaches the script as a plain string. A number without a
  // row and a nil argument both give nil.
  EXPECT_TRUE(Is("GetActorPath(5) == 'actor/knight.xml'"));
  EXPECT_TRUE(Is("GetActorPath(6) == nil"));
  EXPECT_TRUE(Is("GetActorPath(nil) == nil"));
}

}  // namespace

namespace {

TEST_F(ManagerGlobalsTest, TeleMoveChangesOnlyWithTheConfigurationsDebugSwitch) {
  // All four script functions set the same flag. Each round ends with the flag false, so the first
  // check of the next round shows that the call with the debug switch off changed nothing.
  for (const char* pcName : {"SetTeleMove", "set_builder", "add_item", "allserver_notice"}) {
    ClientSwitches().bDebugEnabled = false;
    Run(std::string(pcName) + "(true)");
    EXPECT_FALSE(ManagerGlobals::IsTeleMove()) << pcName;
    ClientSwitches().bDebugEnabled = true;
    Run(std::string(pcName) + "(true)");
    EXPECT_TRUE(ManagerGlobals::IsTeleMove()) << pcName;
    Run(std::string(pcName) + "(false)");
    EXPECT_FALSE(ManagerGlobals::IsTeleMove()) << pcName;
  }
  // The switches are shared by the whole program, so the debug switch must not stay on for other
  // tests.
  ClientSwitches().bDebugEnabled = false;
}

}  // namespace

namespace {

TEST_F(ManagerGlobalsTest, GetMyPilotHoldsThePlayersPilotOrNone) {
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    RegisterActionScriptValues(kGuard.GetState());
  }
  // The result is kept in a script global so that it cannot be collected while it is examined. The
  // pop afterwards leaves the stack as it was found.
  auto kPilotOf = [this](const char* pcExpression) {
    Run(std::string("kept = ") + pcExpression);
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getglobal(L, "kept");
    const lwPilot* pkPilot = lua_tinker::FindSelf<lwPilot>(L, -1);
    IActionPilot* pkFound = pkPilot != nullptr ? pkPilot->Get() : nullptr;
    lua_pop(L, 1);
    return pkFound;
  };
  // The helper gives null both for a value that is no pilot and for one that holds none, so this
  // check first shows that the script does receive a value.
  EXPECT_TRUE(Is("GetMyPilot() ~= nil"));
  EXPECT_EQ(kPilotOf("GetMyPilot()"), nullptr);
  FakePilotRegistry kRegistry;
  ActionTestCharacter kPlayer{UT_PLAYER, L"Player"};
  kRegistry.Add(kPlayer);
  kRegistry.player = &kPlayer.pilot;
  EXPECT_EQ(kPilotOf("GetMyPilot()"), &kPlayer.pilot);
}

}  // namespace

namespace {

class RecordingChatHost : public QdIChatDialogHost {
 public:
  void CloseInGameChatWindows() override { kCalls.push_back("close"); }
  void CreateChatWindow() override { kCalls.push_back("create"); }
  int32_t GetScreenWidth() const override { return iScreenWidth; }
  int32_t GetScreenHeight() const override { return 600; }
  // The last two numbers act as the width and height in the placement: 800 plus the chat window's
  // 300 makes the 1100 used below, and half of 700 the 350. The leading 10s have no effect on the
  // result.
  Rect GetGameWindowRect() const override { return {10, 10, 800, 700}; }
  Rect GetChatWindowRect() const override { return {0, 0, 300, 400}; }
  void MoveGameWindow(int32_t x, int32_t y) override {
    kCalls.push_back("game " + std::to_string(x) + "," + std::to_string(y));
  }
  void MoveChatWindow(int32_t x, int32_t y) override {
    kCalls.push_back("chat " + std::to_string(x) + "," + std::to_string(y));
  }

  int32_t iScreenWidth = 1600;
  std::vector<std::string> kCalls;
};

class WindowedApplication : public NiApplication {
 public:
  WindowedApplication() : NiApplication("test", 800, 600) {}
};

TEST_F(ManagerGlobalsTest, CreateChatDlgPlacesThePairOrShowsTheFullScreenMessage) {
  RecordingChatHost kHost;
  QdIChatDialogHost::Set(&kHost);
  Run("shown = {} function CommonMsgBox(text, kind) shown[#shown + 1] = kind end");
  WindowedApplication kApplication;
  // Centred: (1600 - 1100) / 2 = 250; 300 - 350 raised to 0.
  Run("CreateChatDlg()");
  EXPECT_EQ(kHost.kCalls, (std::vector<std::string>{"close", "create", "game 250,0", "chat 1050,0"}));
  kHost.kCalls.clear();
  // Now (1000 - 1100) / 2 is -50, which is raised to 0. The chat window still goes at the game
  // window's right edge, 0 + 800, even though the pair is wider than the screen.
  kHost.iScreenWidth = 1000;
  Run("CreateChatDlg()");
  EXPECT_EQ(kHost.kCalls, (std::vector<std::string>{"close", "create", "game 0,0", "chat 800,0"}));
  kHost.kCalls.clear();
  // In full screen the host must not be called at all, not even to close windows. The single
  // message also shows that the two windowed calls before it raised none.
  kApplication.SetFullscreen(true);
  Run("CreateChatDlg()");
  EXPECT_TRUE(kHost.kCalls.empty());
  EXPECT_TRUE(Is("#shown == 1 and shown[1] == 1"));
  // The host is a local of this test, so the pointer has to be cleared before it goes out of
  // scope.
  QdIChatDialogHost::Set(nullptr);
}

}  // namespace
