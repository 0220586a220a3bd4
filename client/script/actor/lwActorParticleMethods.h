#pragma once
// The actor's particles, trails and sounds for scripts: effects attached
// to its nodes, at points or in front of the camera, and sounds at the
// actor or at a point; and the two globals that attach an effect to a
// non-player character found by name, at a node or at a point beside him.
struct lua_State;

namespace lwActorParticleMethods {

// Adds these methods to the class "Actor", and the two globals.
void RegisterMethods(lua_State* L);
// The wrapper's node and point attaches for the actor's own callers (the
// worn items' particles).
void InstallActorAttach();

}  // namespace lwActorParticleMethods
