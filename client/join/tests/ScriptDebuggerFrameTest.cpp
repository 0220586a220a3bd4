// The files a remote script debugger asks to run run in the frame's
// debugger step, after the script reload.
#include <gtest/gtest.h>
#include <lua.hpp>

#include "client/app/NiAppCommandLine.h"
#include "client/app/QdFrameRegistry.h"
#include "client/join/ClientJoin.h"
#include "client/script/DebugRecord.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/tests/FakeDebuggerPeer.h"
#include "testing/TempDir.h"

namespace {

// A global that was never set reads as nil and so gives false, the same as one set to false. The
// pop leaves the stack as it was found.
bool ScriptGlobalIsTrue(const char* pcName) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_getglobal(kGuard.GetState(), pcName);
  const bool bTrue = lua_toboolean(kGuard.GetState(), -1) != 0;
  lua_pop(kGuard.GetState(), 1);
  return bTrue;
}

TEST(ScriptDebuggerFrameTest, AFileTheDebuggerAsksForRunsInTheFramesDebuggerStep) {
  JoinClientParts();
  vtest::TempDir kScripts;
  vtest::WriteFile(kScripts / "asked.lua", "AskedByDebugger = true\n");
  FakeDebuggerPeer kPeer;
  QdScriptSettings kSettings;
  kSettings.folder = kScripts.Path() + "/";
  // Host and port are joined by a comma. The settings must be in place before Init, which opens
  // the connection that the peer then accepts.
  kSettings.luaDebug = "127.0.0.1," + std::to_string(kPeer.Port());
  QdScripting::Configure(kSettings);
  ASSERT_TRUE(QdScripting::Init());
  kPeer.Accept();
  // The run-file text: ten characters the debugger drops, then the name.
  std::vector<uint8_t> kRunFile = DebugRecord::Make(DebugRecord::RUN_FILE);
  DebugRecord::PutText(kRunFile, 260, 256, "0123456789asked.lua");
  kPeer.Send(kRunFile);
  // This record follows the run-file record on the same connection, so its answer shows that the
  // request has already arrived. Without that wait, the frame steps below could run before there
  // was a file to run.
  kPeer.Send(DebuggerEvaluateRecord("0"));
  ASSERT_FALSE(kPeer.Receive().empty());
  QdFrameRegistry& kFrame = QdFrameRegistry::Instance();
  kFrame.Run(QdFrameRegistry::SCRIPT_RELOAD, 0.0f, 0.02f);
  EXPECT_FALSE(ScriptGlobalIsTrue("AskedByDebugger")) << "not the reload's";
  kFrame.Run(QdFrameRegistry::SCRIPT_DEBUGGER, 0.0f, 0.02f);
  EXPECT_TRUE(ScriptGlobalIsTrue("AskedByDebugger"));
  // The default settings go back in so that a later Init does not look for this test's peer and
  // folder.
  QdScripting::Terminate();
  QdScripting::Configure(QdScriptSettings());
}

// The program's "luadebug" option starts the debugger at the script start.
TEST(ScriptDebuggerFrameTest, TheCommandLinesOptionConnectsTheDebugger) {
  JoinClientParts();
  FakeDebuggerPeer kPeer;
  // The option must be there before Init. The script settings stay at their defaults, so the
  // address comes from the command line alone.
  NiAppCommandLine::CreateFromText(("-luadebug 127.0.0.1," + std::to_string(kPeer.Port())).c_str());
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  EXPECT_TRUE(kPeer.HasPendingConnection());
  QdScripting::Terminate();
  NiAppCommandLine::DestroyCommand();
}

}  // namespace
