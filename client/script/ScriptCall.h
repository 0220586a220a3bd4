#pragma once
// Native code calls script functions by global name under the state lock.
#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"

template <typename... A>
void CallScript(const char* name, const A&... args) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  if (guard.GetState() != nullptr) lua_tinker::call<void>(guard.GetState(), name, args...);
}

inline bool CallLuaFuncBool(const char* name) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  return guard.GetState() != nullptr && lua_tinker::call<bool>(guard.GetState(), name);
}
