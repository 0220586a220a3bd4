#pragma once
// The classes of units, unit lists and world actions, registered together
// with the world's script classes.
#include <lua.hpp>

#include "client/script/LuaValue.h"
#include "client/script/action/ActionScriptSupport.h"

void RegisterUnitScriptClasses(lua_State* L);

// Calling the class table: a handle of the wrapper's own kind makes a value
// over its object, another userdata (or a handle whose object went) a value
// over nothing; anything else is the binding layer's "no class" error.
template <typename W, typename T>
int ConstructFromHandleOnly(lua_State* L) {
  if (lua_type(L, 2) != LUA_TUSERDATA) lua_tinker::RaiseNoClass(L, 2, 0);
  return actionscript::ConstructFromHandle<W, T>(L);
}
