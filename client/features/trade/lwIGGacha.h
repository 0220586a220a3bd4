#pragma once
// The in-game gacha window's script functions.
struct lua_State;

namespace lwIGGacha {

void RegisterWrapper(lua_State* L);

}  // namespace lwIGGacha
