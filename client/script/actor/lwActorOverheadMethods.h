#pragma once
// What scripts put over an actor: damage numbers and texts, balloons, buff
// icons, the install-timer gauge, the duel title and the name title.
struct lua_State;

namespace lwActorOverheadMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorOverheadMethods
