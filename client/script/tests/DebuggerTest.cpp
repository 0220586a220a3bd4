/*
 * Drives CQdLuaDebugger over a real loopback socket, with FakeDebuggerPeer as the debugging
 * client. Connect starts the debugger on the peer's port and accepts the connection; after that,
 * tests exchange length-prefixed records and read fields by byte offset. An evaluation request
 * sent last serves as a barrier, because its reply shows that the records before it were handled.
 * Tear-down stops the debugger before closing the Lua state it works on.
 */
#include <arpa/inet.h>
#include <lua.hpp>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "client/script/CQdLuaDebugger.h"
#include "client/script/DebugRecord.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptLibraries.h"
#include "client/script/tests/FakeDebuggerPeer.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

using namespace DebugRecord;

namespace {

std::vector<std::string> g_runFiles;
void RecordRunFile(const char* name) { g_runFiles.push_back(name); }

int g_resolves = 0;
// Reports success with an address that is not loopback, so the refusal must come from the address
// check and not from a failed lookup.
bool FarAwayResolver(const std::string&, sockaddr_storage& address, socklen_t& length) {
  ++g_resolves;
  auto& v4 = reinterpret_cast<sockaddr_in&>(address);
  v4 = sockaddr_in{};
  v4.sin_family = AF_INET;
  inet_pton(AF_INET, "192.0.2.1", &v4.sin_addr);
  length = sizeof v4;
  return true;
}


class DebuggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    L_ = luaL_newstate();
    ScriptLibraries::Open(L_);
    g_runFiles.clear();
  }
  void TearDown() override {
    debugger_.Stop();
    lua_close(L_);
  }
  void Connect() {
    // Start can connect before Accept is called, because the listening socket queues the
    // connection.
    ASSERT_TRUE(debugger_.Start(L_, peer_.Port(), "127.0.0.1", window_, RecordRunFile));
    peer_.Accept();
  }
  lua_State* L_ = nullptr;
  HWND window_ = nullptr;
  FakeDebuggerPeer peer_;
  CQdLuaDebugger debugger_;
};

TEST_F(DebuggerTest, OnlyLoopbackPeersAreReached) {
  auto v4 = [](const char* text) {
    sockaddr_storage address{};
    auto& a = reinterpret_cast<sockaddr_in&>(address);
    a.sin_family = AF_INET;
    inet_pton(AF_INET, text, &a.sin_addr);
    return LoopbackConnection::IsLoopback(address);
  };
  auto v6 = [](const char* text) {
    sockaddr_storage address{};
    auto& a = reinterpret_cast<sockaddr_in6&>(address);
    a.sin6_family = AF_INET6;
    inet_pton(AF_INET6, text, &a.sin6_addr);
    return LoopbackConnection::IsLoopback(address);
  };
  // The whole 127 block counts as loopback, and an IPv4 address carried inside an IPv6 one is
  // judged by its IPv4 part.
  EXPECT_TRUE(v4("127.0.0.1") && v4("127.9.8.7") && v6("::1") && v6("::ffff:127.0.0.1"));
  EXPECT_FALSE(v4("10.0.0.1") || v4("128.0.0.1") || v6("::2") || v6("::ffff:10.0.0.1"));

  LoopbackConnection::SetResolver(FarAwayResolver);
  g_resolves = 0;
  EXPECT_FALSE(debugger_.Start(L_, 4000, "debughost", nullptr, RecordRunFile));
  EXPECT_EQ(g_resolves, 1);
  // The resolver is set for the process and would stay in force for later tests.
  LoopbackConnection::SetResolver(nullptr);
  EXPECT_FALSE(debugger_.Start(L_, 4000, "", nullptr, RecordRunFile));
  // Ports end at 65535; cut to 16 bits, 70000 would turn into port 4464.
  EXPECT_FALSE(debugger_.Start(L_, 70000, "127.0.0.1", nullptr, RecordRunFile));
  EXPECT_FALSE(peer_.HasPendingConnection());
}

TEST_F(DebuggerTest, InertWithoutAHostAndAPort) {
  QdScriptSettings settings;
  QdScripting::Configure(settings);
  EXPECT_FALSE(QdScripting::StartDebugger(L_));
  settings.luaDebug = "127.0.0.1";
  QdScripting::Configure(settings);
  EXPECT_FALSE(QdScripting::StartDebugger(L_));
  EXPECT_FALSE(peer_.HasPendingConnection());
  // The settings outlive the test, so the defaults go back in.
  QdScripting::Configure(QdScriptSettings());
}

TEST_F(DebuggerTest, BadRecordLengthsCloseTheConnection) {
  // 3 is too short for the four-byte number that opens a record, and 0x80000000 is one more than a
  // signed 32-bit length can hold.
  for (uint32_t length : {3u, 0x80000000u}) {
    Connect();
    peer_.SendLength(length);
    EXPECT_TRUE(peer_.Receive().empty()) << length;
    debugger_.Stop();
    peer_.CloseClient();
  }
}

TEST_F(DebuggerTest, RequestsWhileRunningAreRefused) {
  Connect();
  peer_.Send(DebuggerEvaluateRecord("1 + 1"));
  std::vector<uint8_t> reply = peer_.Receive();
  ASSERT_EQ(reply.size(), 456u);
  // The 9 is the mark that the request carried at this offset, handed back so the client can match
  // the two.
  EXPECT_EQ(reply[260], 9);
  EXPECT_EQ(GetText(reply, 389, 64), "execution is not stopped");
  std::vector<uint8_t> variable = Make(VARIABLE);
  PutText(variable, 268, 256, "print");
  variable[260] = 1;
  peer_.Send(variable);
  reply = peer_.Receive();
  ASSERT_EQ(reply.size(), 716u);
  // The request had 1 here, so 0 is the debugger's own answer; for a variable found while parked
  // the byte is 1.
  EXPECT_EQ(reply[260], 0);
}

// Each of the four go-on commands brings the game window to the foreground;
// another command changes nothing. A reply to a later request shows that
// the receive thread has handled the go-on before it.
TEST_F(DebuggerTest, GoingOnBringsTheGameWindowForward) {
  win32::WindowManager::Get().Reset();
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = L"DebuggerGame";
  kClass.lpfnWndProc = &win32::DefWindowProcW;
  win32::RegisterClassExW(kClass);
  // Created before Connect, because Start takes the window handle as it is at that moment.
  window_ = win32::CreateWindowExW(0, L"DebuggerGame", L"Game", 0, 0, 0, 100, 100, nullptr, 0, nullptr, nullptr);
  const HWND other = win32::CreateWindowExW(0, L"DebuggerGame", L"Other", 0, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
  Connect();
  // The order matters: 7 is not a go-on command, and its expected state is the one left by the 3
  // before it.
  struct Case {
    uint32_t command;
    int state;
    bool forward;
  } cases[] = {{3, CQdLuaDebugger::STEP_INTO, true}, {7, CQdLuaDebugger::STEP_INTO, false},
               {1, CQdLuaDebugger::RUNNING, true}, {4, CQdLuaDebugger::STEP_OUT, true}};
  for (const Case& c : cases) {
    // Each case begins with the other window in front, so a change can only come from the command.
    ASSERT_TRUE(win32::SetForegroundWindow(other));
    std::vector<uint8_t> goOn = Make(GO_ON);
    PutU32(goOn, 260, c.command);
    peer_.Send(goOn);
    peer_.Send(DebuggerEvaluateRecord("0"));
    ASSERT_FALSE(peer_.Receive().empty());
    EXPECT_EQ(debugger_.State(), c.state) << c.command;
    EXPECT_EQ(win32::GetForegroundWindow(), c.forward ? window_ : other) << c.command;
  }
  win32::WindowManager::Get().Reset();
}

TEST_F(DebuggerTest, RunFileRequestsStayInsideTheScriptRoot) {
  Connect();
  // The first ten characters are dropped as a prefix, leaving ../x, /etc/passwd and ok.lua. The
  // first two would lead out of the script root and must not be queued.
  for (const char* text : {"0123456789../x", "0123456789/etc/passwd", "0123456789ok.lua"}) {
    std::vector<uint8_t> record = Make(RUN_FILE);
    PutText(record, 260, 256, text);
    peer_.Send(record);
  }
  peer_.Send(DebuggerEvaluateRecord("0"));
  ASSERT_FALSE(peer_.Receive().empty());
  // Requests wait in a queue until this call, so nothing has been recorded before it.
  debugger_.RunQueuedFiles();
  EXPECT_EQ(g_runFiles, std::vector<std::string>{"ok.lua"});
}

TEST_F(DebuggerTest, ABreakpointParksTheScriptUntilTheClientLeaves) {
  Connect();
  std::vector<uint8_t> breakpoints = Make(FILE_BREAKPOINTS);
  // The chunk below is named script/A.lua, so the breakpoint only hits if names match regardless
  // of case.
  PutText(breakpoints, 4, 256, "Script/a.lua");
  breakpoints[260] = 1;
  PutU32(breakpoints, 264, 2);
  peer_.Send(breakpoints);
  // Waits until the breakpoint is in place; otherwise the script could run past it.
  peer_.Send(DebuggerEvaluateRecord("0"));
  ASSERT_FALSE(peer_.Receive().empty());

  // The breakpoint holds the script inside dobuffer, so it needs its own thread while this one
  // plays the client.
  std::thread script([this] {
    const char text[] = "local x = 'here'\ny = 5\nfinished = true";
    lua_tinker::dobuffer(L_, text, sizeof text - 1, "@script/A.lua");
  });
  // A stop sends three records in a fixed order: the notice, the locals and the call stack.
  std::vector<uint8_t> stopped = peer_.Receive();
  ASSERT_EQ(stopped.size(), 260u);
  EXPECT_EQ(GetU32(stopped, 0), 8u);
  std::vector<uint8_t> locals = peer_.Receive();
  ASSERT_EQ(locals.size(), 50444u);
  EXPECT_EQ(GetText(locals, 4, 256), "script/A.lua");
  EXPECT_EQ(GetU32(locals, 264), 2u);
  EXPECT_GE(locals[1288], 1);
  EXPECT_EQ(GetText(locals, 1289, 64), "x");
  EXPECT_EQ(GetText(locals, 34057, 64), "here");
  std::vector<uint8_t> stack = peer_.Receive();
  ASSERT_EQ(stack.size(), 82696u);
  EXPECT_TRUE(debugger_.IsParked());

  peer_.Send(DebuggerEvaluateRecord("1 + 1"));
  std::vector<uint8_t> reply = peer_.Receive();
  EXPECT_EQ(GetText(reply, 325, 64), "number");
  EXPECT_EQ(GetText(reply, 389, 64), "2.000000");
  // An expression that does not compile puts Lua's message where the value would be, and the
  // script stays parked for the next request.
  peer_.Send(DebuggerEvaluateRecord("1 +"));
  reply = peer_.Receive();
  EXPECT_NE(GetText(reply, 389, 64).find("expected"), std::string::npos);

  std::vector<uint8_t> variable = Make(VARIABLE);
  PutText(variable, 268, 256, "x");
  peer_.Send(variable);
  reply = peer_.Receive();
  EXPECT_EQ(reply[260], 1);
  EXPECT_EQ(reply[261], 1);
  EXPECT_EQ(GetText(reply, 652, 64), "here");

  // Losing the client must release the parked script, or the join would never return.
  peer_.CloseClient();
  script.join();
  // Read only after the join, since two threads may not use one Lua state at the same time.
  lua_getglobal(L_, "finished");
  EXPECT_TRUE(lua_toboolean(L_, -1));
  lua_pop(L_, 1);
  EXPECT_EQ(debugger_.State(), CQdLuaDebugger::RUNNING);
}

}  // namespace
