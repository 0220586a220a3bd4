#pragma once
// The constructor of the window layer's script classes: calling the class
// table with a handle (a bare userdata of the native type, as "GetSelf"
// gives) makes a value around the handle's pointer. Any other userdata, or a
// handle whose object is gone, makes a value around null; anything that is
// not a userdata raises the binding layer's "no class" error.
#include <lua.hpp>

#include "client/script/LuaClass.h"
#include "client/script/LuaValue.h"

template <typename T, typename Native, T (*Make)(Native*)>
int ConstructFromHandle(lua_State* L) {
  if (lua_type(L, 2) != LUA_TUSERDATA) lua_tinker::RaiseNoClass(L, 2, 0);
  Native* pointer = lua_tinker::Value<lua_tinker::Handle<Native>>::Read(L, 2).pointer;
  lua_tinker::PushValue(L, Make(pointer));
  return 1;
}

template <typename T, typename Native, T (*Make)(Native*)>
void SetHandleConstructor(lua_State* L) {
  if (!lua_tinker::PushPublicMetatable(L, lua_tinker::ClassName<T>::name)) return;
  lua_pushcfunction(L, (ConstructFromHandle<T, Native, Make>));
  lua_setfield(L, -2, "__call");
  lua_pop(L, 1);
}
