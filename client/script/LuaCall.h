#pragma once
// Calls a global script function from native code; a missing function or a
// script error is reported and gives the result type's reading of nil. The
// stack is left as it was. The global is looked up raw, and nothing here but
// the function itself may raise an error: callers hold locks.
#include <lua.hpp>

#include <type_traits>

#include "client/script/LuaRun.h"
#include "client/script/LuaValue.h"
#include "client/script/ScriptLimits.h"

namespace lua_tinker {

template <typename R, typename... A>
R call(lua_State* L, const char* name, const A&... args) {
  ScriptLimits::NativeSection native(L);
  int top = lua_gettop(L);
  lua_pushcfunction(L, ErrorHandler);
  lua_pushstring(L, name);
  lua_rawget(L, LUA_GLOBALSINDEX);
  if (!lua_isfunction(L, -1)) {
    print_error(L, "lua_tinker::call() attempt to call global `%s' (not a function)", name);
  } else {
    (push(L, args), ...);
    if (ProtectedCall(L, static_cast<int>(sizeof...(A)), 1, top + 1, name) != 0) {
      lua_pop(L, 1);
      lua_pushnil(L);
    }
  }
  if constexpr (std::is_void_v<R>) {
    lua_settop(L, top);
  } else {
    R result = read_result<R>(L, -1);
    lua_settop(L, top);
    return result;
  }
}

}  // namespace lua_tinker
