#include "client/script/ScriptStringGuards.h"

#include <lua.hpp>

#include <cstdint>

#include "client/script/ScriptLimits.h"

namespace ScriptStringGuards {
namespace {

// Upvalues: the original function, and whether a true fourth argument asks
// for a plain search (string.find).
int PatternGuard(lua_State* L) {
  const bool plain = lua_toboolean(L, lua_upvalueindex(2)) && lua_toboolean(L, 4);
  size_t length = 0;
  if (!plain && lua_isstring(L, 2) && (lua_tolstring(L, 2, &length), length > MAX_PATTERN)) {
    return luaL_error(L, "pattern too long (at most %d characters)", static_cast<int>(MAX_PATTERN));
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

int RepeatGuard(lua_State* L) {
  size_t length = 0;
  luaL_checklstring(L, 1, &length);
  const lua_Integer count = luaL_checkinteger(L, 2);
  if (length == 0 || count <= 0) {
    lua_pushliteral(L, "");
    return 1;
  }
  const ScriptLimits* limits = ScriptLimits::Find(L);
  const uint64_t repeats = static_cast<uint64_t>(count);
  const size_t bytes = repeats > SIZE_MAX / 2 / length ? SIZE_MAX / 2 : static_cast<size_t>(repeats) * length;
  // Asked of the allocator as one block, a result past the cap ends the run
  // with the memory error of every other allocation past it.
  if (limits != nullptr && limits->WouldRefuse(bytes)) lua_newuserdata(L, bytes);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

void GuardPattern(lua_State* L, const char* name, bool honoursPlain) {
  lua_getfield(L, -1, name);
  lua_pushboolean(L, honoursPlain);
  lua_pushcclosure(L, PatternGuard, 2);
  lua_setfield(L, -2, name);
}

}  // namespace

void Install(lua_State* L) {
  lua_getglobal(L, LUA_STRLIBNAME);
  GuardPattern(L, "find", true);
  GuardPattern(L, "match", false);
  GuardPattern(L, "gmatch", false);
  GuardPattern(L, "gsub", false);
  lua_getfield(L, -1, "rep");
  lua_pushcclosure(L, RepeatGuard, 1);
  lua_setfield(L, -2, "rep");
  lua_pop(L, 1);
}

}  // namespace ScriptStringGuards
