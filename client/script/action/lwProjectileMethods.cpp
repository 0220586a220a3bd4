/*
 * Forwards script calls on a projectile to the QdProjectile behind the value. Each call tests the
 * pointer itself, so over no projectile the setters do nothing and the getters give a neutral
 * answer. Targets handed in are copied before use, as they may come from the projectile's own
 * list. The option functions write to the record inside the projectile, not to a copy.
 * RegisterWrapper binds both groups and must run before scripts use them.
 */
#include "client/script/action/lwProjectileMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/script/action/lwActionTargetInfoMethods.h"
#include "client/world/projectile/QdProjectile.h"

namespace {

// The neutral answer of the point getters. It is returned by value, so a caller cannot alter the
// shared constant.
const lwPoint3 kZeroPoint(0.0f, 0.0f, 0.0f);

// Holds the null test for getters that return a point. The caller names the getter as a pointer to
// a const member function; the parentheses around the ->* part are required because a call binds
// tighter than ->*.
lwPoint3 ProjectilePoint(const lwProjectile& self, NiPoint3 (QdProjectile::*read)() const) {
  return self.Get() != nullptr ? lwPoint3((self.Get()->*read)()) : kZeroPoint;
}

}  // namespace

namespace lwProjectileMethods {

bool IsNil(const lwProjectile& self) { return self.IsNil(); }

// The text belongs to the projectile's own string and must not be used after the projectile is
// gone. Without a projectile the script gets an empty string, not nil.
const char* GetID(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetProjectileID().c_str() : "";
}

// The 0 given without a projectile looks like any other state number; IsNil is the way to tell
// them apart.
int32_t GetState(const lwProjectile& self) { return self.Get() != nullptr ? self.Get()->GetState() : 0; }

int32_t GetUID(const lwProjectile& self) { return self.Get() != nullptr ? self.Get()->GetUID() : 0; }

void OnRemove(const lwProjectile& self) {
  if (QdProjectile* projectile = self.Get()) projectile->OnRemove();
}

// Needs both a projectile and an actor; if either is missing the call has no effect and the script
// is not told.
void LoadToWeapon(const lwProjectile& self, lwActor actor) {
  if (self.Get() != nullptr && actor.Get() != nullptr) self.Get()->LoadToWeapon(actor.Get());
}

void LoadToHelper(const lwProjectile& self, lwActor actor, const char* nodeName) {
  if (self.Get() != nullptr && actor.Get() != nullptr) self.Get()->LoadToHelper(actor.Get(), nodeName);
}

// Needs no actor, unlike the other two load calls: the position alone is enough.
void LoadToPosition(const lwProjectile& self, lwPoint3 position) {
  if (QdProjectile* projectile = self.Get()) projectile->LoadToPosition(position());
}

void Fire(const lwProjectile& self, bool noAim) {
  if (QdProjectile* projectile = self.Get()) projectile->Fire(noAim);
}

// Separate from Fire in the script's view: the delay is handed to the projectile and nothing waits
// here.
void DelayFire(const lwProjectile& self, float delay, bool noAim) {
  if (QdProjectile* projectile = self.Get()) projectile->DelayFire(delay, noAim);
}

// A nil node name is ignored and the earlier fire node stays; it does not clear the setting.
void SetFireNode(const lwProjectile& self, const char* node) {
  if (self.Get() != nullptr && node != nullptr) self.Get()->SetFireNode(node);
}

const char* GetFireNode(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetFireNode().c_str() : "";
}

lwPoint3 GetFireStartPos(const lwProjectile& self) {
  return self.Get() != nullptr ? lwPoint3(self.Get()->GetFireStartPos()) : kZeroPoint;
}

void SetTargetLoc(const lwProjectile& self, lwPoint3 location) {
  if (QdProjectile* projectile = self.Get()) projectile->SetTargetLoc(location());
}

lwPoint3 GetTargetLoc(const lwProjectile& self) {
  return self.Get() != nullptr ? lwPoint3(self.Get()->GetTargetLoc()) : kZeroPoint;
}

// The script's value only names an entry, so it is resolved first. One that no longer leads to an
// entry leaves the projectile's target unchanged.
void SetTargetObject(const lwProjectile& self, lwActionTargetInfo target) {
  const QdActionTargetInfo* entry = lwActionTargetInfoMethods::Resolve(target);
  if (self.Get() == nullptr || entry == nullptr) return;
  // Copied first: the entry may be one of the projectile's own.
  const QdActionTargetInfo copy = *entry;
  // Passing the local copy keeps the argument intact even if setting the target rewrites the list
  // the entry came from.
  self.Get()->SetTargetObject(copy);
}

void SetTargetObjectList(const lwProjectile& self, lwActionTargetList targets) {
  if (self.Get() == nullptr || targets.Get() == nullptr) return;
  // The list may be the one GetActionTargetList returned for this same projectile. Without the
  // copy, replacing the targets could empty the source while it is being read.
  const QdActionTargetList copy = *targets.Get();
  // The second argument is fixed to false here, so scripts have no say in it.
  self.Get()->SetTargetObjectList(copy, false);
}

int32_t GetActionTargetCount(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetTargetCount() : 0;
}

// The index is tested by asking the projectile for the entry. The value then stores the list's
// address and the index, so it follows the projectile's list and must not outlive it.
lwActionTargetInfo GetActionTargetInfo(const lwProjectile& self, int32_t index) {
  if (self.Get() == nullptr || self.Get()->GetActionTargetInfo(index) == nullptr) return lwActionTargetInfo();
  return lwActionTargetInfo(&self.Get()->GetTargetList(), index);
}

// Gives a view of the projectile's own list, not a copy, so changes to that list show through the
// value.
lwActionTargetList GetActionTargetList(const lwProjectile& self) {
  return lwActionTargetList(self.Get() != nullptr ? &self.Get()->GetTargetList() : nullptr);
}

// An empty GUID is ignored, so it cannot be used to clear the target. SetParentPilotGuid differs:
// it passes an empty GUID on.
void SetTargetGuidFromServer(const lwProjectile& self, lwGUID guid) {
  if (self.Get() != nullptr && !guid.IsNil()) self.Get()->SetTargetGuidFromServer(guid.GetGUID());
}

void SetTargetEndNode(const lwProjectile& self, const char* node) {
  if (self.Get() != nullptr && node != nullptr) self.Get()->SetTargetEndNode(node);
}

// Answers nil without a projectile, where GetFireNode and GetID answer an empty string. Scripts
// that compare the result depend on this difference.
const char* GetTargetEndNode(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetTargetEndNode().c_str() : nullptr;
}

// Sets speed, acceleration and mass in one call; SetSpeed is for changing the speed alone.
void SetParam(const lwProjectile& self, float speed, float acceleration, float mass) {
  if (QdProjectile* projectile = self.Get()) projectile->SetParam(speed, acceleration, mass);
}

void SetSpeed(const lwProjectile& self, float speed) {
  if (QdProjectile* projectile = self.Get()) projectile->SetSpeed(speed);
}

float GetSpeed(const lwProjectile& self) { return self.Get() != nullptr ? self.Get()->GetSpeed() : 0.0f; }

// A second script name for GetSpeed: both read the same value, so a change to one shows in the
// other. GetOriginalSpeed reads a separate value.
float GetCurrentSpeed(const lwProjectile& self) { return GetSpeed(self); }

float GetOriginalSpeed(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetOriginalSpeed() : 0.0f;
}

float GetOriginalAccelation(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetOriginalAccel() : 0.0f;
}

void SetVelocity(const lwProjectile& self, lwPoint3 velocity) {
  if (QdProjectile* projectile = self.Get()) projectile->SetVelocity(velocity());
}

// The type goes on as a plain integer with no range check here, and GetMovingType reads it back
// the same way.
void SetMovingType(const lwProjectile& self, int32_t type) {
  if (QdProjectile* projectile = self.Get()) projectile->SetMovingType(type);
}

int32_t GetMovingType(const lwProjectile& self) { return self.Get() != nullptr ? self.Get()->GetMovingType() : 0; }

void SetParam_SinCurveLineType(const lwProjectile& self, float height, float rotation) {
  if (QdProjectile* projectile = self.Get()) projectile->SetParam_SinCurveLineType(height, rotation);
}

// Each lwPoint3 is unwrapped by its call operator, and the four points keep the order the script
// gave them.
void SetParam_Bezier4SplineType(const lwProjectile& self, lwPoint3 p0, lwPoint3 p1, lwPoint3 p2, lwPoint3 p3) {
  if (QdProjectile* projectile = self.Get()) projectile->SetParam_Bezier4SplineType(p0(), p1(), p2(), p3());
}

void SetCollisionCheckSec(const lwProjectile& self, float seconds) {
  if (QdProjectile* projectile = self.Get()) projectile->SetCollisionCheckSec(seconds);
}

float GetCollisionCheckSec(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetCollisionCheckSec() : 0.0f;
}

float GetHomingTime(const lwProjectile& self) { return self.Get() != nullptr ? self.Get()->GetHomingTime() : 0.0f; }

float GetHomingDelayTime(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetHomingDelayTime() : 0.0f;
}

// The count is not limited here; zero and negative numbers reach the projectile as given.
void SetPenetrationCount(const lwProjectile& self, int32_t count) {
  if (QdProjectile* projectile = self.Get()) projectile->SetPenetrationCount(count);
}

int32_t GetPenetrationCount(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetPenetrationCount() : 0;
}

void SetMultipleAttack(const lwProjectile& self, bool on) {
  if (QdProjectile* projectile = self.Get()) projectile->SetMultipleAttack(on);
}

bool GetMultipleAttack(const lwProjectile& self) { return self.Get() != nullptr && self.Get()->GetMultipleAttack(); }

// GetWorldPos, GetDirection, GetRight and GetUp share ProjectilePoint, so all four give the zero
// point without a projectile. For the three directions this is a vector of length zero, which
// cannot be normalized.
lwPoint3 GetWorldPos(const lwProjectile& self) { return ProjectilePoint(self, &QdProjectile::GetWorldPos); }

void SetWorldPos(const lwProjectile& self, lwPoint3 position) {
  if (QdProjectile* projectile = self.Get()) projectile->SetWorldPos(position());
}

// Cannot use ProjectilePoint because the read takes a node name; a nil name gives the zero point
// without asking the projectile.
lwPoint3 GetNodeWorldPos(const lwProjectile& self, const char* node) {
  if (self.Get() == nullptr || node == nullptr) return kZeroPoint;
  return lwPoint3(self.Get()->GetNodeWorldPos(node));
}

lwPoint3 GetDirection(const lwProjectile& self) { return ProjectilePoint(self, &QdProjectile::GetDirection); }

lwPoint3 GetRight(const lwProjectile& self) { return ProjectilePoint(self, &QdProjectile::GetRight); }

lwPoint3 GetUp(const lwProjectile& self) { return ProjectilePoint(self, &QdProjectile::GetUp); }

void SetRotate(const lwProjectile& self, lwQuaternion rotation) {
  if (QdProjectile* projectile = self.Get()) projectile->SetRotate(rotation());
}

void SetScale(const lwProjectile& self, float scale) {
  if (QdProjectile* projectile = self.Get()) projectile->SetScale(scale);
}

// The fallback is 0, unlike the 1 that GetScale of "AttackEffect" gives, so the two are not
// interchangeable as defaults.
float GetScale(const lwProjectile& self) { return self.Get() != nullptr ? self.Get()->GetScale() : 0.0f; }

void SetAlpha(const lwProjectile& self, float alpha) {
  if (QdProjectile* projectile = self.Get()) projectile->SetAlpha(alpha);
}

void SetHide(const lwProjectile& self, bool hide) {
  if (QdProjectile* projectile = self.Get()) projectile->SetHide(hide);
}

bool GetHide(const lwProjectile& self) { return self.Get() != nullptr && self.Get()->GetHide(); }

// A nil sound is skipped, but the two distances are passed on unchecked, in the order minimum,
// maximum.
void AttachSound(const lwProjectile& self, const char* soundID, float minDistance, float maxDistance) {
  if (self.Get() != nullptr && soundID != nullptr) self.Get()->AttachSound(soundID, minDistance, maxDistance);
}

// Stores the number, instance and time stamp of the parent action together, so the three getters
// below answer from one call. The parent pilot is set separately.
void SetParentActionInfo(const lwProjectile& self, int32_t actionNo, int32_t instanceID, int32_t timeStamp) {
  if (QdProjectile* projectile = self.Get()) projectile->SetParentActionInfo(actionNo, instanceID, timeStamp);
}

int32_t GetParentActionNo(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetParentActionNo() : 0;
}

int32_t GetParentActionInstanceID(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetParentActionInstanceID() : 0;
}

int32_t GetParentActionTimeStamp(const lwProjectile& self) {
  return self.Get() != nullptr ? self.Get()->GetParentActionTimeStamp() : 0;
}

void SetParentPilotGuid(const lwProjectile& self, lwGUID guid) {
  if (QdProjectile* projectile = self.Get()) projectile->SetParentPilotGuid(guid.GetGUID());
}

lwGUID GetParentPilotGuid(const lwProjectile& self) {
  return self.Get() != nullptr ? lwGUID(self.Get()->GetParentPilotGuid()) : lwGUID();
}

// Both the key and the value must be present. A nil value is ignored, so it does not remove an
// entry already stored under the key.
void SetParamValue(const lwProjectile& self, const char* key, const char* value) {
  if (self.Get() != nullptr && key != nullptr && value != nullptr) self.Get()->SetParamValue(key, value);
}

// Answers nil for a missing projectile or key; otherwise the pointer is whatever the projectile
// returns for that key.
const char* GetParamValue(const lwProjectile& self, const char* key) {
  return self.Get() != nullptr && key != nullptr ? self.Get()->GetParamValue(key) : nullptr;
}

// The value wraps the projectile itself, so later changes through it act on this projectile. Over
// no projectile the result is a nil option.
lwProjectileOptionInfo GetOptionInfo(const lwProjectile& self) { return lwProjectileOptionInfo(self.Get()); }

// Copies the whole option record from one projectile to another and reports whether both were
// there.
bool SetOptionInfo(const lwProjectile& self, lwProjectileOptionInfo options) {
  if (self.Get() == nullptr || options.Projectile() == nullptr) return false;
  // This is an assignment of the record, not a link: later changes to the source's options do not
  // reach this projectile.
  self.Get()->GetOption() = options.Projectile()->GetOption();
  return true;
}

// Named apart from IsNil so that its address below is unambiguous; scripts still see it as "IsNil"
// on the option class.
bool IsNilOption(const lwProjectileOptionInfo& self) { return self.IsNil(); }

// Writes straight into the projectile's record through the reference GetOption returns, so the
// change holds without calling SetOptionInfo.
void SetAutoRemoveIfNoneTarget(const lwProjectileOptionInfo& self, bool on) {
  if (QdProjectile* projectile = self.Projectile()) projectile->GetOption().m_bAutoRemoveIfNoneTarget = on;
}

bool GetAutoRemoveIfNoneTarget(const lwProjectileOptionInfo& self) {
  return self.Projectile() != nullptr && self.Projectile()->GetOption().m_bAutoRemoveIfNoneTarget;
}

// The quoted names are what scripts look up. Renaming a C++ function is free, but changing a
// string breaks the scripts that use it, and a new method is invisible to scripts until it is
// added here.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwProjectile>(L, "Projectile")
      .SetCall(&actionscript::ConstructFromHandle<lwProjectile, QdProjectile>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetID>("GetID")
      .AddFunction<&GetState>("GetState")
      .AddFunction<&GetUID>("GetUID")
      .AddFunction<&OnRemove>("OnRemove")
      .AddFunction<&LoadToWeapon>("LoadToWeapon")
      .AddFunction<&LoadToHelper>("LoadToHelper")
      .AddFunction<&LoadToPosition>("LoadToPosition")
      .AddFunction<&Fire>("Fire")
      .AddFunction<&DelayFire>("DelayFire")
      .AddFunction<&SetFireNode>("SetFireNode")
      .AddFunction<&GetFireNode>("GetFireNode")
      .AddFunction<&GetFireStartPos>("GetFireStartPos")
      .AddFunction<&SetTargetLoc>("SetTargetLoc")
      .AddFunction<&GetTargetLoc>("GetTargetLoc")
      .AddFunction<&SetTargetObject>("SetTargetObject")
      .AddFunction<&SetTargetObjectList>("SetTargetObjectList")
      .AddFunction<&GetActionTargetCount>("GetActionTargetCount")
      .AddFunction<&GetActionTargetInfo>("GetActionTargetInfo")
      .AddFunction<&GetActionTargetList>("GetActionTargetList")
      .AddFunction<&SetTargetGuidFromServer>("SetTargetGuidFromServer")
      .AddFunction<&SetTargetEndNode>("SetTargetEndNode")
      .AddFunction<&GetTargetEndNode>("GetTargetEndNode")
      .AddFunction<&SetParam>("SetParam")
      .AddFunction<&SetSpeed>("SetSpeed")
      .AddFunction<&GetSpeed>("GetSpeed")
      .AddFunction<&GetCurrentSpeed>("GetCurrentSpeed")
      .AddFunction<&GetOriginalSpeed>("GetOriginalSpeed")
      .AddFunction<&GetOriginalAccelation>("GetOriginalAccelation")
      .AddFunction<&SetVelocity>("SetVelocity")
      .AddFunction<&SetMovingType>("SetMovingType")
      .AddFunction<&GetMovingType>("GetMovingType")
      .AddFunction<&SetParam_SinCurveLineType>("SetParam_SinCurveLineType")
      .AddFunction<&SetParam_Bezier4SplineType>("SetParam_Bezier4SplineType")
      .AddFunction<&SetCollisionCheckSec>("SetCollisionCheckSec")
      .AddFunction<&GetCollisionCheckSec>("GetCollisionCheckSec")
      .AddFunction<&GetHomingTime>("GetHomingTime")
      .AddFunction<&GetHomingDelayTime>("GetHomingDelayTime")
      .AddFunction<&SetPenetrationCount>("SetPenetrationCount")
      .AddFunction<&GetPenetrationCount>("GetPenetrationCount")
      .AddFunction<&SetMultipleAttack>("SetMultipleAttack")
      .AddFunction<&GetMultipleAttack>("GetMultipleAttack")
      .AddFunction<&GetWorldPos>("GetWorldPos")
      .AddFunction<&SetWorldPos>("SetWorldPos")
      .AddFunction<&GetNodeWorldPos>("GetNodeWorldPos")
      .AddFunction<&GetDirection>("GetDirection")
      .AddFunction<&GetRight>("GetRight")
      .AddFunction<&GetUp>("GetUp")
      .AddFunction<&SetRotate>("SetRotate")
      .AddFunction<&SetScale>("SetScale")
      .AddFunction<&GetScale>("GetScale")
      .AddFunction<&SetAlpha>("SetAlpha")
      .AddFunction<&SetHide>("SetHide")
      .AddFunction<&GetHide>("GetHide")
      .AddFunction<&AttachSound>("AttachSound")
      .AddFunction<&SetParentActionInfo>("SetParentActionInfo")
      .AddFunction<&GetParentActionNo>("GetParentActionNo")
      .AddFunction<&GetParentActionInstanceID>("GetParentActionInstanceID")
      .AddFunction<&GetParentActionTimeStamp>("GetParentActionTimeStamp")
      .AddFunction<&SetParentPilotGuid>("SetParentPilotGuid")
      .AddFunction<&GetParentPilotGuid>("GetParentPilotGuid")
      .AddFunction<&SetParamValue>("SetParamValue")
      .AddFunction<&GetParamValue>("GetParamValue")
      .AddFunction<&GetOptionInfo>("GetOptionInfo")
      .AddFunction<&SetOptionInfo>("SetOptionInfo");
  // A group of its own: the option record.
  lua_tinker::ClassChain<lwProjectileOptionInfo>(L, "ProjectileOption")
      .SetCall(&actionscript::ConstructFromValue<lwProjectileOptionInfo>)
      .AddFunction<&IsNilOption>("IsNil")
      .AddFunction<&SetAutoRemoveIfNoneTarget>("SetAutoRemoveIfNoneTarget")
      .AddFunction<&GetAutoRemoveIfNoneTarget>("GetAutoRemoveIfNoneTarget");
  return true;
}

}  // namespace lwProjectileMethods
