#pragma once
// The actor's directions, facing and rotations for scripts.
struct lua_State;

namespace lwActorFacingMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorFacingMethods
