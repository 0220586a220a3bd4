/*
 * Forwards script queries and switches one by one to the actor behind an lwActor value. AskActor
 * carries a fallback that is returned when there is no actor, while TellActor simply does nothing
 * then. Almost all calls go through the IActionActor interface; GetNodeWorldPos alone needs a
 * QdActor, because it searches the main model. No state is kept here, so the calls need no order
 * among themselves, and RegisterMethods at the end publishes them to Lua.
 */
#include "client/script/actor/lwActorStateMethods.h"

#include <string>

#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/world/actions/IActionActor.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiLogger.h"

namespace lwActorStateMethods {

using actorscript::AskActor;
using actorscript::TellActor;

namespace {

// Building a std::string from a null pointer is undefined, so null becomes empty text.
// GetNodeTranslate and CheckStatusEffectExist pass their script strings through it.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// The template argument selects the interface the lambda receives, and the second call argument is
// the answer without an actor. The queries below follow this pattern, so choosing that fallback is
// the one real decision in each.
bool IsJumping(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsJumping(); });
}
bool IsMeetFloor(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsMeetFloor(); });
}
bool IsMeetSide(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsMeetSide(); });
}
// The only flag here that answers true without an actor. Changing it to match its neighbours would
// flip script branches that run on an empty value.
bool IsCheckMeetFloor(const lwActor& self) {
  return AskActor<IActionActor>(self, true, [](IActionActor& a) { return a.IsCheckMeetFloor(); });
}
bool IsSlide(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsSlide(); });
}
float GetJumpAccumHeight(const lwActor& self) {
  return AskActor<IActionActor>(self, 0.0f, [](IActionActor& a) { return a.GetJumpAccumHeight(); });
}
// Without an actor the result is a default point, the same value that GetNodeWorldPos uses for a
// missing node.
lwPoint3 GetLastFloorPos(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetLastFloorPos(); });
}
void ResetLastFloorPos(const lwActor& self) {
  // Logs an empty value but does not stop: the call goes on to TellActor, which then has no actor
  // to reset. The other switches here stay silent in that case. The method name is literal text
  // and must be changed by hand if the function is renamed.
  if (self.Get() == nullptr) NiLogger(16, "[ASSERT](%s-%d) m_pkActor\n", "lwActor::ResetLastFloorPos", __LINE__);
  TellActor<IActionActor>(self, [](IActionActor& a) { a.ResetLastFloorPos(); });
}
lwPoint3 GetPathNormal(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetPathNormal(); });
}
lwPoint3 GetMovingDir(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetMovingDir(); });
}
void SetMovingDir(const lwActor& self, lwPoint3 direction) {
  // The lambda captures the parameter by reference, so it has to run before this function returns.
  // The vector is passed as given, without being normalized here.
  TellActor<IActionActor>(self, [&](IActionActor& a) { a.SetMovingDir(direction()); });
}
void SetMovingDelta(const lwActor& self, lwPoint3 delta) {
  TellActor<IActionActor>(self, [&](IActionActor& a) { a.SetMovingDelta(delta()); });
}
void Stop(const lwActor& self) {
  TellActor<IActionActor>(self, [](IActionActor& a) { a.Stop(); });
}
void StopJump(const lwActor& self) {
  TellActor<IActionActor>(self, [](IActionActor& a) { a.StopJump(); });
}
// One method serves both ways: true switches the mode on and false switches it off, as with
// BackMoving.
void FreeMove(const lwActor& self, bool on) {
  TellActor<IActionActor>(self, [on](IActionActor& a) { a.FreeMove(on); });
}
void BackMoving(const lwActor& self, bool on) {
  TellActor<IActionActor>(self, [on](IActionActor& a) { a.BackMoving(on); });
}
lwPoint3 GetVelocity(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetVelocity(); });
}
bool GetWalkingToTarget(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.GetWalkingToTarget(); });
}
lwPoint3 GetTranslate(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetTranslate(); });
}
lwPoint3 GetPos(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetPos(); });
}
lwPoint3 GetLookingDir(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetLookingDir(); });
}
// Unlike GetNodeWorldPos, the lookup is left to the actor itself, and a null name reaches it as
// empty text.
lwPoint3 GetNodeTranslate(const lwActor& self, const char* node) {
  return AskActor<IActionActor>(self, lwPoint3(), [node](IActionActor& a) { return a.GetNodeTranslate(Text(node)); });
}
// Only the main model's nodes count, and a name it lacks gives the origin,
// which scripts test for.
lwPoint3 GetNodeWorldPos(const lwActor& self, const char* node) {
  return AskActor(self, lwPoint3(), [node](QdActor& a) {
    NiAVObject* found = actorscript::MainModelNode(a, node);
    // Three cases end in the same origin: no actor, no such node, and a node that really stands
    // there. The null test must come before the position is read.
    return found != nullptr ? lwPoint3(found->GetWorldTranslate()) : lwPoint3();
  });
}
lwPoint3 GetHitABVCenterPos(const lwActor& self) {
  return AskActor<IActionActor>(self, lwPoint3(), [](IActionActor& a) { return a.GetHitABVCenterPos(); });
}
// The index is handed on unchanged; no range is checked at this level.
lwPoint3 GetABVShapeWorldPos(const lwActor& self, int32_t index) {
  return AskActor<IActionActor>(self, lwPoint3(), [index](IActionActor& a) { return a.GetABVShapeWorldPos(index); });
}
int32_t GetDirection(const lwActor& self) {
  return AskActor<IActionActor>(self, int32_t{0}, [](IActionActor& a) { return a.GetDirection(); });
}
// Only the low eight bits count: 0x104 is asked as 0x04, and 256 as 0. Flags above bit 7 are
// therefore lost before the actor sees them.
bool ContainsDirection(const lwActor& self, int32_t bits) {
  return AskActor<IActionActor>(self, false,
                                [bits](IActionActor& a) { return a.ContainsDirection(static_cast<uint8_t>(bits)); });
}
// The angle is in radians, so a quarter turn is about 1.571 and not 90.
void IncRotate(const lwActor& self, float radians) {
  TellActor<IActionActor>(self, [radians](IActionActor& a) { a.IncRotate(radians); });
}
// Goes through AskActor although it reads like a command, because the actor's bool is returned to
// the script. False can also mean that there was no actor.
bool ClimbUpLadder(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.ClimbUpLadder(); });
}
bool IsStun(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsStun(); });
}
bool IsBlowUp(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsBlowUp(); });
}
bool IsDownState(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsDownState(); });
}
float GetTotalDownTime(const lwActor& self) {
  return AskActor<IActionActor>(self, 0.0f, [](IActionActor& a) { return a.GetTotalDownTime(); });
}
// Seconds, in the same unit that GetTotalDownTime reads back; the value is not clamped here.
void SetTotalDownTime(const lwActor& self, float seconds) {
  TellActor<IActionActor>(self, [seconds](IActionActor& a) { a.SetTotalDownTime(seconds); });
}
bool IsNowFollowing(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsNowFollowing(); });
}
bool IsRidingPet(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsRidingPet(); });
}
bool HasTarget(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.HasTarget(); });
}
bool IsOnlyMoveAction(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsOnlyMoveAction(); });
}
// False without an actor, so a script loop waiting for the animation to finish would not end on an
// empty value.
bool IsAnimationDone(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsAnimationDone(); });
}
void ResetAnimation(const lwActor& self) {
  TellActor<IActionActor>(self, [](IActionActor& a) { a.ResetAnimation(); });
}
void SetComboCount(const lwActor& self, int32_t count) {
  // The mask keeps the count within 0 to 65535: 65537 arrives as 1 and -1 as 65535, so the actor
  // is not given a negative count.
  TellActor<IActionActor>(self, [count](IActionActor& a) { a.SetComboCount(count & 0xFFFF); });
}
int32_t GetSpecificIdle(const lwActor& self) {
  return AskActor<IActionActor>(self, int32_t{0}, [](IActionActor& a) { return a.GetSpecificIdle(); });
}
// Zero doubles as the answer for an empty value, as in GetSpecificIdle and GetEquippedWeaponType.
int32_t GetCastingSkillNo(const lwActor& self) {
  return AskActor<IActionActor>(self, int32_t{0}, [](IActionActor& a) { return a.GetCastingSkillNo(); });
}
void ClearReservedAction(const lwActor& self) {
  TellActor<IActionActor>(self, [](IActionActor& a) { a.ClearReservedAction(); });
}
void ClearAllActionEffect(const lwActor& self) {
  TellActor<IActionActor>(self, [](IActionActor& a) { a.ClearAllActionEffect(); });
}
// The pilot is tested first, and the && stops there: an actor without a pilot answers false and
// its effects are not looked up. A null id is searched as empty text.
bool CheckStatusEffectExist(const lwActor& self, const char* id) {
  return AskActor<IActionActor>(
      self, false, [id](IActionActor& a) { return a.GetPilot() != nullptr && a.CheckStatusEffectExist(Text(id)); });
}
int32_t GetEquippedWeaponType(const lwActor& self) {
  return AskActor<IActionActor>(self, int32_t{0}, [](IActionActor& a) { return a.GetEquippedWeaponType(); });
}
float GetEffectScale(const lwActor& self) {
  return AskActor<IActionActor>(self, 0.0f, [](IActionActor& a) { return a.GetEffectScale(); });
}
// An empty value reads as alpha 0 while IsHide answers false for it, so neither of them alone
// tells a script that the actor is missing. GetEffectScale likewise gives 0 and not 1, which
// matters to scripts that multiply or divide by it.
float GetAlpha(const lwActor& self) {
  return AskActor<IActionActor>(self, 0.0f, [](IActionActor& a) { return a.GetAlpha(); });
}
bool IsHide(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.IsHide(); });
}
void SetHide(const lwActor& self, bool hide) {
  TellActor<IActionActor>(self, [hide](IActionActor& a) { a.SetHide(hide); });
}
void SetHideShadow(const lwActor& self, bool hide) {
  TellActor<IActionActor>(self, [hide](IActionActor& a) { a.SetHideShadow(hide); });
}
// An empty value counts as not hittable, so scripts that test this first skip it without a
// separate nil check.
bool GetCanHit(const lwActor& self) {
  return AskActor<IActionActor>(self, false, [](IActionActor& a) { return a.GetCanHit(); });
}
void SetCanHit(const lwActor& self, bool canHit) {
  TellActor<IActionActor>(self, [canHit](IActionActor& a) { a.SetCanHit(canHit); });
}
void UseSkipUpdateWhenNotVisible(const lwActor& self, bool skip) {
  TellActor<IActionActor>(self, [skip](IActionActor& a) { a.UseSkipUpdateWhenNotVisible(skip); });
}

// Every query and switch defined above has a row here. A new one needs its definition, its
// declaration in the header and a row, or Lua will not find it.
void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// Stringizing the name keeps the Lua method and the C++ function spelled alike. FreeMethod takes
// the address as a template argument, so each row gets its own call wrapper at compile time and
// overloads of one name would be ambiguous.
#define VAELORN_ACTOR_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_METHOD(IsJumping);
  VAELORN_ACTOR_METHOD(IsMeetFloor);
  VAELORN_ACTOR_METHOD(IsMeetSide);
  VAELORN_ACTOR_METHOD(IsCheckMeetFloor);
  VAELORN_ACTOR_METHOD(IsSlide);
  VAELORN_ACTOR_METHOD(GetJumpAccumHeight);
  VAELORN_ACTOR_METHOD(GetLastFloorPos);
  VAELORN_ACTOR_METHOD(ResetLastFloorPos);
  VAELORN_ACTOR_METHOD(GetPathNormal);
  VAELORN_ACTOR_METHOD(GetMovingDir);
  VAELORN_ACTOR_METHOD(SetMovingDir);
  VAELORN_ACTOR_METHOD(SetMovingDelta);
  VAELORN_ACTOR_METHOD(Stop);
  VAELORN_ACTOR_METHOD(StopJump);
  VAELORN_ACTOR_METHOD(FreeMove);
  VAELORN_ACTOR_METHOD(BackMoving);
  VAELORN_ACTOR_METHOD(GetVelocity);
  VAELORN_ACTOR_METHOD(GetWalkingToTarget);
  VAELORN_ACTOR_METHOD(GetTranslate);
  VAELORN_ACTOR_METHOD(GetPos);
  VAELORN_ACTOR_METHOD(GetLookingDir);
  VAELORN_ACTOR_METHOD(GetNodeTranslate);
  VAELORN_ACTOR_METHOD(GetNodeWorldPos);
  VAELORN_ACTOR_METHOD(GetHitABVCenterPos);
  VAELORN_ACTOR_METHOD(GetABVShapeWorldPos);
  VAELORN_ACTOR_METHOD(GetDirection);
  VAELORN_ACTOR_METHOD(ContainsDirection);
  VAELORN_ACTOR_METHOD(IncRotate);
  VAELORN_ACTOR_METHOD(ClimbUpLadder);
  VAELORN_ACTOR_METHOD(IsStun);
  VAELORN_ACTOR_METHOD(IsBlowUp);
  VAELORN_ACTOR_METHOD(IsDownState);
  VAELORN_ACTOR_METHOD(GetTotalDownTime);
  VAELORN_ACTOR_METHOD(SetTotalDownTime);
  VAELORN_ACTOR_METHOD(IsNowFollowing);
  VAELORN_ACTOR_METHOD(IsRidingPet);
  VAELORN_ACTOR_METHOD(HasTarget);
  VAELORN_ACTOR_METHOD(IsOnlyMoveAction);
  VAELORN_ACTOR_METHOD(IsAnimationDone);
  VAELORN_ACTOR_METHOD(ResetAnimation);
  VAELORN_ACTOR_METHOD(SetComboCount);
  VAELORN_ACTOR_METHOD(GetSpecificIdle);
  VAELORN_ACTOR_METHOD(GetCastingSkillNo);
  VAELORN_ACTOR_METHOD(ClearReservedAction);
  VAELORN_ACTOR_METHOD(ClearAllActionEffect);
  VAELORN_ACTOR_METHOD(CheckStatusEffectExist);
  VAELORN_ACTOR_METHOD(GetEquippedWeaponType);
  VAELORN_ACTOR_METHOD(GetEffectScale);
  VAELORN_ACTOR_METHOD(GetAlpha);
  VAELORN_ACTOR_METHOD(IsHide);
  VAELORN_ACTOR_METHOD(SetHide);
  VAELORN_ACTOR_METHOD(SetHideShadow);
  VAELORN_ACTOR_METHOD(GetCanHit);
  VAELORN_ACTOR_METHOD(SetCanHit);
  VAELORN_ACTOR_METHOD(UseSkipUpdateWhenNotVisible);
#undef VAELORN_ACTOR_METHOD
}

}  // namespace lwActorStateMethods
