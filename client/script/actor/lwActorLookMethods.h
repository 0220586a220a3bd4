#pragma once
// The actor's looks and equipment for scripts: colour, alpha, blinking,
// single nodes and parts, head size, transformation and items.
struct lua_State;

namespace lwActorLookMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorLookMethods
