#pragma once
// The actor's animation and actions for scripts: slots and sequences,
// animation speed and information, reservations and temporary actions.
struct lua_State;

namespace lwActorAnimationMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorAnimationMethods
