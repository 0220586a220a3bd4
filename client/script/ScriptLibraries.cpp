#include "client/script/ScriptLibraries.h"

#include <lua.hpp>

#include "client/script/BitLibrary.h"
#include "client/script/LuaRun.h"

namespace ScriptLibraries {
namespace {

// Pushes nil and the message, as the base library's loaders do on failure.
int LoadResult(lua_State* L, int status) {
  if (status == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

int LoadString(lua_State* L) {
  size_t length = 0;
  const char* text = luaL_checklstring(L, 1, &length);
  const char* name = luaL_optstring(L, 2, text);
  return LoadResult(L, lua_tinker::LoadChunk(L, text, length, name));
}

// load(reader [, name]): the pieces are gathered first so the whole chunk
// passes the same check as every other load.
int Load(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  const char* name = luaL_optstring(L, 2, "=(load)");
  lua_settop(L, 2);
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  while (true) {
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      break;
    }
    if (!lua_isstring(L, -1)) return luaL_error(L, "reader function must return a string");
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  return LoadResult(L, lua_tinker::LoadChunk(L, text, length, name));
}

void OpenOne(lua_State* L, lua_CFunction opener, const char* name) {
  lua_pushcfunction(L, opener);
  lua_pushstring(L, name);
  lua_call(L, 1, 0);
}

}  // namespace

void Open(lua_State* L) {
  OpenOne(L, luaopen_base, "");
  OpenOne(L, luaopen_string, LUA_STRLIBNAME);
  OpenOne(L, luaopen_table, LUA_TABLIBNAME);
  OpenOne(L, luaopen_math, LUA_MATHLIBNAME);
  BitLibrary::Open(L);

  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_pushcfunction(L, LoadString);
  lua_setglobal(L, "loadstring");
  lua_pushcfunction(L, Load);
  lua_setglobal(L, "load");
}

}  // namespace ScriptLibraries
