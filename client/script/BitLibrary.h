#pragma once
// The global table "bit": 32-bit integer operations on Lua numbers.
struct lua_State;

namespace BitLibrary {

void Open(lua_State* L);

}  // namespace BitLibrary
