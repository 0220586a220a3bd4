#include "client/script/QdScriptState.h"

#include <lua.hpp>

#include "client/script/LuaConvert.h"
#include "client/script/ScriptLibraries.h"

QdScriptState& QdScriptState::Instance() {
  static QdScriptState holder;
  return holder;
}

int32_t QdScriptState::Open() {
  Lock guard(*this);
  lua_State* L = luaL_newstate();
  if (L == nullptr) return E_FAIL;
  ScriptLibraries::Open(L);
  lua_tinker::Init64(L);
  state_ = L;
  return 0;
}

void QdScriptState::Close() {
  Lock guard(*this);
  if (state_ != nullptr) lua_close(state_);
  state_ = nullptr;
}
