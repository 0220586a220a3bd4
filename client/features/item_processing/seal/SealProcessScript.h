#pragma once
// The seal process window's script globals.
struct lua_State;

namespace SealProcessScript {

void Register(lua_State* L);

}  // namespace SealProcessScript
