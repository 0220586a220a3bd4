#pragma once
// The actor's effects for scripts: effects added to it, its weapon's attack
// and damage effects, its status-effect instances and death visuals.
struct lua_State;

namespace lwActorEffectMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorEffectMethods
