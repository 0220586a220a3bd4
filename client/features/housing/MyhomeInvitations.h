#pragma once
// Inviting a friend, guild member or party member into the player's home,
// going to theirs, and the notice of an invitation received.
struct lua_State;

namespace MyhomeInvitations {

void Register(lua_State* L);

}  // namespace MyhomeInvitations
