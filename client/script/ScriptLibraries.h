#pragma once
// The libraries scripts get: base (with coroutine), string, table, math and
// bit. io, os, debug and package are never opened; dofile, loadfile and
// newproxy are removed, load/loadstring refuse precompiled chunks, pcall,
// xpcall and coroutine.resume cannot outlive a run past its budget, and the
// string functions refuse what would overflow the stack or the memory cap.
struct lua_State;

namespace ScriptLibraries {

void Open(lua_State* L);

}  // namespace ScriptLibraries
