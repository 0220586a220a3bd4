#pragma once
// Script-level debugging by an external debugging client on this machine:
// breakpoints and steps park the Lua thread inside the debug hook; while it
// is parked the client may read locals, the call stack, variables and
// evaluate expressions.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/script/LoopbackConnection.h"
#include "platform/win32/WindowHandle.h"

struct lua_State;
struct lua_Debug;

class CQdLuaDebugger {
 public:
  enum EState { RUNNING = 0, STOPPED = 1, STEP_OVER = 2, STEP_INTO = 3, STEP_OUT = 4 };
  using RunFileCallback = void (*)(const char* name);

  CQdLuaDebugger() = default;
  ~CQdLuaDebugger() { Stop(); }
  CQdLuaDebugger(const CQdLuaDebugger&) = delete;
  CQdLuaDebugger& operator=(const CQdLuaDebugger&) = delete;

  // Connects to the debugging client and installs the hook; false when the
  // host is missing or not loopback, or the connection fails. The game
  // window, when there is one, comes to the foreground whenever the client
  // lets the script go on.
  bool Start(lua_State* L, int port, const std::string& host, HWND gameWindow, RunFileCallback runFile);
  // Ends the connection and the receive thread and removes the hook.
  void Stop();
  // Main thread, once per frame.
  void RunQueuedFiles();

  int State() const { return state_; }
  bool IsParked() const { return parked_; }

 private:
  struct Position {
    std::string file;
    int line = 0;
    int firstLine = 0;
    int lastLine = 0;
    int depth = 0;
  };

  static void Hook(lua_State* L, lua_Debug* ar);
  void LineCheck(lua_State* L, lua_Debug* ar);
  bool Matches(const lua_Debug& ar, int depth);
  void Park(lua_State* L, lua_Debug* ar, int depth);
  void SendLocals(lua_State* L, lua_Debug* ar);
  void SendCallStack(lua_State* L);
  bool Send(const std::vector<uint8_t>& record);

  void ReceiveLoop();
  // False when the connection cannot go on.
  bool ReceiveOne();
  void Handle(std::vector<uint8_t>& record);
  void AddBreakpoints(const std::vector<uint8_t>& record);
  void Evaluate(std::vector<uint8_t>& record);
  void Variable(std::vector<uint8_t>& record);
  void GoOn(const std::vector<uint8_t>& record);
  void QueueFile(const std::vector<uint8_t>& record);
  void ConnectionEnded();

  LoopbackConnection connection_;
  std::thread receiver_;
  lua_State* L_ = nullptr;
  RunFileCallback runFile_ = nullptr;
  HWND gameWindow_ = nullptr;

  std::atomic<int> state_{RUNNING};
  std::atomic<bool> update_{false};
  std::atomic<bool> stop_{false};
  std::atomic<bool> hooked_{false};

  // Held by the receive thread while it uses the state of a parked Lua thread.
  std::mutex parkLock_;
  std::atomic<bool> parked_{false};
  lua_Debug* current_ = nullptr;
  Position saved_;

  std::mutex breakpointsLock_;
  std::map<std::string, std::vector<int32_t>> breakpoints_;
  std::mutex filesLock_;
  std::vector<std::string> files_;
  std::mutex sendLock_;
};
