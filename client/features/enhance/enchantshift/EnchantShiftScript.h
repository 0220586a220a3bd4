#pragma once
// The enchant shift window's script functions.
struct lua_State;

namespace EnchantShiftScript {

void RegisterScript(lua_State* L);

}  // namespace EnchantShiftScript
