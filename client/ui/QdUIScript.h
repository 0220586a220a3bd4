#pragma once
// Global script functions the UI calls, each under the script lock; a
// missing function is reported by the script runtime and does nothing.
#include <lua.hpp>

#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"

namespace QdUIScript {

// The function's boolean answer; false when it does not exist.
bool CallBool(const char* pcName);
// The function's integer answer for one integer; 0 when it does not exist.
int32_t CallInt(const char* pcName, int32_t iArgument);

template <typename... A>
void Call(const char* pcName, const A&... kArgs) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (kGuard.GetState()) lua_tinker::call<void>(kGuard.GetState(), pcName, kArgs...);
}

}  // namespace QdUIScript
