#pragma once
// Native code calls script functions by global name under the state lock:
// from before the name is looked up until the result is popped, so no two
// native calls interleave on the script stack. A wrapper passed by value is
// copied into the script's value (an owned packet moves there); when the
// name holds no function nothing is pushed and the caller's copy keeps it.
#include <string>

#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"

template <typename... A>
void CallScript(const char* name, const A&... args) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  if (guard.GetState() != nullptr) lua_tinker::call<void>(guard.GetState(), name, args...);
}

// The function's result read as a boolean (a script boolean, else a number
// compared with 0; nil is false); false after a script error. A name that
// holds no function gives the reading of the value it holds.
template <typename... A>
bool CallScriptBool(const char* name, const A&... args) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  return guard.GetState() != nullptr && lua_tinker::call<bool>(guard.GetState(), name, args...);
}

// The function's result read as an integer; 0 after a script error. A name
// that holds no function gives the reading of the value it holds (0 for nil).
template <typename... A>
int32_t CallScriptInt(const char* name, const A&... args) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  return guard.GetState() != nullptr ? lua_tinker::call<int32_t>(guard.GetState(), name, args...) : 0;
}

// The function's result read as a number; 0 after a script error. A name
// that holds no function gives the reading of the value it holds (0 for nil).
template <typename... A>
float CallScriptFloat(const char* name, const A&... args) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  return guard.GetState() != nullptr ? lua_tinker::call<float>(guard.GetState(), name, args...) : 0.0f;
}

// The function's result as a text (a number as its text); empty after a
// script error or for another value. A name that holds no function gives
// the reading of the value it holds.
template <typename... A>
std::string CallScriptString(const char* name, const A&... args) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  return guard.GetState() != nullptr ? lua_tinker::call<std::string>(guard.GetState(), name, args...) : std::string();
}

// Whether the global of the name holds a function (looked up raw).
inline bool HasScriptFunction(const char* name) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  if (L == nullptr) return false;
  lua_pushstring(L, name);
  lua_rawget(L, LUA_GLOBALSINDEX);
  const bool function = lua_isfunction(L, -1);
  lua_pop(L, 1);
  return function;
}

inline bool CallLuaFuncBool(const char* name) { return CallScriptBool(name); }
