#pragma once
// The actor's actions, turns, trails, transitions and cool times for
// scripts, forwarded to the actor and neutral for a value over none.
#include <cstdint>
#include <string>

#include "client/script/lwPoint3.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActor.h"

struct lua_State;

namespace lwActorActionMethods {

lwAction GetAction(const lwActor& self);
lwAction GetReservedTransitAction(const lwActor& self);
// The second argument is the direction the action starts with.
lwAction ReserveTransitAction(const lwActor& self, const char* name, int32_t direction);
lwAction ReserveTransitActionByActionNo(const lwActor& self, int32_t actionNo, int32_t direction);
void CancelAction(const lwActor& self, int32_t actionNo, int32_t instanceID, const char* next);
std::string GetNormalAttackActionID(const lwActor& self);
float GetAnimationLength(const lwActor& self, const char* name);
void StartSkillCoolTime(const lwActor& self, int32_t skillNo);
void ToLeft(const lwActor& self, bool left, bool flag);
void ConcilDirection(const lwActor& self, lwPoint3 direction, bool flag);
void FindPathNormal(const lwActor& self, bool flag);
// Nothing for a nil texture.
void StartBodyTrail(const lwActor& self, const char* texture, int32_t totalTime, int32_t brightTime);
void EndBodyTrail(const lwActor& self);
void SetTargetAlpha(const lwActor& self, float start, float target, float seconds, bool flag);
void SetTargetScale(const lwActor& self, float scale, int32_t milliseconds);
void ChangeKFM(const lwActor& self, const char* path, bool apply);
// The actor of the player's sub-player, for the classes that have one.
lwActor GetSubPlayer(const lwActor& self);
bool Walk(const lwActor& self, int32_t direction, float speed, float frameTime, bool keepHeight);
void SetTranslate(const lwActor& self, lwPoint3 position, bool dontUseController);
// True once the slot's objects are taken off; false for a value over none.
bool DetachFrom(const lwActor& self, int32_t slot, bool atOnce);

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorActionMethods
