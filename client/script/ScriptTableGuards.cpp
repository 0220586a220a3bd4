#include "client/script/ScriptTableGuards.h"

#include <lua.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "client/script/ScriptLibraries.h"
#include "client/script/ScriptLimits.h"

namespace ScriptTableGuards {
namespace {

void SpendOnTable(lua_State* L, uint64_t elements) {
  if (ScriptLimits* limits = ScriptLimits::Find(L)) limits->Spend(L, elements);
}

// Upvalue: the script's order function, or nil for '<'.
int ChargedComparison(lua_State* L) {
  SpendOnTable(L, 1);
  if (lua_isnil(L, lua_upvalueindex(1))) {
    lua_pushboolean(L, lua_lessthan(L, 1, 2));
    return 1;
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 2, 1);
  return 1;
}

// Upvalue: the library's sort, handed a comparison that is charged.
int Sort(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_settop(L, 2);
  lua_pushcclosure(L, ChargedComparison, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 2, 0);
  return 0;
}

// A position as the library reads it: an int, truncated toward zero. One no
// int holds is refused: the library would wrap it (2^31 becomes -2^31) and
// move some 2^31 elements in one native loop.
lua_Integer Position(lua_State* L, int index) {
  const lua_Number position = lua_tonumber(L, index);
  const lua_Number below = static_cast<lua_Number>(INT_MIN) - 1;
  const lua_Number above = static_cast<lua_Number>(INT_MAX) + 1;
  if (!(position > below && position < above)) luaL_argerror(L, index, "position out of range");
  return static_cast<lua_Integer>(position);
}

// Charges the elements the library's function of upvalue 1 moves, then calls it.
int MoveThenCall(lua_State* L, lua_Integer moves) {
  if (moves > 0) SpendOnTable(L, static_cast<uint64_t>(moves));
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// insert(t, position, value) moves the elements from position to the end
// (or to position, past the end) up by one.
int Insert(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  if (lua_gettop(L) != 3 || !lua_isnumber(L, 2)) return MoveThenCall(L, 0);
  const lua_Integer position = Position(L, 2);
  const lua_Integer end = std::max(position, static_cast<lua_Integer>(lua_objlen(L, 1)) + 1);
  return MoveThenCall(L, end - position);
}

// remove(t, position) moves the elements after position down by one.
int Remove(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  if (lua_gettop(L) < 2 || !lua_isnumber(L, 2)) return MoveThenCall(L, 0);
  const lua_Integer position = Position(L, 2);
  return MoveThenCall(L, position >= 1 ? static_cast<lua_Integer>(lua_objlen(L, 1)) - position : 0);
}

// Pushes the element at i of the table at 1; a string or a number.
size_t PushPiece(lua_State* L, lua_Integer i) {
  lua_rawgeti(L, 1, static_cast<int>(i));
  if (!lua_isstring(L, -1)) {
    luaL_error(L, "invalid value (%s) at index %d in table for 'concat'", luaL_typename(L, -1), static_cast<int>(i));
  }
  size_t length = 0;
  lua_tolstring(L, -1, &length);
  return length;
}

// concat(t [, separator [, first [, last]]]): the length is summed first, so
// that a result too long is refused before it is built.
int Concat(lua_State* L) {
  size_t separatorLength = 0;
  const char* separator = luaL_optlstring(L, 2, "", &separatorLength);
  luaL_checktype(L, 1, LUA_TTABLE);
  const lua_Integer first = luaL_optint(L, 3, 1);
  const lua_Integer last = luaL_opt(L, luaL_checkint, 4, static_cast<int>(lua_objlen(L, 1)));
  ScriptLimits* limits = ScriptLimits::Find(L);
  size_t bytes = 0;
  for (lua_Integer i = first; i <= last; ++i) {
    bytes += PushPiece(L, i) + (i < last ? separatorLength : 0);
    lua_pop(L, 1);
    if (limits != nullptr && (i - first) % CONCAT_STEP == CONCAT_STEP - 1) limits->Spend(L, CONCAT_STEP);
    if (limits != nullptr) limits->CheckString(L, bytes);
  }
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (lua_Integer i = first; i <= last; ++i) {
    PushPiece(L, i);
    luaL_addvalue(&buffer);
    if (i < last) luaL_addlstring(&buffer, separator, separatorLength);
  }
  luaL_pushresult(&buffer);
  return 1;
}

}  // namespace

void Install(lua_State* L) {
  ScriptLibraries::ReplaceWithGuard(L, LUA_TABLIBNAME, "sort", Sort);
  ScriptLibraries::ReplaceWithGuard(L, LUA_TABLIBNAME, "insert", Insert);
  ScriptLibraries::ReplaceWithGuard(L, LUA_TABLIBNAME, "remove", Remove);
  lua_getglobal(L, LUA_TABLIBNAME);
  lua_pushcfunction(L, Concat);
  lua_setfield(L, -2, "concat");
  lua_pop(L, 1);
}

}  // namespace ScriptTableGuards
