#pragma once
// What the actor, pilot, puppet and drop-box script classes share: reading
// an argument that should hold an object of one kind, which answers null
// for anything else (a foreign handle, a stale one, a value of another
// class), and the class-call constructors built on it.
#include <lua.hpp>

#include "client/script/values/lwActor.h"

class CUnit;
class QdActor;
class QdIWorldObject;
class QdPilot;

namespace actorscript {

// A world-object handle, or the object of an "Actor" value, at the index;
// null for anything else.
QdIWorldObject* WorldObjectAt(lua_State* L, int index);
QdActor* ActorAt(lua_State* L, int index);

// The full actor behind an "Actor" value, its pilot and the pilot's unit;
// null when any link is missing.
QdActor* FullActorOf(const lwActor& self);
QdPilot* PilotOf(const lwActor& self);
CUnit* UnitOf(const lwActor& self);

// The full actor's answer, or the neutral one for a value over none.
template <typename R, typename F>
R AskActor(const lwActor& self, R neutral, F ask) {
  QdActor* actor = FullActorOf(self);
  return actor != nullptr ? static_cast<R>(ask(*actor)) : neutral;
}
template <typename F>
void TellActor(const lwActor& self, F tell) {
  if (QdActor* actor = FullActorOf(self)) tell(*actor);
}

// Logs the assert line of a method reached over no actor.
void LogNullActor(const char* function, int line);

int ConstructActor(lua_State* L);
int ConstructPilot(lua_State* L);

}  // namespace actorscript
