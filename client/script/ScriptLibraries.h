#pragma once
// The libraries scripts get: base (with coroutine), string, table, math and
// bit. io, os, debug and package are never opened; dofile and loadfile are
// removed, and load/loadstring refuse precompiled chunks.
struct lua_State;

namespace ScriptLibraries {

void Open(lua_State* L);

}  // namespace ScriptLibraries
