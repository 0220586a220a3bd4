/*
 * Asks global script functions for an answer under the script lock, testing first that they exist,
 * so that a missing one gives false or 0.
 */
#include "client/ui/QdUIScript.h"

namespace QdUIScript {

namespace {

// The looked-up value is popped again, which leaves the Lua stack as it was.
bool IsFunction(lua_State* L, const char* pcName) {
  if (!L) return false;
  lua_getglobal(L, pcName);
  const bool bDefined = lua_isfunction(L, -1);
  lua_pop(L, 1);
  return bDefined;
}

}  // namespace

bool CallBool(const char* pcName) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  return IsFunction(L, pcName) && lua_tinker::call<bool>(L, pcName);
}

int32_t CallInt(const char* pcName, int32_t iArgument) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  return IsFunction(L, pcName) ? lua_tinker::call<int32_t>(L, pcName, iArgument) : 0;
}

}  // namespace QdUIScript
