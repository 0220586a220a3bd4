#pragma once
// Inviting a friend, guild member or party member into the player's home,
// and going to theirs.
struct lua_State;

namespace MyhomeInvitations {

void Register(lua_State* L);

}  // namespace MyhomeInvitations
