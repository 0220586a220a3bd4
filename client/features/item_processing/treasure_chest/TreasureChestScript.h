#pragma once
// The treasure chest window's script functions.
struct lua_State;

namespace TreasureChestScript {

void Register(lua_State* L);

}  // namespace TreasureChestScript
