#include "client/script/ScriptLibraries.h"

#include <lua.hpp>

#include "client/script/BitLibrary.h"
#include "client/script/LuaRun.h"
#include "client/script/ScriptLimits.h"
#include "client/script/ScriptStringGuards.h"
#include "client/script/ScriptTableGuards.h"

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
// passes the same check as every other load. An empty piece ends the chunk,
// as it does for Lua's own load.
int Load(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  const char* name = luaL_optstring(L, 2, "=(load)");
  lua_settop(L, 2);
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  while (true) {
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1) || (lua_isstring(L, -1) && lua_objlen(L, -1) == 0)) {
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

// Calls the function of upvalue 1 with the arguments; when the run is past
// its budget and the call reports a failure (pcall, xpcall and
// coroutine.resume give false and the error), the error goes on, so a
// script cannot catch the end of its own run.
int CallPassingTheEndOfARun(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  ScriptLimits* limits = ScriptLimits::Find(L);
  if (limits != nullptr && limits->Exhausted() && lua_gettop(L) >= 1 && !lua_toboolean(L, 1)) {
    limits->PassEnd(L);
    lua_settop(L, 2);
    lua_error(L);
  }
  return lua_gettop(L);
}

// The message handler a script gives xpcall, skipped once the run is past its
// budget: Lua calls handlers of errors raised by the budget's hook with hooks
// off, where a handler that never returns could not be stopped.
int GuardedMessageHandler(lua_State* L) {
  const ScriptLimits* limits = ScriptLimits::Find(L);
  if (limits != nullptr && limits->Exhausted()) return 1;
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

// coroutine.resume: the coroutine, and its resumer after it, are looked at
// as often as the run's other code (see ScriptLimits::Follow).
int GuardedResume(lua_State* L) {
  ScriptLimits* limits = ScriptLimits::Find(L);
  if (limits != nullptr && lua_type(L, 1) == LUA_TTHREAD) limits->Follow(lua_tothread(L, 1));
  const int results = CallPassingTheEndOfARun(L);
  if (limits != nullptr) limits->Follow(L);
  return results;
}

// Upvalues: the coroutine and the guarded resume. Errors go on with the
// caller's position, as coroutine.wrap's do.
int ResumeWrapped(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  if (!lua_toboolean(L, 1)) {
    lua_settop(L, 2);
    if (lua_isstring(L, 2)) {
      luaL_where(L, 1);
      lua_insert(L, 2);
      lua_concat(L, 2);
    }
    lua_error(L);
  }
  return lua_gettop(L) - 1;
}

// coroutine.wrap, resuming through the guarded resume. Upvalues: the
// library's create and the guarded resume.
int GuardedWrap(lua_State* L) {
  lua_settop(L, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 1, 1);
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_pushcclosure(L, ResumeWrapped, 2);
  return 1;
}

int GuardedXpcall(lua_State* L) {
  luaL_checkany(L, 2);
  lua_settop(L, 2);
  lua_pushcclosure(L, GuardedMessageHandler, 1);
  return CallPassingTheEndOfARun(L);
}

void OpenOne(lua_State* L, lua_CFunction opener, const char* name) {
  lua_pushcfunction(L, opener);
  lua_pushstring(L, name);
  lua_call(L, 1, 0);
}

}  // namespace

void ReplaceWithGuard(lua_State* L, const char* table, const char* name, lua_CFunction guard) {
  lua_getglobal(L, table);
  lua_getfield(L, -1, name);
  lua_pushcclosure(L, guard, 1);
  lua_setfield(L, -2, name);
  lua_pop(L, 1);
}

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
  // Its userdata take script-made metatables, whose "__gc" would run script
  // code inside the collector, where no hook can stop it.
  lua_pushnil(L);
  lua_setglobal(L, "newproxy");

  ReplaceWithGuard(L, "_G", "pcall", CallPassingTheEndOfARun);
  ReplaceWithGuard(L, "_G", "xpcall", GuardedXpcall);
  ReplaceWithGuard(L, LUA_COLIBNAME, "resume", GuardedResume);
  lua_getglobal(L, LUA_COLIBNAME);
  lua_getfield(L, -1, "create");
  lua_getfield(L, -2, "resume");
  lua_pushcclosure(L, GuardedWrap, 2);
  lua_setfield(L, -2, "wrap");
  lua_pop(L, 1);
  ScriptStringGuards::Install(L);
  ScriptTableGuards::Install(L);
}

}  // namespace ScriptLibraries
