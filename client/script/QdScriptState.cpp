/*
 * Creates and closes the shared Lua state under its lock, with all its memory drawn through the
 * limits object.
 */
#include "client/script/QdScriptState.h"

#include <lua.hpp>

#include <cstdio>

#include "client/script/LuaConvert.h"
#include "client/script/ScriptLibraries.h"

namespace {

// An error outside every protected call: Lua ends the process after this.
int ReportPanic(lua_State* L) {
  std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n", lua_tostring(L, -1));
  return 0;
}

}  // namespace

QdScriptState& QdScriptState::Instance() {
  static QdScriptState holder;
  return holder;
}

int32_t QdScriptState::Open() {
  Lock guard(*this);
  // The limits must be reset before lua_newstate, which already allocates through them.
  limits_.Reset();
  lua_State* L = lua_newstate(&ScriptLimits::Allocate, &limits_);
  if (L == nullptr) return E_FAIL;
  lua_atpanic(L, ReportPanic);
  ScriptLimits::SetHook(L, nullptr, 0);
  ScriptLibraries::Open(L);
  lua_tinker::Init64(L);
  state_ = L;
  return 0;
}

void QdScriptState::Close() {
  Lock guard(*this);
  // Closing runs the remaining "__gc" methods, so native objects held by scripts are destroyed
  // here, under the lock.
  if (state_ != nullptr) lua_close(state_);
  state_ = nullptr;
}
