/*
 * Lets a client on a socket stop and inspect a running script, with two threads sharing the work.
 * The Lua thread enters through the hook, tests each line against breakpoints and steps, reports a
 * stop and sleeps until state_ changes. The receive thread reads length-prefixed records, updates
 * the breakpoints, answers questions about the parked script and sets state_ to release it. It may
 * touch the Lua state only under parkLock_ while parked_ is set. Files to run are only queued
 * there, and RunQueuedFiles runs them on its caller's thread.
 */
#include "client/script/CQdLuaDebugger.h"

#include <lua.hpp>
#include <strings.h>

#include <chrono>
#include <cstdio>

#include "client/script/DebugRecord.h"
#include "client/script/LuaRun.h"
#include "client/script/ScriptLimits.h"
#include "client/script/ScriptPath.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/User32.h"

namespace {

constexpr size_t TEXT = 64;
constexpr size_t STACK_TEXT = 128;
constexpr int MAX_LEVELS = 64;
constexpr int MAX_LOCALS = 256;

std::atomic<CQdLuaDebugger*> g_active{nullptr};

void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

// Tables, functions and nil give empty text. Numbers are formatted from lua_tonumber because
// lua_tostring would change the value on the stack into a string, and here that may be a script's
// live data.
std::string ValueText(lua_State* L, int index) {
  char text[TEXT] = "";
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) ? "true" : "false";
    case LUA_TNUMBER:
      std::snprintf(text, sizeof text, "%f", lua_tonumber(L, index));
      return text;
    case LUA_TSTRING:
      std::snprintf(text, sizeof text, "%.63s", lua_tostring(L, index));
      return text;
    case LUA_TUSERDATA:
      std::snprintf(text, sizeof text, "%p", lua_touserdata(L, index));
      return text;
    default:
      return "";
  }
}

int CallDepth(lua_State* L) {
  lua_Debug ar;
  int depth = 0;
  while (lua_getstack(L, depth, &ar) != 0) ++depth;
  return depth;
}

// Lua puts '@' before the name of a chunk loaded from a file, which is why callers skip one
// character.
bool FromFile(const char* source) { return source != nullptr && source[0] == '@'; }

}  // namespace

bool CQdLuaDebugger::Start(lua_State* L, int port, const std::string& host, HWND gameWindow, RunFileCallback runFile) {
  if (L == nullptr || !connection_.Connect(host, port)) return false;
  L_ = L;
  runFile_ = runFile;
  gameWindow_ = gameWindow;
  stop_ = false;
  state_ = RUNNING;
  receiver_ = std::thread(&CQdLuaDebugger::ReceiveLoop, this);
  // Hook is static and finds its object through this pointer, so it is set before the hook is
  // installed.
  g_active = this;
  ScriptLimits::SetHook(L, Hook, LUA_MASKCALL | LUA_MASKRET | LUA_MASKLINE);
  hooked_ = true;
  return true;
}

// The flags come first so that a parked Lua thread can leave its loop. The connection is closed
// only after the join, because the receive thread uses it until then. The destructor calls this
// too, so a second run finds nothing left to join or unhook.
void CQdLuaDebugger::Stop() {
  stop_ = true;
  update_ = false;
  state_ = RUNNING;
  connection_.Shutdown();
  if (receiver_.joinable()) receiver_.join();
  // The exchange lets only one of Stop and ConnectionEnded remove the hook.
  if (hooked_.exchange(false)) ScriptLimits::SetHook(L_, nullptr, 0);
  CQdLuaDebugger* self = this;
  // Clears the pointer only if it still names this object, so a debugger started later keeps its
  // own.
  g_active.compare_exchange_strong(self, nullptr);
  connection_.Close();
}

void CQdLuaDebugger::RunQueuedFiles() {
  std::vector<std::string> files;
  {
    std::lock_guard<std::mutex> guard(filesLock_);
    files.swap(files_);
  }
  // Runs outside the lock. A script that parks here would otherwise block the receive thread in
  // QueueFile, and the command to go on would never be read.
  for (const std::string& name : files) runFile_(name.c_str());
}

void CQdLuaDebugger::Hook(lua_State* L, lua_Debug* ar) {
  CQdLuaDebugger* self = g_active;
  // A coroutine has its own lua_State, so its lines are passed over.
  if (self == nullptr || self->stop_ || self->L_ != L) return;
  lua_getinfo(L, "nSlu", ar);
  if (ar->event == LUA_HOOKLINE) self->LineCheck(L, ar);
}

void CQdLuaDebugger::LineCheck(lua_State* L, lua_Debug* ar) {
  while (update_ && !stop_) Nap();
  if (Matches(*ar, CallDepth(L))) Park(L, ar, CallDepth(L));
}

bool CQdLuaDebugger::Matches(const lua_Debug& ar, int depth) {
  std::lock_guard<std::mutex> guard(breakpointsLock_);
  int state = state_;
  for (const auto& [file, lines] : breakpoints_) {
    // Catches an update that began after LineCheck had stopped waiting, when the table may be only
    // partly filled.
    if (update_) return false;
    for (int32_t line : lines) {
      // With a saved depth of 3, step over stops at depth 3 or less and step out at 2 or less;
      // step into ignores the depth.
      if ((state == STEP_OUT && depth < saved_.depth) || state == STEP_INTO ||
          (state == STEP_OVER && depth <= saved_.depth)) {
        return true;
      }
      if (FromFile(ar.source) && strcasecmp(ar.source + 1, file.c_str()) == 0 && line == ar.currentline) return true;
    }
  }
  return false;
}

void CQdLuaDebugger::Park(lua_State* L, lua_Debug* ar, int depth) {
  {
    // The receive thread serves requests on the state only once the stop is
    // reported and this thread leaves the state alone.
    std::lock_guard<std::mutex> guard(parkLock_);
    current_ = ar;
    state_ = STOPPED;
    parked_ = true;
    Send(DebugRecord::Make(DebugRecord::STOPPED));
    SendLocals(L, ar);
    SendCallStack(L);
    // Taken inside parkLock_, an order to keep wherever both are needed. Each stop empties the
    // table, so a breakpoint remains in force only if a later record adds it again.
    std::lock_guard<std::mutex> table(breakpointsLock_);
    breakpoints_.clear();
  }
  while (state_ == STOPPED && !stop_) Nap();
  {
    // Waits for an evaluation in flight before the state runs on.
    std::lock_guard<std::mutex> guard(parkLock_);
    parked_ = false;
    current_ = nullptr;
  }
  // saved_ is written here and read in Matches, both on the Lua thread, so it needs no lock.
  int state = state_;
  if (state == STEP_OVER || state == STEP_OUT) {
    saved_.file = FromFile(ar->source) ? ar->source + 1 : ar->source;
    saved_.line = ar->currentline;
    saved_.firstLine = ar->linedefined;
    saved_.lastLine = ar->lastlinedefined;
    saved_.depth = depth;
  }
}

void CQdLuaDebugger::SendLocals(lua_State* L, lua_Debug* ar) {
  std::vector<uint8_t> record = DebugRecord::Make(DebugRecord::LOCALS);
  DebugRecord::PutText(record, DebugRecord::NAME, DebugRecord::NAME_SIZE,
                       FromFile(ar->source) ? ar->source + 1 : ar->source);
  record[260] = 1;
  DebugRecord::PutU32(record, 264, static_cast<uint32_t>(ar->currentline));
  int count = 0;
  // lua_getlocal counts from 1 and pushes a value only when it returns a name, hence one pop per
  // round. The limit keeps the columns apart: names start at 1289, and 1289 + 256 * 64 is 17673,
  // where the types start.
  for (const char* name; count < MAX_LOCALS && (name = lua_getlocal(L, ar, count + 1)) != nullptr; ++count) {
    const size_t entry = static_cast<size_t>(count) * TEXT;
    DebugRecord::PutText(record, 1289 + entry, TEXT, name);
    DebugRecord::PutText(record, 17673 + entry, TEXT, luaL_typename(L, -1));
    DebugRecord::PutText(record, 34057 + entry, TEXT, ValueText(L, -1));
    lua_pop(L, 1);
  }
  record[1288] = static_cast<uint8_t>(count);
  Send(record);
}

void CQdLuaDebugger::SendCallStack(lua_State* L) {
  std::vector<uint8_t> record = DebugRecord::Make(DebugRecord::CALL_STACK);
  lua_Debug ar;
  int level = 0;
  for (; level < MAX_LEVELS && lua_getstack(L, level, &ar) != 0; ++level) {
    lua_getinfo(L, "lnuS", &ar);
    // A level that is not from a file keeps its slot, so slot numbers stay equal to stack levels.
    if (!FromFile(ar.source)) continue;
    const size_t entry = static_cast<size_t>(level) * STACK_TEXT;
    DebugRecord::PutText(record, 264 + entry, STACK_TEXT, ar.name != nullptr ? ar.name : "");
    DebugRecord::PutText(record, 16648 + entry, STACK_TEXT, ar.namewhat != nullptr ? ar.namewhat : "");
    DebugRecord::PutText(record, 33032 + entry, STACK_TEXT, ar.what != nullptr ? ar.what : "");
    DebugRecord::PutText(record, 49416 + entry, STACK_TEXT, ar.short_src);
    DebugRecord::PutText(record, 65800 + entry, STACK_TEXT, ar.source);
    DebugRecord::PutU32(record, 82184 + static_cast<size_t>(level) * 4, static_cast<uint32_t>(ar.currentline));
  }
  DebugRecord::PutU32(record, 260, static_cast<uint32_t>(level));
  Send(record);
}

bool CQdLuaDebugger::Send(const std::vector<uint8_t>& record) {
  if (stop_) return false;
  // Both threads send, and the lock keeps a length and its record together on the wire.
  std::lock_guard<std::mutex> guard(sendLock_);
  uint8_t length[4];
  // Low byte first: a record of 300 bytes is announced as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) length[i] = static_cast<uint8_t>(record.size() >> (8 * i));
  return connection_.WriteAll(length, sizeof length) && connection_.WriteAll(record.data(), record.size());
}

void CQdLuaDebugger::ReceiveLoop() {
  while (!stop_) {
    // The wait is limited so that stop_ is looked at again even when the client is silent.
    if (!connection_.WaitReadable(1)) continue;
    if (!ReceiveOne()) break;
  }
  ConnectionEnded();
}

bool CQdLuaDebugger::ReceiveOne() {
  uint8_t bytes[4];
  if (!connection_.ReadExact(bytes, sizeof bytes)) return false;
  uint32_t length = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
  // Checked before the vector is sized by it. After a refused length the start of the next record
  // is unknown, so the connection ends.
  if (length < DebugRecord::MIN_LENGTH || length > DebugRecord::MAX_LENGTH) {
    NiLogger(12, "[QdLuaDebugger] record length %u refused; connection closed\n", length);
    return false;
  }
  std::vector<uint8_t> record(length);
  if (!connection_.ReadExact(record.data(), length)) return false;
  uint32_t type = DebugRecord::GetU32(record, 0);
  // The handlers use fixed offsets with no size check of their own, so this has to come first. The
  // bytes are already read, so the stream stays in step and the loop can go on.
  if (DebugRecord::ExpectedSize(type, length) != length) {
    NiLogger(12, "[QdLuaDebugger] record type %u of %u bytes ignored\n", type, length);
    return true;
  }
  Handle(record);
  return true;
}

void CQdLuaDebugger::Handle(std::vector<uint8_t>& record) {
  switch (DebugRecord::GetU32(record, 0)) {
    case DebugRecord::FILE_BREAKPOINTS:
    case DebugRecord::UPDATE_BREAKPOINTS:
      AddBreakpoints(record);
      break;
    case DebugRecord::BEGIN_UPDATE: {
      std::lock_guard<std::mutex> guard(breakpointsLock_);
      breakpoints_.clear();
      update_ = true;
      break;
    }
    case DebugRecord::END_UPDATE:
      // The last lines go in before the flag falls, so the waiting script resumes with the full
      // table.
      AddBreakpoints(record);
      update_ = false;
      break;
    case DebugRecord::EVALUATE:
      Evaluate(record);
      break;
    case DebugRecord::GO_ON:
      GoOn(record);
      break;
    case DebugRecord::VARIABLE:
      Variable(record);
      break;
    case DebugRecord::RUN_FILE:
      QueueFile(record);
      break;
    default:
      break;
  }
}

void CQdLuaDebugger::AddBreakpoints(const std::vector<uint8_t>& record) {
  // A one-byte count: at most 255 lines.
  const int count = record[260];
  std::vector<int32_t> lines;
  for (int i = 0; i < count; ++i) {
    lines.push_back(static_cast<int32_t>(DebugRecord::GetU32(record, 264 + 4 * static_cast<size_t>(i))));
  }
  std::lock_guard<std::mutex> guard(breakpointsLock_);
  // emplace keeps an existing entry: a second record for the same file changes nothing until the
  // table is cleared.
  breakpoints_.emplace(DebugRecord::GetText(record, DebugRecord::NAME, DebugRecord::NAME_SIZE), std::move(lines));
}

// The request record doubles as the answer, with the type and value written into it before it is
// sent back.
void CQdLuaDebugger::Evaluate(std::vector<uint8_t>& record) {
  constexpr size_t EXPRESSION = 261, TYPE = 325, VALUE = 389;
  std::string expression = DebugRecord::GetText(record, EXPRESSION, TEXT);
  DebugRecord::PutText(record, TYPE, TEXT, "");
  std::lock_guard<std::mutex> guard(parkLock_);
  if (!parked_) {
    DebugRecord::PutText(record, VALUE, TEXT, "execution is not stopped");
    Send(record);
    return;
  }
  // "return " takes 7 characters and the expression at most 56, together 63, one less than a text
  // field. An expression of 60 characters loses its last 4.
  std::string chunk = "return " + expression.substr(0, TEXT - 8);
  int top = lua_gettop(L_);
  if (lua_tinker::LoadChunk(L_, chunk.data(), chunk.size(), chunk.c_str()) != 0) {
    DebugRecord::PutText(record, VALUE, TEXT, lua_tostring(L_, -1));
  } else if (lua_pcall(L_, 0, LUA_MULTRET, 0) != 0) {
    std::string message = lua_isstring(L_, -1) ? lua_tostring(L_, -1) : "";
    // Drops the place in front of a Lua error, so "name:1: text" becomes "text".
    size_t colon = message.find(": ");
    DebugRecord::PutText(record, VALUE, TEXT, colon == std::string::npos ? message : message.substr(colon + 2));
  } else if (lua_gettop(L_) > top) {
    // The top of the stack is the last result, so the expression "1, 2" shows 2.
    DebugRecord::PutText(record, TYPE, TEXT, luaL_typename(L_, -1));
    DebugRecord::PutText(record, VALUE, TEXT, ValueText(L_, -1));
  }
  // Removes results or the error message, so the parked function finds its stack as it left it.
  lua_settop(L_, top);
  Send(record);
}

void CQdLuaDebugger::Variable(std::vector<uint8_t>& record) {
  std::string name = DebugRecord::GetText(record, 268, DebugRecord::NAME_SIZE);
  record[260] = 0;
  std::lock_guard<std::mutex> guard(parkLock_);
  if (!parked_ || current_ == nullptr) {
    Send(record);
    return;
  }
  int top = lua_gettop(L_);
  bool local = false;
  // A match stays on the stack for the answer below, while other values are popped. Only when no
  // local fits is the name looked up as a global.
  for (int n = 1;; ++n) {
    const char* found = lua_getlocal(L_, current_, n);
    if (found == nullptr) break;
    if (name == found) {
      local = true;
      break;
    }
    lua_pop(L_, 1);
  }
  if (!local) {
    lua_pushlstring(L_, name.data(), name.size());
    // The raw access skips metamethods on the globals table, so looking up a name runs no script
    // code.
    lua_rawget(L_, LUA_GLOBALSINDEX);
  }
  // A local that holds nil still counts as found; a global that is nil does not.
  if (local || !lua_isnil(L_, -1)) {
    record[260] = 1;
    record[261] = local ? 1 : 0;
    DebugRecord::PutText(record, 524, TEXT, name);
    DebugRecord::PutText(record, 588, TEXT, luaL_typename(L_, -1));
    DebugRecord::PutText(record, 652, TEXT, ValueText(L_, -1));
  }
  lua_settop(L_, top);
  Send(record);
}

void CQdLuaDebugger::GoOn(const std::vector<uint8_t>& record) {
  uint32_t command = DebugRecord::GetU32(record, 260);
  if (command < 1 || command > 4) return;
  // Command 1 needs its own case because 1 is STOPPED in EState. Commands 2 to 4 equal the step
  // states, so 3 becomes STEP_INTO.
  state_ = command == 1 ? RUNNING : static_cast<int>(command);
  if (gameWindow_ != nullptr) win32::SetForegroundWindow(gameWindow_);
}

void CQdLuaDebugger::QueueFile(const std::vector<uint8_t>& record) {
  if (runFile_ == nullptr) return;
  std::string text = DebugRecord::GetText(record, DebugRecord::HEADER, DebugRecord::NAME_SIZE);
  // The first ten characters are not part of the name. Text of ten or fewer gives an empty name,
  // which goes through the same root check.
  std::string name = text.size() > 10 ? text.substr(10) : std::string();
  if (!ScriptPath::IsInsideRoot(name)) {
    NiLogger(12, "[QdLuaDebugger] run-file %s refused: outside the script root\n", name.c_str());
    return;
  }
  std::lock_guard<std::mutex> guard(filesLock_);
  files_.push_back(name);
}

// Runs on the receive thread, which cannot join itself, so the join and the closing are left to
// Stop. Resetting update_ and state_ frees a script that waits for a client that is gone.
void CQdLuaDebugger::ConnectionEnded() {
  stop_ = true;
  connection_.Shutdown();
  update_ = false;
  state_ = RUNNING;
  if (hooked_.exchange(false)) ScriptLimits::SetHook(L_, nullptr, 0);
}
