#pragma once
// The mixers' script functions, published once by the script registration.
struct lua_State;

void RegisterItemMixScript(lua_State* L);
