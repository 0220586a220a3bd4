/*
 * Declares free functions that take a script value as their first parameter, self, with the
 * script's own arguments after it; RegisterWrapper alone takes the Lua state instead. Self is
 * const even for setters, because a setter changes the projectile or record behind the value and
 * not the value itself. Options make a round trip: GetOptionInfo gives a view, the functions over
 * lwProjectileOptionInfo test, change or read it, and SetOptionInfo copies a record into a
 * projectile.
 */
#pragma once
// Script classes "Projectile" and "ProjectileOption": one projectile and its
// option record. A value over no projectile, or over one the manager has
// deleted since, answers the neutral value of each method and changes
// nothing.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwQuaternion.h"
#include "client/script/values/lwActionTargetInfo.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwProjectile.h"
#include "client/script/values/lwProjectileOptionInfo.h"

// A forward declaration is enough because the state is passed here by pointer, so includers don't
// pull in the Lua headers.
struct lua_State;

namespace lwProjectileMethods {

// The other getters answer neutrally instead of failing, so this call is how a script tells a
// missing projectile from a real one whose value happens to be neutral.
bool IsNil(const lwProjectile& self);
// The text comes back as a bare pointer that says nothing about its lifetime, so native code that
// needs it later should copy it at once.
const char* GetID(const lwProjectile& self);
int32_t GetState(const lwProjectile& self);
int32_t GetUID(const lwProjectile& self);
void OnRemove(const lwProjectile& self);

void LoadToWeapon(const lwProjectile& self, lwActor actor);
void LoadToHelper(const lwProjectile& self, lwActor actor, const char* nodeName);
void LoadToPosition(const lwProjectile& self, lwPoint3 position);
void Fire(const lwProjectile& self, bool noAim);
void DelayFire(const lwProjectile& self, float delay, bool noAim);
void SetFireNode(const lwProjectile& self, const char* node);
const char* GetFireNode(const lwProjectile& self);
lwPoint3 GetFireStartPos(const lwProjectile& self);

void SetTargetLoc(const lwProjectile& self, lwPoint3 location);
lwPoint3 GetTargetLoc(const lwProjectile& self);
void SetTargetObject(const lwProjectile& self, lwActionTargetInfo target);
void SetTargetObjectList(const lwProjectile& self, lwActionTargetList targets);
int32_t GetActionTargetCount(const lwProjectile& self);
lwActionTargetInfo GetActionTargetInfo(const lwProjectile& self, int32_t index);
lwActionTargetList GetActionTargetList(const lwProjectile& self);
void SetTargetGuidFromServer(const lwProjectile& self, lwGUID guid);
void SetTargetEndNode(const lwProjectile& self, const char* node);
const char* GetTargetEndNode(const lwProjectile& self);

// Three floats in a row: swapped arguments still compile, so keep speed, acceleration, mass in
// this order.
void SetParam(const lwProjectile& self, float speed, float acceleration, float mass);
void SetSpeed(const lwProjectile& self, float speed);
float GetSpeed(const lwProjectile& self);
float GetCurrentSpeed(const lwProjectile& self);
float GetOriginalSpeed(const lwProjectile& self);
float GetOriginalAccelation(const lwProjectile& self);
void SetVelocity(const lwProjectile& self, lwPoint3 velocity);
void SetMovingType(const lwProjectile& self, int32_t type);
int32_t GetMovingType(const lwProjectile& self);
void SetParam_SinCurveLineType(const lwProjectile& self, float height, float rotation);
// Four control points make a cubic Bezier curve, which by definition starts at p0, ends at p3 and
// is merely pulled towards p1 and p2.
void SetParam_Bezier4SplineType(const lwProjectile& self, lwPoint3 p0, lwPoint3 p1, lwPoint3 p2, lwPoint3 p3);
void SetCollisionCheckSec(const lwProjectile& self, float seconds);
float GetCollisionCheckSec(const lwProjectile& self);
float GetHomingTime(const lwProjectile& self);
float GetHomingDelayTime(const lwProjectile& self);
void SetPenetrationCount(const lwProjectile& self, int32_t count);
int32_t GetPenetrationCount(const lwProjectile& self);
void SetMultipleAttack(const lwProjectile& self, bool on);
bool GetMultipleAttack(const lwProjectile& self);

lwPoint3 GetWorldPos(const lwProjectile& self);
void SetWorldPos(const lwProjectile& self, lwPoint3 position);
lwPoint3 GetNodeWorldPos(const lwProjectile& self, const char* node);
lwPoint3 GetDirection(const lwProjectile& self);
lwPoint3 GetRight(const lwProjectile& self);
lwPoint3 GetUp(const lwProjectile& self);
void SetRotate(const lwProjectile& self, lwQuaternion rotation);
void SetScale(const lwProjectile& self, float scale);
float GetScale(const lwProjectile& self);
void SetAlpha(const lwProjectile& self, float alpha);
void SetHide(const lwProjectile& self, bool hide);
bool GetHide(const lwProjectile& self);
void AttachSound(const lwProjectile& self, const char* soundID, float minDistance, float maxDistance);

// Three integers of one type, so a swapped order goes unnoticed. The three getters below read them
// back one at a time.
void SetParentActionInfo(const lwProjectile& self, int32_t actionNo, int32_t instanceID, int32_t timeStamp);
int32_t GetParentActionNo(const lwProjectile& self);
int32_t GetParentActionInstanceID(const lwProjectile& self);
int32_t GetParentActionTimeStamp(const lwProjectile& self);
void SetParentPilotGuid(const lwProjectile& self, lwGUID guid);
lwGUID GetParentPilotGuid(const lwProjectile& self);
// Key and value are both texts, so a number has to be written as text here and parsed again by
// whoever reads it through GetParamValue.
void SetParamValue(const lwProjectile& self, const char* key, const char* value);
const char* GetParamValue(const lwProjectile& self, const char* key);

lwProjectileOptionInfo GetOptionInfo(const lwProjectile& self);
// Copies the record the view shows; false without both.
bool SetOptionInfo(const lwProjectile& self, lwProjectileOptionInfo options);

// Has its own name rather than overloading IsNil, so that the address of either function can be
// taken without a cast to pick the overload.
bool IsNilOption(const lwProjectileOptionInfo& self);
void SetAutoRemoveIfNoneTarget(const lwProjectileOptionInfo& self, bool on);
bool GetAutoRemoveIfNoneTarget(const lwProjectileOptionInfo& self);

bool RegisterWrapper(lua_State* L);

}  // namespace lwProjectileMethods
