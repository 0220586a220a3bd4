#pragma once
// What the actor, pilot, puppet and drop-box script classes share: reading
// an argument that should hold an object of one kind, which answers null
// for anything else (a foreign handle, a stale one, a value of another
// class), and the class-call constructors built on it.
#include <lua.hpp>

#include <cstdint>
#include <string>

#include "client/script/values/lwActor.h"

class CUnit;
class NiAVObject;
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
// The object of the name below the model root of the actor's main actor
// manager (not a transformation's); null without a root, name or object.
NiAVObject* MainModelNode(const QdActor& actor, const char* name);
QdPilot* PilotOf(const lwActor& self);
CUnit* UnitOf(const lwActor& self);

// The answer of the full actor (or, when named, of any object of that
// interface), or the neutral one for a value over none.
template <typename Object = QdActor, typename R, typename F>
R AskActor(const lwActor& self, R neutral, F ask) {
  Object* actor = dynamic_cast<Object*>(self.Get());
  return actor != nullptr ? static_cast<R>(ask(*actor)) : neutral;
}
template <typename Object = QdActor, typename F>
void TellActor(const lwActor& self, F tell) {
  if (Object* actor = dynamic_cast<Object*>(self.Get())) tell(*actor);
}

// A talk balloon over the actor, shown as long as asked.
constexpr uint32_t kTalkBalloonTime = 4000;
void ShowTalkBalloon(QdActor& actor, const std::wstring& text, uint32_t milliseconds);

// Logs the assert line of a method reached over no actor.
void LogNullActor(const char* function, int line);

int ConstructActor(lua_State* L);
int ConstructPilot(lua_State* L);

}  // namespace actorscript
