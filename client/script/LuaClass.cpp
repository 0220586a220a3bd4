#include "client/script/LuaClass.h"

namespace lua_tinker {
namespace {

// Looks the key up in the table at the top and along its "__parent" chain;
// leaves the value found (or nil) on the stack in place of the table.
void LookUp(lua_State* L) {
  while (true) {
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) break;
    lua_pop(L, 1);
    lua_pushstring(L, "__parent");
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) break;
    lua_remove(L, -2);
  }
  lua_remove(L, -2);
}

}  // namespace

int ClassIndex(lua_State* L) {
  if (!lua_getmetatable(L, 1)) lua_pushnil(L);
  if (lua_istable(L, -1)) {
    LookUp(L);
  }
  if (lua_isnil(L, -1)) {
    const char* key = lua_tostring(L, 2);
    return luaL_error(L, "can't find '%s' class variable. (forgot registering class variable ?)",
                      key != nullptr ? key : luaL_typename(L, 2));
  }
  return 1;
}

int ClassNewIndex(lua_State* L) {
  const char* key = lua_tostring(L, 2);
  if (key != nullptr && std::strncmp(key, "__", 2) == 0) {
    return luaL_error(L, "'%s' cannot be set on a class", key);
  }
  lua_settop(L, 3);
  if (!lua_getmetatable(L, 1)) return 0;
  lua_pushvalue(L, 2);
  lua_rawget(L, -2);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_rawset(L, -3);
  }
  lua_settop(L, 3);
  return 0;
}

namespace {

// "__newindex" of a class table as scripts see it: new methods go into the
// class, metamethods are refused.
int ClassTableNewIndex(lua_State* L) {
  const char* key = lua_tostring(L, 2);
  if (key != nullptr && std::strncmp(key, "__", 2) == 0) {
    return luaL_error(L, "'%s' cannot be set on a class", key);
  }
  lua_settop(L, 3);
  lua_rawset(L, lua_upvalueindex(1));
  return 0;
}

}  // namespace

void MakePublicTable(lua_State* L) {
  lua_newtable(L);
  lua_newtable(L);
  lua_pushvalue(L, -3);
  lua_setfield(L, -2, "__index");
  lua_pushvalue(L, -3);
  lua_pushcclosure(L, ClassTableNewIndex, 1);
  lua_setfield(L, -2, "__newindex");
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
  lua_setmetatable(L, -2);
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, "__metatable");
  lua_remove(L, -2);
}

void MakeClassTable(lua_State* L, const char* name, bool publish) {
  lua_newtable(L);
  lua_pushstring(L, name);
  lua_setfield(L, -2, "__name");
  lua_pushcfunction(L, ClassIndex);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, ClassNewIndex);
  lua_setfield(L, -2, "__newindex");
  lua_pushcfunction(L, Destroy);
  lua_setfield(L, -2, "__gc");
  // Kept in the registry: pushes must find it even when a script overwrites
  // the global.
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, name);
  if (publish) {
    MakePublicTable(L);
    lua_setglobal(L, name);
  } else {
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);
  }
}

bool PushPublicMetatable(lua_State* L, const char* name) {
  lua_getfield(L, LUA_REGISTRYINDEX, name);
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "__metatable");
    if (lua_istable(L, -1) && lua_getmetatable(L, -1)) {
      lua_replace(L, -3);
      lua_pop(L, 1);
      return true;
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return false;
}

}  // namespace lua_tinker
