#include "client/script/lwWString.h"

#include "client/script/LuaClass.h"

bool lwWString::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwWString>(L, "WideString");
  return true;
}
