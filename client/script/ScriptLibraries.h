#pragma once
// The libraries scripts get: base (with coroutine), string, table, math and
// bit. io, os, debug and package are never opened; dofile, loadfile and
// newproxy are removed, load/loadstring refuse precompiled chunks, pcall,
// xpcall, coroutine.resume and coroutine.wrap cannot outlive a run past its
// budget or time limit, and the string and table functions are bounded by
// the run's budget and the memory cap (ScriptStringGuards, ScriptTableGuards).
#include <lua.hpp>

namespace ScriptLibraries {

void Open(lua_State* L);
// Replaces table[name] by the closure `guard` over the original function.
void ReplaceWithGuard(lua_State* L, const char* table, const char* name, lua_CFunction guard);

}  // namespace ScriptLibraries
