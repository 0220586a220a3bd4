/*
 * Identifies and frees the native objects that scripts hold in full userdata. Lookups go from the
 * raw userdata check to the class check, and a destroyed object is recognised by its null pointer,
 * which Destroy leaves behind.
 */
#include "client/script/LuaUser.h"

#include <lua.hpp>

#include <atomic>

namespace lua_tinker {

uint32_t NewClassId() {
  static std::atomic<uint32_t> next{1};
  return next++;
}

user* ToUser(lua_State* L, int index) {
  // The size is compared before the mark is read, so a smaller block of another library is not
  // read past its end.
  if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(user)) return nullptr;
  auto* holder = static_cast<user*>(lua_touserdata(L, index));
  return holder->mark == user::MARK ? holder : nullptr;
}

user* FindUser(lua_State* L, int index, uint32_t classId) {
  user* holder = ToUser(L, index);
  // Handles and unregistered classes both carry id 0, so without the zero test an unregistered
  // class would match any handle.
  if (holder == nullptr || holder->classId != classId || classId == 0 || holder->object == nullptr) return nullptr;
  return holder;
}

void RaiseNoClass(lua_State* L, int index, uint32_t classId) {
  const user* holder = ToUser(L, index);
  if (holder != nullptr && classId != 0 && holder->classId == classId && holder->object == nullptr) {
    luaL_error(L, "the object at argument %d was destroyed", index);
  }
  luaL_error(L, "no class at first argument. (forgot ':' expression ?)");
  __builtin_unreachable();
}

int Destroy(lua_State* L) {
  user* holder = ToUser(L, 1);
  if (holder != nullptr && holder->destroy != nullptr) {
    holder->destroy(holder->object);
    // Clearing both fields makes a second call do nothing and makes FindUser refuse the value.
    holder->destroy = nullptr;
    holder->object = nullptr;
  }
  return 0;
}

void PushPlainMetatable(lua_State* L) {
  static const char kName[] = "lua_tinker.plain";
  lua_getfield(L, LUA_REGISTRYINDEX, kName);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushcfunction(L, Destroy);
  lua_setfield(L, -2, "__gc");
  // lua_setfield pops one copy into the registry for later calls; the other stays as the result.
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kName);
}

}  // namespace lua_tinker
