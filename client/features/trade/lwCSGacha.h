#pragma once
// The cash shop's gacha tab's script functions.
struct lua_State;

namespace lwCSGacha {

void RegisterWrapper(lua_State* L);

}  // namespace lwCSGacha
