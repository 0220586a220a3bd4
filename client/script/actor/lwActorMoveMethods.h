#pragma once
// The actor's movement for scripts: walking deltas, jumps and the shared
// fall acceleration, pushes, floor contact and walking targets.
struct lua_State;

namespace lwActorMoveMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorMoveMethods
