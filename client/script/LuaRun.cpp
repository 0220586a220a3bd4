#include "client/script/LuaRun.h"

#include <lua.hpp>

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"

namespace lua_tinker {

int LoadChunk(lua_State* L, const char* bytes, size_t length, const char* chunkName) {
  if (length > 0 && bytes[0] == LUA_SIGNATURE[0]) {
    lua_pushfstring(L, "%s: precompiled chunks are refused", chunkName);
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(L, bytes, length, chunkName);
}

void print_error(lua_State* L, const char* format, ...) {
  char text[4096];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);

  lua_getglobal(L, "_ALERT");
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    std::printf("%s\n", text);
    return;
  }
  lua_pushstring(L, text);
  if (lua_pcall(L, 1, 0, 0) != 0) {
    std::fprintf(stderr, "%s\n_ALERT failed: %s\n", text, lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
    lua_pop(L, 1);
  }
}

int ErrorHandler(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  print_error(L, "%s", message != nullptr ? message : luaL_typename(L, -1));
  PrintCallStack(L, 0);
  return 0;
}

void PrintCallStack(lua_State* L, int level) {
  lua_Debug frame;
  for (; lua_getstack(L, level, &frame) != 0; ++level) {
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

void dobuffer(lua_State* L, const char* bytes, size_t length, const char* chunkName) {
  int top = lua_gettop(L);
  lua_pushcfunction(L, ErrorHandler);
  if (LoadChunk(L, bytes, length, chunkName) != 0) {
    print_error(L, "%s", lua_tostring(L, -1));
  } else {
    lua_pcall(L, 0, 0, top + 1);
  }
  lua_settop(L, top);
}

void RunScriptString(lua_State* L, const char* text) { dobuffer(L, text, std::strlen(text)); }

void RunScriptFile(lua_State* L, const char* path) {
  std::vector<uint8_t> bytes;
  if (!Kt::ReadWholeFile(UNI(path), bytes)) {
    print_error(L, "cannot open %s", path);
    return;
  }
  std::string chunkName = std::string("@") + path;
  dobuffer(L, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str());
}

}  // namespace lua_tinker
