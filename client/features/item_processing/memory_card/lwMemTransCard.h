#pragma once
// The memory transfer card's script global.
struct lua_State;

namespace lwMemTransCard {
// "SendRegMemPortalReq": memorizes the place the player stands on.
void RegisterWrapper(lua_State* L);
}  // namespace lwMemTransCard
