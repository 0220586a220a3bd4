/*
 * Implements a group of lwActor's script methods as free functions that take the value as self.
 * RegisterMethods binds them to the class by name, and calls are forwarded to the object behind
 * self.Get(). That pointer is null for a value over no actor, so it is tested before use; such a
 * call then does nothing or returns an empty value, zero or false. No state is kept here.
 */
#include "client/script/actor/lwActorActionMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/system/NiLogger.h"

namespace lwActorActionMethods {

namespace {

// Building a std::string from a null pointer is undefined behaviour, so a nil text becomes an
// empty one first.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// The result is an lwAction even when there is no actor; it then wraps null.
lwAction GetAction(const lwActor& self) { return lwAction(self.Get() != nullptr ? self.Get()->GetAction() : nullptr); }

lwAction GetReservedTransitAction(const lwActor& self) {
  return lwAction(self.Get() != nullptr ? self.Get()->GetReservedTransitAction() : nullptr);
}

lwAction ReserveTransitAction(const lwActor& self, const char* name, int32_t direction) {
  if (self.Get() == nullptr || name == nullptr) return lwAction();
  // The direction is cut to eight bits: 1 stays 1, 256 becomes 0 and -1 becomes 255.
  return lwAction(self.Get()->ReserveTransitAction(name, static_cast<uint8_t>(direction)));
}

lwAction ReserveTransitActionByActionNo(const lwActor& self, int32_t actionNo, int32_t direction) {
  if (self.Get() == nullptr) return lwAction();
  return lwAction(self.Get()->ReserveTransitActionByActionNo(actionNo, static_cast<uint8_t>(direction)));
}

void CancelAction(const lwActor& self, int32_t actionNo, int32_t instanceID, const char* next) {
  // A nil next action is accepted and arrives as an empty string, unlike the nil name that
  // ReserveTransitAction turns away. The closing true is fixed, so scripts have no say in it.
  if (self.Get() != nullptr) self.Get()->CancelAction(actionNo, instanceID, Text(next), true);
}

std::string GetNormalAttackActionID(const lwActor& self) {
  return self.Get() != nullptr ? self.Get()->GetNormalAttackActionID() : std::string();
}

float GetAnimationLength(const lwActor& self, const char* name) {
  // A nil name gives 0.0, the same answer as a missing actor, so a script cannot tell the two
  // apart.
  return self.Get() != nullptr && name != nullptr ? self.Get()->GetAnimationLength(name) : 0.0f;
}

void StartSkillCoolTime(const lwActor& self, int32_t skillNo) {
  if (self.Get() != nullptr) self.Get()->StartSkillCoolTime(skillNo);
}

void ToLeft(const lwActor& self, bool left, bool flag) {
  if (self.Get() != nullptr) self.Get()->ToLeft(left, flag);
}

void ConcilDirection(const lwActor& self, lwPoint3 direction, bool flag) {
  if (self.Get() != nullptr) self.Get()->ConcilDirection(direction(), flag);
}

void FindPathNormal(const lwActor& self, bool flag) {
  if (self.Get() != nullptr) self.Get()->FindPathNormal(flag);
}

void StartBodyTrail(const lwActor& self, const char* texture, int32_t totalTime, int32_t brightTime) {
  if (self.Get() != nullptr && texture != nullptr) self.Get()->StartBodyTrail(texture, totalTime, brightTime);
}

void EndBodyTrail(const lwActor& self) {
  if (self.Get() != nullptr) self.Get()->EndBodyTrail();
}

void SetTargetAlpha(const lwActor& self, float start, float target, float seconds, bool flag) {
  if (self.Get() != nullptr) self.Get()->SetTargetAlpha(start, target, seconds, flag);
}

void SetTargetScale(const lwActor& self, float scale, int32_t milliseconds) {
  // The count passes through uint32_t on its way to float: 500 becomes 500.0, while -1 wraps to
  // 4294967295 and rounds to 4294967296.0.
  if (self.Get() != nullptr) self.Get()->SetTargetScale(scale, static_cast<float>(static_cast<uint32_t>(milliseconds)));
}

void ChangeKFM(const lwActor& self, const char* path, bool apply) {
  if (self.Get() == nullptr) return;
  if (path != nullptr) {
    self.Get()->ChangeKFM(path, apply);
    // Leaving here keeps a given path from also running the nil case below, which would call
    // SetReservedKFMPath a second way.
    return;
  }
  // A nil path keeps the pending one, which the apply flag still loads.
  actorscript::TellActor<QdIWorldObject>(self, [apply](QdIWorldObject& o) { o.SetReservedKFMPath(nullptr, apply); });
}

lwActor GetSubPlayer(const lwActor& self) {
  return lwActor(self.Get() != nullptr ? self.Get()->GetSubPlayer() : nullptr);
}

bool Walk(const lwActor& self, int32_t direction, float speed, float frameTime, bool keepHeight) {
  // False means either that there is no actor or that the actor's own Walk answered false. The
  // direction is cut to eight bits, as in ReserveTransitAction.
  return self.Get() != nullptr && self.Get()->Walk(static_cast<uint8_t>(direction), speed, frameTime, keepHeight);
}

void SetTranslate(const lwActor& self, lwPoint3 position, bool dontUseController) {
  if (self.Get() == nullptr) return;
  // The point is a by-value parameter, so this reference stays good for both the log line and the
  // move.
  const NiPoint3& at = position();
  NiLogger(12, "[lwActor] SetTranslate, (%f, %f, %f) bDontUseController:%d\n", at.x, at.y, at.z,
           dontUseController ? 1 : 0);
  self.Get()->SetTranslate(at, dontUseController);
}

bool DetachFrom(const lwActor& self, int32_t slot, bool atOnce) {
  if (self.Get() == nullptr) return false;
  // The true that follows tells just that there was an actor to ask; what the slot held does not
  // affect it.
  self.Get()->DetachFrom(slot, atOnce);
  return true;
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// The macro uses one name for both the C++ function and the script method, so renaming a function
// here also renames it for scripts. A new function needs its own line below to be bound.
#define VAELORN_ACTOR_ACTION_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_ACTION_METHOD(GetAction);
  VAELORN_ACTOR_ACTION_METHOD(GetReservedTransitAction);
  VAELORN_ACTOR_ACTION_METHOD(ReserveTransitAction);
  VAELORN_ACTOR_ACTION_METHOD(ReserveTransitActionByActionNo);
  VAELORN_ACTOR_ACTION_METHOD(CancelAction);
  VAELORN_ACTOR_ACTION_METHOD(GetNormalAttackActionID);
  VAELORN_ACTOR_ACTION_METHOD(GetAnimationLength);
  VAELORN_ACTOR_ACTION_METHOD(StartSkillCoolTime);
  VAELORN_ACTOR_ACTION_METHOD(ToLeft);
  VAELORN_ACTOR_ACTION_METHOD(ConcilDirection);
  VAELORN_ACTOR_ACTION_METHOD(FindPathNormal);
  VAELORN_ACTOR_ACTION_METHOD(StartBodyTrail);
  VAELORN_ACTOR_ACTION_METHOD(EndBodyTrail);
  VAELORN_ACTOR_ACTION_METHOD(SetTargetAlpha);
  VAELORN_ACTOR_ACTION_METHOD(SetTargetScale);
  VAELORN_ACTOR_ACTION_METHOD(ChangeKFM);
  VAELORN_ACTOR_ACTION_METHOD(GetSubPlayer);
  VAELORN_ACTOR_ACTION_METHOD(Walk);
  VAELORN_ACTOR_ACTION_METHOD(SetTranslate);
  VAELORN_ACTOR_ACTION_METHOD(DetachFrom);
#undef VAELORN_ACTOR_ACTION_METHOD
}

}  // namespace lwActorActionMethods
