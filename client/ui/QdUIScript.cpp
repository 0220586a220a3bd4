#include "client/ui/QdUIScript.h"

namespace QdUIScript {

bool CallBool(const char* pcName) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  if (!L) return false;
  lua_getglobal(L, pcName);
  const bool bDefined = lua_isfunction(L, -1);
  lua_pop(L, 1);
  return bDefined && lua_tinker::call<bool>(L, pcName);
}

}  // namespace QdUIScript
