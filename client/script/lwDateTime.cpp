#include "client/script/lwDateTime.h"

#include "client/script/LuaClass.h"

bool lwDateTime::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwDateTime>(L, "DATETIME").SetConstructor<>();
  return true;
}
