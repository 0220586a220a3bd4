/*
 * Declares free functions that take the actor value as first parameter, which lets them be called
 * directly from C++ as well as bound as methods of the Lua class. Results and arguments are plain
 * numbers, text pointers or script value types, so no engine actor type appears in the signatures.
 * RegisterMethods is the only one that needs a Lua state.
 */
#pragma once
// The actor's state queries and simple switches for scripts: movement and
// floor flags, positions, directions, body states, looks and animation
// steps, each forwarded to the actor and neutral for a value over none.
#include <cstdint>

#include "client/script/lwPoint3.h"
#include "client/script/values/lwActor.h"

// A forward declaration is enough for a pointer and keeps the Lua headers out of every includer.
struct lua_State;

namespace lwActorStateMethods {

bool IsJumping(const lwActor& self);
bool IsMeetFloor(const lwActor& self);
bool IsMeetSide(const lwActor& self);
// True for a value over none.
bool IsCheckMeetFloor(const lwActor& self);
bool IsSlide(const lwActor& self);
float GetJumpAccumHeight(const lwActor& self);
lwPoint3 GetLastFloorPos(const lwActor& self);
// The one switch that also writes a log line when the value has no actor.
void ResetLastFloorPos(const lwActor& self);
lwPoint3 GetPathNormal(const lwActor& self);
lwPoint3 GetMovingDir(const lwActor& self);
void SetMovingDir(const lwActor& self, lwPoint3 direction);
void SetMovingDelta(const lwActor& self, lwPoint3 delta);
void Stop(const lwActor& self);
void StopJump(const lwActor& self);
void FreeMove(const lwActor& self, bool on);
void BackMoving(const lwActor& self, bool on);
lwPoint3 GetVelocity(const lwActor& self);
bool GetWalkingToTarget(const lwActor& self);
lwPoint3 GetTranslate(const lwActor& self);
lwPoint3 GetPos(const lwActor& self);
lwPoint3 GetLookingDir(const lwActor& self);
lwPoint3 GetNodeTranslate(const lwActor& self, const char* node);
// Searches the main model only and gives the origin for an unknown name; GetNodeTranslate asks the
// actor instead.
lwPoint3 GetNodeWorldPos(const lwActor& self, const char* node);
lwPoint3 GetHitABVCenterPos(const lwActor& self);
lwPoint3 GetABVShapeWorldPos(const lwActor& self, int32_t index);
int32_t GetDirection(const lwActor& self);
// Only the low eight bits of `bits` are used.
bool ContainsDirection(const lwActor& self, int32_t bits);
void IncRotate(const lwActor& self, float radians);
bool ClimbUpLadder(const lwActor& self);
bool IsStun(const lwActor& self);
bool IsBlowUp(const lwActor& self);
bool IsDownState(const lwActor& self);
float GetTotalDownTime(const lwActor& self);
void SetTotalDownTime(const lwActor& self, float seconds);
bool IsNowFollowing(const lwActor& self);
bool IsRidingPet(const lwActor& self);
bool HasTarget(const lwActor& self);
bool IsOnlyMoveAction(const lwActor& self);
bool IsAnimationDone(const lwActor& self);
void ResetAnimation(const lwActor& self);
// Only the low sixteen bits of the count are kept, so 65536 becomes 0.
void SetComboCount(const lwActor& self, int32_t count);
int32_t GetSpecificIdle(const lwActor& self);
int32_t GetCastingSkillNo(const lwActor& self);
void ClearReservedAction(const lwActor& self);
void ClearAllActionEffect(const lwActor& self);
// False also for an actor that has no pilot.
bool CheckStatusEffectExist(const lwActor& self, const char* id);
int32_t GetEquippedWeaponType(const lwActor& self);
float GetEffectScale(const lwActor& self);
float GetAlpha(const lwActor& self);
bool IsHide(const lwActor& self);
void SetHide(const lwActor& self, bool hide);
void SetHideShadow(const lwActor& self, bool hide);
bool GetCanHit(const lwActor& self);
void SetCanHit(const lwActor& self, bool canHit);
void UseSkipUpdateWhenNotVisible(const lwActor& self, bool skip);

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorStateMethods
