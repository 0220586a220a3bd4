#pragma once
// The actor's particles, trails and sounds for scripts: effects attached
// to its nodes, at points or in front of the camera, and sounds at the
// actor or at a point.
struct lua_State;

namespace lwActorParticleMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorParticleMethods
