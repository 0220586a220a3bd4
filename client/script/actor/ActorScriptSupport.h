#pragma once
// What the actor, pilot, puppet and drop-box script classes share: reading
// an argument that should hold an object of one kind, which answers null
// for anything else (a foreign handle, a stale one, a value of another
// class), and the class-call constructors built on it.
#include <lua.hpp>

class QdActor;
class QdIWorldObject;

namespace actorscript {

// A world-object handle, or the object of an "Actor" value, at the index;
// null for anything else.
QdIWorldObject* WorldObjectAt(lua_State* L, int index);
QdActor* ActorAt(lua_State* L, int index);

int ConstructActor(lua_State* L);
int ConstructPilot(lua_State* L);

}  // namespace actorscript
