/*
 * Gives Lua scripts control of an actor's movement through free functions that take the script's
 * lwActor wrapper as first argument. Most calls turn that wrapper into a QdActor through AskActor,
 * TellActor or FullActorOf, then pass the work to the actor or to its physics. Functions that
 * return a value name a fallback such as false, 0 or a default point for the case where no actor
 * is reached. RegisterMethods has to run on a Lua state before its scripts can use the methods.
 * Gravity is the exception to per-actor state: it is one value shared by all actors.
 */
#include "client/script/actor/lwActorMoveMethods.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorPhysics.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorFollower.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/world/actions/QdAction.h"
#include "client/world/effects/QdEffectWorld.h"
#include "engine/system/NiLogger.h"

namespace lwActorMoveMethods {

using actorscript::AskActor;
using actorscript::FullActorOf;
using actorscript::TellActor;

// GetFloatHeight returns this for a missing actor, a missing world and a ray that hits nothing, so
// a script cannot tell the three apart. Being large and finite, it still works in a script's
// "higher than" comparison.
constexpr float kNothingBelow = 99999.0f;
// Lower bound for the ray in GetFloatHeight: a length of 0 or -3 is cast as 0.1, while 5 stays 5.
constexpr float kShortestRay = 0.1f;
constexpr int32_t kStaticShapes = 1;
constexpr uint32_t kStaticGroupMask = 1;
constexpr uint32_t kRayHints = 17;
// Both walking-target setters pass this as their last argument, so changing it affects moves to a
// point and moves to another actor alike.
constexpr float kKeepRange = -1.0f;

// The pilot makes the action the move goes on with; an action the move
// does not take goes back to the pool.
void StartSyncMove(const lwActor& self, lwPoint3 target, const char* name) {
  // An actor without a pilot cannot start the move, because the action that carries the target
  // comes from the pilot. Each early return leaves before an action exists, so there is nothing to
  // give back.
  QdActor* actor = FullActorOf(self);
  QdPilot* pilot = actor != nullptr ? actor->GetQdPilot() : nullptr;
  if (pilot == nullptr) return;
  // A null name has to be replaced before the std::string is built, since constructing one from
  // null is undefined. An empty name is not replaced and reaches the pilot as it is.
  QdAction* action = pilot->CreateAction(std::string(name != nullptr ? name : "a_idle"));
  if (action == nullptr) return;
  // The target travels in float parameters 0, 1 and 2 as x, y and z, so (10, 20, 5) becomes 10, 20
  // and 5. They are filled in before the actor gets the action, so the move starts with its target
  // in place.
  const NiPoint3 point = target();
  action->SetParamFloat(0, point.x);
  action->SetParamFloat(1, point.y);
  action->SetParamFloat(2, point.z);
  if (!actor->StartSyncMove(action)) actor->ReleaseAction(action);
}

// The third argument is part of the script signature but has no effect on the result.
bool UpdateSyncMove(const lwActor& self, float speed, float /*ignored*/) {
  return AskActor(self, false, [speed](QdActor& a) { return a.UpdateSyncMove(speed); });
}

void MoveActor(const lwActor& self, float x, float y, float z) {
  // Adds to the pending delta instead of replacing it: with (1, 0, 0) pending, a call with (0, 2,
  // 0) leaves (1, 2, 0). Several calls before the delta is used therefore add up.
  TellActor(self, [=](QdActor& a) { a.SetMovingDelta(a.GetMovingDelta() + NiPoint3(x, y, z)); });
}

lwPoint3 GetMovingDelta(const lwActor& self) {
  return AskActor(self, lwPoint3(), [](QdActor& a) { return lwPoint3(a.GetMovingDelta()); });
}

void SetForcePos(const lwActor& self, bool on) {
  TellActor(self, [on](QdActor& a) { a.SetForcePos(on); });
}

// The movement update keeps a displacement on valid ground (off ledges)
// while this switch is on.
void SetAdjustValidPos(const lwActor& self, bool on) {
  TellActor(self, [on](QdActor& a) { a.GetPhysics().bCheckFloorEdge = on; });
}

// The actor has no shake switch.
void SetShakeInPeriod(const lwActor&, float, int32_t) {}

void StartJump(const lwActor& self, float height) {
  TellActor(self, [height](QdActor& a) {
    // The combo count is cleared before the jump begins. AddVelocity also ends in the actor's
    // StartJump but leaves the count alone, so the two are not interchangeable.
    a.SetComboCount(0);
    a.StartJump(height);
  });
}

// Only the height part of the velocity counts: a jump of that height.
void AddVelocity(const lwActor& self, lwPoint3 velocity) {
  TellActor(self, [&](QdActor& a) {
    // Unlike StartJump above, this path requires a physics controller; without one it logs and no
    // jump starts. With one, a velocity of (3, 4, 5) starts a jump with 5, and the 3 and 4 are
    // dropped.
    if (a.GetPhysics().GetController() == nullptr) {
      NiLogger(16, "[ASSERT](%s-%d) pkPhysXActor\n", "lwActor::AddVelocity", __LINE__);
      return;
    }
    a.StartJump(velocity().z);
  });
}

void AddForce(const lwActor& self, lwPoint3 force) {
  TellActor(self, [&](QdActor& a) { a.AddForce(force()); });
}

void Throw(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.Throw(); });
}

void SetThrowStart(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.SetThrowStart(); });
}

float StartTeleJump(const lwActor& self, lwPoint3 target, float extra) {
  return AskActor(self, 0.0f, [&](QdActor& a) { return a.StartTeleJump(target(), extra); });
}

float GetJumpTime(const lwActor& self) {
  return AskActor(self, 0.0f, [](QdActor& a) { return a.GetPhysics().fJumpTime; });
}

void ResetJumpAccumHeight(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.GetPhysics().fJumpAccumHeight = 0.0f; });
}

// One value for every actor; the actor called only reaches it.
void SetGravity(const lwActor& self, float acceleration) {
  // The actor serves as a gate: a wrapper that leads to no actor leaves the shared acceleration
  // unchanged, without a log line.
  if (FullActorOf(self) == nullptr) return;
  // The setter reports whether it took the value. The script gets no result back, so the log line
  // is the sole sign of a refusal.
  if (!ActorPhysics::SetFallAcceleration(acceleration)) {
    NiLogger(16, "[lwActor] SetGravity, %f refused: the fall acceleration must be below 0\n", acceleration);
  }
}

void PushActor(const lwActor& self, bool toLeft, float distance, float speed, float acceleration) {
  TellActor(self, [=](QdActor& a) { a.PushActor(toLeft, distance, speed, acceleration); });
}

void PushActorDir(const lwActor& self, lwPoint3 direction, float distance, float speed, float acceleration) {
  TellActor(self, [&](QdActor& a) { a.PushActorDir(direction(), distance, speed, acceleration); });
}

bool GetNowPush(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.GetNowPush(); });
}

void SetMeetFloor(const lwActor& self, bool on) {
  TellActor(self, [on](QdActor& a) { a.SetMeetFloor(on); });
}

lwPoint3 GetFloorLoc(const lwActor&) { return lwPoint3(); }

// Measures how far the actor is above the static shapes below it, by casting a ray straight down
// from its position. With the actor at height 12, a surface at 9 and a length of 5, the answer is
// 3; with a length of 2 the ray ends too early and the answer is kNothingBelow.
float GetFloatHeight(const lwActor& self, float length) {
  QdActor* actor = FullActorOf(self);
  QdEffectWorld* world = QdEffectWorld::GetCurrent();
  if (actor == nullptr || world == nullptr) return kNothingBelow;
  // A length that is not positive is logged but does not stop the call; the cast goes on with
  // kShortestRay.
  if (!(length > 0.0f)) NiLogger(16, "[ASSERT](%s-%d) fRayLength > 0.0f\n", "lwActor::GetFloatHeight", __LINE__);
  const NiPoint3 from = actor->GetPos();
  QdEffectWorld::RaycastHit hit;
  if (!world->Raycast(from, NiPoint3(0.0f, 0.0f, -1.0f), kStaticShapes, kStaticGroupMask,
                      std::max(length, kShortestRay), kRayHints, hit)) {
    return kNothingBelow;
  }
  // The ray is vertical, so the distance to the hit point equals the height difference.
  return (from - hit.kPoint).Length();
}

void SetWalkingTargetLoc(const lwActor& self, lwPoint3 target, bool force, const char* action, bool flag) {
  TellActor(self, [&](QdActor& a) { a.SetWalkingTargetLoc(target(), force, action, flag, kKeepRange); });
}

void SetWalkingTarget(const lwActor& self, lwGUID target, bool force, const char* action, bool flag) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return;
  // The GUID is resolved in two steps, from pilot to world object, and the cast yields null when
  // that object is not a QdActor. If any step fails, the walking target set earlier stays as it
  // was.
  const QdPilot* pilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(target.GetGUID());
  const auto* other = pilot != nullptr ? dynamic_cast<const QdActor*>(pilot->GetWorldObject()) : nullptr;
  // Where the other's node stands, the place it is drawn.
  if (other != nullptr) actor->SetWalkingTargetLoc(other->NiAVObject::GetTranslate(), force, action, flag, kKeepRange);
}

void SetNoWalkingTarget(const lwActor& self, bool reserveArrivalAction) {
  TellActor(self, [reserveArrivalAction](QdActor& a) { a.SetNoWalkingTarget(reserveArrivalAction); });
}

lwPoint3 GetWalkingTargetLoc(const lwActor& self) {
  return AskActor(self, lwPoint3(), [](QdActor& a) { return lwPoint3(a.GetWalkingTargetLoc()); });
}

lwPoint3 GetWalkingTargetDir(const lwActor& self) {
  return AskActor(self, lwPoint3(), [](QdActor& a) { return lwPoint3(a.GetWalkingTargetDir()); });
}

float TraceFly(const lwActor& self, float speed, float frameTime, float stopDistance, float approach,
               float heightTolerance, float heightOffset, bool turn) {
  return AskActor(self, 0.0f, [=](QdActor& a) {
    return a.TraceFly(speed, frameTime, stopDistance, approach, heightTolerance, heightOffset, turn);
  });
}

// Pets and sub-players follow over the ground; other actors trace nothing.
float TraceGround(const lwActor& self, float speed, float frameTime, float keep, float catchUp, bool turn) {
  // Casting a null pointer gives null, so a missing actor and an actor that is no follower share
  // the same 0 result.
  auto* follower = dynamic_cast<QdActorFollower*>(FullActorOf(self));
  return follower != nullptr ? follower->TraceGround(speed, frameTime, keep, catchUp, turn) : 0.0f;
}

void SetTraceFlyTargetLoc(const lwActor& self, lwPoint3 target) {
  TellActor(self, [&](QdActor& a) { a.SetTraceFlyTargetLoc(target()); });
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// The macro argument becomes both the Lua name and the function pointer, so renaming a C++
// function here also renames the method scripts call.
#define VAELORN_ACTOR_MOVE_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_MOVE_METHOD(StartSyncMove);
  VAELORN_ACTOR_MOVE_METHOD(UpdateSyncMove);
  VAELORN_ACTOR_MOVE_METHOD(MoveActor);
  VAELORN_ACTOR_MOVE_METHOD(GetMovingDelta);
  VAELORN_ACTOR_MOVE_METHOD(SetForcePos);
  VAELORN_ACTOR_MOVE_METHOD(SetAdjustValidPos);
  VAELORN_ACTOR_MOVE_METHOD(SetShakeInPeriod);
  VAELORN_ACTOR_MOVE_METHOD(StartJump);
  VAELORN_ACTOR_MOVE_METHOD(AddVelocity);
  VAELORN_ACTOR_MOVE_METHOD(AddForce);
  VAELORN_ACTOR_MOVE_METHOD(Throw);
  VAELORN_ACTOR_MOVE_METHOD(SetThrowStart);
  VAELORN_ACTOR_MOVE_METHOD(StartTeleJump);
  VAELORN_ACTOR_MOVE_METHOD(GetJumpTime);
  VAELORN_ACTOR_MOVE_METHOD(ResetJumpAccumHeight);
  VAELORN_ACTOR_MOVE_METHOD(SetGravity);
  VAELORN_ACTOR_MOVE_METHOD(PushActor);
  VAELORN_ACTOR_MOVE_METHOD(PushActorDir);
  VAELORN_ACTOR_MOVE_METHOD(GetNowPush);
  VAELORN_ACTOR_MOVE_METHOD(SetMeetFloor);
  VAELORN_ACTOR_MOVE_METHOD(GetFloorLoc);
  VAELORN_ACTOR_MOVE_METHOD(GetFloatHeight);
  VAELORN_ACTOR_MOVE_METHOD(SetWalkingTargetLoc);
  VAELORN_ACTOR_MOVE_METHOD(SetWalkingTarget);
  VAELORN_ACTOR_MOVE_METHOD(SetNoWalkingTarget);
  VAELORN_ACTOR_MOVE_METHOD(GetWalkingTargetLoc);
  VAELORN_ACTOR_MOVE_METHOD(GetWalkingTargetDir);
  VAELORN_ACTOR_MOVE_METHOD(TraceFly);
  VAELORN_ACTOR_MOVE_METHOD(TraceGround);
  VAELORN_ACTOR_MOVE_METHOD(SetTraceFlyTargetLoc);
  // Registered by hand because the macro ties a Lua name to a function of the same name, while
  // here GetWalkingTargetLoc answers under a second name.
  lua_tinker::AddRawMethod<lwActor>(L, "GetTraceFlyTargetLoc", &FreeMethod<&GetWalkingTargetLoc>::Call);
#undef VAELORN_ACTOR_MOVE_METHOD
}

}  // namespace lwActorMoveMethods
