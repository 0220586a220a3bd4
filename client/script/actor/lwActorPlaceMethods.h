#pragma once
// The actor's place for scripts: world positions, physics links, moving
// objects underfoot, and hanging actors under one another's nodes.
struct lua_State;

namespace lwActorPlaceMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorPlaceMethods
