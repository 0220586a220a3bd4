#pragma once
// Calls a global script function from native code; a missing function or a
// script error is reported and gives the result type's reading of nil. The
// stack is left as it was.
#include <lua.hpp>

#include <type_traits>

#include "client/script/LuaRun.h"
#include "client/script/LuaValue.h"

namespace lua_tinker {

template <typename R, typename... A>
R call(lua_State* L, const char* name, const A&... args) {
  int top = lua_gettop(L);
  lua_pushcfunction(L, ErrorHandler);
  lua_getglobal(L, name);
  if (!lua_isfunction(L, -1)) {
    print_error(L, "lua_tinker::call() attempt to call global `%s' (not a function)", name);
  } else {
    (push(L, args), ...);
    if (lua_pcall(L, static_cast<int>(sizeof...(A)), 1, top + 1) != 0) {
      lua_pop(L, 1);
      lua_pushnil(L);
    }
  }
  if constexpr (std::is_void_v<R>) {
    lua_settop(L, top);
  } else {
    R result = read<R>(L, -1);
    lua_settop(L, top);
    return result;
  }
}

}  // namespace lua_tinker
