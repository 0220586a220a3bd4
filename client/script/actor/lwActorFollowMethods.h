#pragma once
// Following, pets, summons, riding and items on the ground for scripts.
struct lua_State;

namespace lwActorFollowMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorFollowMethods
