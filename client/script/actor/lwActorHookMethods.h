#pragma once
// The actor's script hooks for scripts: its trigger, the NPC's menu, talk
// and quest queries, balloons, the death script and the camera focus.
struct lua_State;

namespace lwActorHookMethods {

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorHookMethods
