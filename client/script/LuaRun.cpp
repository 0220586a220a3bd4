/*
 * Compiles script text, calls it under a message handler as one limited run, and carries errors
 * back out through the script's _ALERT. Reports go through the same protected call as scripts do,
 * but without a handler, which keeps a failing report from reporting itself again. Text reported
 * while the limits are deferring is stored there and printed once the run has ended. Reports leave
 * the Lua stack as they found it, so they can be made between other stack operations.
 */
#include "client/script/LuaRun.h"

#include <lua.hpp>

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"
#include "client/script/ScriptLimits.h"

namespace lua_tinker {

int LoadChunk(lua_State* L, const char* bytes, size_t length, const char* chunkName) {
  // Lua chooses its bytecode loader by this first byte alone, so one comparison is enough. The
  // length is tested first because an empty buffer has no byte to read. The refusal leaves a
  // message on the stack just as a failed luaL_loadbuffer does, so callers handle both alike.
  if (length > 0 && bytes[0] == LUA_SIGNATURE[0]) {
    lua_pushfstring(L, "%s: precompiled chunks are refused", chunkName);
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(L, bytes, length, chunkName);
}

int ProtectedCall(lua_State* L, int args, int results, int handler, const char* runName) {
  ScriptLimits* limits = ScriptLimits::Find(L);
  if (limits == nullptr) return lua_pcall(L, args, results, handler);
  int status = 0;
  std::string refusal;
  {
    ScriptLimits::Run run(*limits, runName);
    status = lua_pcall(L, args, results, handler);
    // Lua does not call the message handler for a memory error, so ErrorHandler has printed
    // nothing. The report is copied while the run still exists and printed further down.
    if (status == LUA_ERRMEM) refusal = limits->RefusalReport(runName);
  }
  ScriptLimits::NativeSection native(L);
  // Must stay after the block that ends the run: each line calls _ALERT, which is a protected run
  // of its own.
  for (const std::string& line : limits->TakeDeferred()) print_error(L, "%s", line.c_str());
  // Collecting before the report frees room for the strings that the report itself pushes.
  if (status == LUA_ERRMEM) lua_gc(L, LUA_GCCOLLECT, 0);
  // A run without a handler is a report itself; its caller tells of it.
  if (status == LUA_ERRMEM && handler != 0) print_error(L, "%s", refusal.c_str());
  return status;
}

void print_error(lua_State* L, const char* format, ...) {
  char text[4096];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);

  ScriptLimits* limits = ScriptLimits::Find(L);
  if (limits != nullptr && limits->Deferring()) {
    limits->Defer(text);
    return;
  }
  ScriptLimits::NativeSection native(L);
  // Looked up raw: a metatable on the globals must not run script code here.
  lua_pushliteral(L, "_ALERT");
  lua_rawget(L, LUA_GLOBALSINDEX);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    std::printf("%s\n", text);
    return;
  }
  lua_pushstring(L, text);
  ScriptLimits::Reporting reporting(L);
  if (ProtectedCall(L, 1, 0, 0, "_ALERT") != 0) {
    // An error value may be a table or nil, which has no text to print.
    std::fprintf(stderr, "%s\n_ALERT failed: %s\n", text, lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
    lua_pop(L, 1);
  }
}

// Returning no value makes nil the error value that lua_pcall leaves, the message having been
// reported already. An error that is neither string nor number is shown by its type name, such as
// "table".
int ErrorHandler(lua_State* L) {
  ScriptLimits::NativeSection native(L);
  const char* message = lua_tostring(L, -1);
  print_error(L, "%s", message != nullptr ? message : luaL_typename(L, -1));
  PrintCallStack(L, 0);
  return 0;
}

void PrintCallStack(lua_State* L, int level) {
  lua_Debug frame;
  for (; lua_getstack(L, level, &frame) != 0; ++level) {
    // Each tail call counts as a level: a tail-calling loop has millions.
    if (level >= MAX_STACK_LINES) {
      // The limit is on the level, not on the lines printed: from level 0 the levels 0 to 63 are
      // listed, from level 10 only 54 lines.
      print_error(L, "\t...");
      return;
    }
    lua_getinfo(L, "nSlu", &frame);
    if (level == 0) print_error(L, "\t<call stack>");
    const char* prefix = level == 0 ? "->\t" : "\t";
    if (frame.name != nullptr) {
      print_error(L, "%s%s() : line %d [%s : line %d]", prefix, frame.name, frame.currentline, frame.source,
                  frame.linedefined);
    } else {
      print_error(L, "%sunknown : line %d [%s : line %d]", prefix, frame.currentline, frame.source,
                  frame.linedefined);
    }
  }
}

void PrintStack(lua_State* L) {
  int top = lua_gettop(L);
  print_error(L, "Type:%d", top);
  for (int i = 1; i <= top; ++i) {
    int type = lua_type(L, i);
    const char* name = lua_typename(L, type);
    auto address = reinterpret_cast<uintptr_t>(lua_topointer(L, i));
    switch (type) {
      case LUA_TBOOLEAN:
        print_error(L, "\t%s\t%s", name, lua_toboolean(L, i) ? "true" : "false");
        break;
      case LUA_TLIGHTUSERDATA:
      case LUA_TTABLE:
      case LUA_TUSERDATA:
        print_error(L, "\t%s\t0x%08" PRIXPTR, name, address);
        break;
      // Numbers are printed apart from strings because lua_tostring would turn the stack slot
      // itself into a string.
      case LUA_TNUMBER:
        print_error(L, "\t%s\t%f", name, lua_tonumber(L, i));
        break;
      case LUA_TSTRING:
        print_error(L, "\t%s\t%s", name, lua_tostring(L, i));
        break;
      case LUA_TFUNCTION:
        print_error(L, "\t%s()\t0x%08" PRIXPTR, name, address);
        break;
      default:
        print_error(L, "\t%s", name);
        break;
    }
  }
}

std::string TextRunName(const char* text, size_t length) {
  return std::string(text, std::min(length, ScriptLimits::NAME_LENGTH));
}

bool dobuffer(lua_State* L, const char* bytes, size_t length, const char* chunkName, const char* runName) {
  int top = lua_gettop(L);
  lua_pushcfunction(L, ErrorHandler);
  bool ran = false;
  if (LoadChunk(L, bytes, length, chunkName) != 0) {
    print_error(L, "%s", lua_tostring(L, -1));
  } else {
    const std::string name = runName != nullptr ? std::string(runName) : TextRunName(bytes, length);
    // The handler sits just above the old top: with 3 values on entry it is at index 4 and the
    // chunk at 5. The index is absolute, so it stays valid while the call removes the chunk.
    ran = ProtectedCall(L, 0, 0, top + 1, name.c_str()) == 0;
  }
  lua_settop(L, top);
  return ran;
}

void RunScriptString(lua_State* L, const char* text) { dobuffer(L, text, std::strlen(text)); }

bool RunScriptFile(lua_State* L, const char* path, const char* runName) {
  std::vector<uint8_t> bytes;
  if (!Kt::ReadWholeFile(UNI(path), bytes)) {
    print_error(L, "cannot open %s", path);
    return false;
  }
  // The leading "@" tells Lua that the rest is a file name, so its messages show the path and not
  // a quoted piece of source.
  std::string chunkName = std::string("@") + path;
  return dobuffer(L, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str(),
                  runName != nullptr ? runName : path);
}

}  // namespace lua_tinker
