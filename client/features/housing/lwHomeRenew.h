#pragma once
// The script functions of the apartment, visit log and house chat windows.
struct lua_State;

namespace lwHomeRenew {

void Register(lua_State* L);

}  // namespace lwHomeRenew
