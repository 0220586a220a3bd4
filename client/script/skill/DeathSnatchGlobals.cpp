// The 104 script globals of Death Snatch.
#include <algorithm>
#include <limits>

#include "client/script/DebugGlobals.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/skill/DeathSnatch.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"

namespace deathsnatch {

namespace {

// Each K makes a function of its own with the parameter number built in, because a global is
// registered as a plain function pointer and has no room for extra data. IntOf<CAST_STATE> reads
// parameter 0 and IntOf<SKILL_RANGE> parameter 5 of whatever action the script passes, so the
// script has to pass the right kind of action.
template <int32_t K>
int32_t IntOf(lwAction action) {
  return GetInt(action.Get(), K);
}
// Stores the value as it comes, without the checks of the loaders. A script that sets a hand count
// of 50 this way stores 50, where LoadHandCount would cut it to 32; the loops over the hands
// therefore keep a limit of their own.
template <int32_t K>
void SetIntOf(lwAction action, int32_t value) {
  SetInt(action.Get(), K, value);
}
template <int32_t K>
float FloatOf(lwAction action) {
  return GetFloat(action.Get(), K);
}
template <int32_t K>
void SetFloatOf(lwAction action, float value) {
  SetFloat(action.Get(), K, value);
}
template <int32_t K>
bool FlagOf(lwAction action) {
  return GetFlag(action.Get(), K);
}
template <int32_t K>
void SetFlagOf(lwAction action, bool value) {
  SetFlag(action.Get(), K, value);
}
template <int32_t K>
lwGUID GuidOf(lwAction action) {
  return lwGUID(GetGuid(action.Get(), K));
}
template <int32_t K>
void SetGuidOf(lwAction action, lwGUID guid) {
  SetGuid(action.Get(), K, guid.GetGUID());
}
// Tests for nil here, since points have no shared accessor in the header as integers and GUIDs do.
// The zero point returned for a nil action is also what the sweep search takes as "no previous
// position".
template <int32_t K>
lwPoint3 PointOf(lwAction action) {
  return lwPoint3(action.Get() != nullptr ? action.Get()->GetParamAsPoint(K) : NiPoint3(0.0f, 0.0f, 0.0f));
}
// The write is dropped for a nil action, in line with the other setters.
template <int32_t K>
void SetPointOf(lwAction action, lwPoint3 point) {
  if (action.Get() != nullptr) action.Get()->SetParamAsPoint(K, point());
}
// The next state reader takes a second argument it does not use.
int32_t NextStateOf(lwAction action, int32_t) { return GetInt(action.Get(), HAND_NEXT_STATE); }

lwGUID FirstTargetGuid(lwActionTargetList list) { return lwGUID(GetFirstTargetGuid(list.Get())); }
// Unnamed arguments such as this lwActor are unused but must stay. lua_tinker reads arguments by
// position, so without it the actor a script passes first would be read as the action.
void SetAllFlyingToStart(lwActor, lwAction action) { SetAllSkillActorFlyingToStart(action.Get()); }
void SetFlyingToStart(lwActor, lwAction action, int32_t index) { SetSkillActorFlyingToStart(action.Get(), index); }
void FindAtSkillActor(lwActor, lwAction action, lwActionTargetList list, int32_t index) {
  FindTargetAtSkillActor(action.Get(), list.Get(), index);
}
void TextKeyEvent(lwActor caster, lwAction action) { ProcessTextKeyEvent(caster.Get(), action.Get()); }
void LoadParams(lwActor, lwAction action) { LoadScriptParams(action.Get()); }
void LoadFly(lwActor, lwAction action) { LoadFlyAngle(action.Get()); }
void LoadClass(lwActor, lwAction action) { LoadHandClassNo(action.Get()); }
void LoadCount(lwActor, lwAction action) { LoadHandCount(action.Get()); }
void LoadGap(lwActor, lwAction action) { LoadHandGapAngle(action.Get()); }
void LoadWeapon(lwActor, lwAction action) { LoadHideWeapon(action.Get()); }
void LoadCreation(lwActor, lwAction action) { LoadHideHandCreationAnimation(action.Get()); }
void FireAll(lwActor caster, lwAction action) { FireAllHand(caster.Get(), action.Get()); }
bool FireOne(lwActor caster, lwAction action, int32_t index) { return FireHand(caster.Get(), action.Get(), index); }
bool TargetExists(lwActor caster, lwAction action) { return CheckTargetExist(caster.Get(), action.Get()); }
void AddAllTargets(lwActor, lwAction action) { AddAllTargetGuidToGuidContainer(action.Get()); }
bool Check(lwActor caster, lwAction action) { return CheckTarget(caster.Get(), action.Get()); }
void WaitReach(lwActor caster, lwAction action, float, float) { UpdateWaitHandReachTarget(caster.Get(), action.Get()); }
bool AllReached(lwActor, lwAction action) { return IsAllSkillActorReachedTarget(action.Get()); }
bool OneReached(lwActor, lwAction action, int32_t index) { return IsSkillActorReachedTarget(action.Get(), index); }
bool WaitDrawn(lwActor caster, lwAction action, float, float) { return UpdateWaitDrawAnimDone(caster.Get(), action.Get()); }
void Hide(lwActor caster, lwAction action, bool hide) { HideWeapon(caster.Get(), action.Get(), hide); }
lwAction HandAction(lwActor, lwAction action, int32_t index) { return lwAction(GetSkillActorAction(action.Get(), index)); }
lwActor Hand(lwActor, lwAction action, int32_t index) { return lwActor(GetSkillActor(action.Get(), index)); }
void DeleteAll(lwActor, lwAction action) { DeleteAllSkillActor(action.Get()); }
void DeleteOne(lwGUID guid) { DeleteSkillActor(guid.GetGUID()); }
void FireCaster(lwActor caster, lwAction action) { Fire(caster.Get(), action.Get()); }
int32_t Range(lwActor caster, lwAction action) { return GetSkillRange(caster.Get(), action.Get()); }
void CreateAll(lwActor caster, lwAction action) { CreateAllSkillActor(caster.Get(), action.Get()); }
void AddOne(lwActor caster, lwAction action, int32_t index) { AddSkillActor(caster.Get(), action.Get(), index); }
// The index has no effect: all hands start from the same point of the caster and part only through
// their fly directions.
lwPoint3 InitialPosition(lwActor caster, lwAction, int32_t) { return lwPoint3(GetHandInitialPosition(caster.Get())); }
lwPoint3 FlyDirection(lwActor caster, lwAction action, int32_t index) {
  return lwPoint3(GetHandFlyDirection(caster.Get(), action.Get(), index));
}
float Horizontal(lwActor, lwAction action, int32_t index) { return GetHandHorizontalRotationAngle(action.Get(), index); }
float Vertical(lwActor, lwAction action) { return GetHandVerticalRotationAngle(action.Get()); }
void InitAll(lwActor caster, lwAction action) { InitAllSkillActorAction(caster.Get(), action.Get()); }
// Takes the hand itself and not its index, so a script can also set up a hand that is not in the
// skill action's list.
void InitOne(lwActor caster, lwAction action, lwActor hand) { InitSkillActorAction(caster.Get(), action.Get(), hand.Get()); }
void FindAround(lwActor, lwAction action, lwPoint3 position, lwActionTargetList list) {
  FindTargetOnCurrentTargetPos(action.Get(), position(), list.Get());
}
void FindAlong(lwActor, lwAction action, lwPoint3 current, lwPoint3 previous, lwActionTargetList list) {
  FindTargetFromPrevToCurrent(action.Get(), current(), previous(), list.Get());
}
// This wrapper and the next two take the action as their first argument, with no caster before it.
int32_t CollisionRadius(lwAction action) { return GetProjectileCollisionRadius(action.Get()); }
void AddGuid(lwAction action, lwGUID guid) { AddSkillActorGuid(action.Get(), guid.GetGUID()); }
lwGUID SkillActorGuid(lwAction action, int32_t index) { return lwGUID(GetSkillActorGuid(action.Get(), index)); }
// A script's index past the last parameter number names the last one.
int32_t SlotIndex(int32_t index) {
  // The largest index that can be added without overflow. Index 5 gives parameter 16, while the
  // largest int32_t is first lowered by 11 and gives exactly that largest value again. Negative
  // indexes are not raised: -1 gives 10.
  constexpr int32_t kLastIndex = std::numeric_limits<int32_t>::max() - SKILL_ACTOR_GUID;
  return SKILL_ACTOR_GUID + std::min(index, kLastIndex);
}
void HandStartFlying(lwActor hand, lwAction handAction) { StartFlyingToTargetState(hand.Get(), handAction.Get()); }
void HandStartLoading(lwActor hand, lwAction handAction) { StartLoadingState(hand.Get(), handAction.Get()); }
// The result is false when the hand is finished or its parent is gone during loading.
bool HandUpdateCurrent(lwActor hand, lwAction handAction, float time) {
  return UpdateCurrentState(hand.Get(), handAction.Get(), time);
}
void HandUpdateNext(lwActor hand, lwAction handAction, float time) {
  UpdateNextState(hand.Get(), handAction.Get(), time);
}
void HandFinish(lwActor, lwAction handAction) { Finish(handAction.Get()); }
bool HandLoading(lwActor hand, lwAction handAction) { return UpdateLoadingPosition(hand.Get(), handAction.Get()); }
void HandFlying(lwActor hand, lwAction handAction, float time) {
  UpdateFlyingPosition(hand.Get(), handAction.Get(), time);
}
void HandAttached(lwActor hand, lwAction handAction, float) { AttachedPosition(hand.Get(), handAction.Get()); }
void HandFlyTo(lwActor hand, lwAction handAction, float time) { FlyToTarget(hand.Get(), handAction.Get(), time); }
void HandFlyBack(lwActor hand, lwAction handAction, float time) {
  FlyBackToStart(hand.Get(), handAction.Get(), time);
}
void HandBackFinished(lwActor, lwAction handAction) { UpdateFlyingBackFinished(handAction.Get()); }
void HandFlyingBack(lwActor hand, lwAction handAction, float time) {
  UpdateFlyingBackPosition(hand.Get(), handAction.Get(), time);
}
// The order matters, as both are actions and a swap would compile: first the action that receives
// the targets, then the skill action that holds them.
void SetTargets(lwActor, lwAction followUp, lwAction skillAction) {
  SetTargetsFromDeathSnatch(followUp.Get(), skillAction.Get());
}

// A nil actor or action argument calls the debug-break hook; the function
// then goes on with the nil wrapper.
void BreakOnNil(const lwActor& actor) {
  if (actor.IsNil()) DebugGlobals::SetBreak();
}
void BreakOnNil(const lwAction& action) {
  if (action.IsNil()) DebugGlobals::SetBreak();
}
// Takes the arguments of all other types and does nothing. For lwActor and lwAction the plain
// overloads above are preferred, so only those two are tested; a nil target list passes through
// without a break.
template <typename T>
void BreakOnNil(const T&) {}

// Left without a body on purpose of the pattern below: only a pointer to a free function matches
// the specialization, and anything else fails to compile.
template <auto F>
struct Checked;
// Takes the result and argument types out of the function pointer, so a wrapper's signature is
// written down only once.
template <typename R, typename... A, R (*F)(A...)>
struct Checked<F> {
  // Has the same signature as F, which is where lua_tinker learns how to read the arguments and
  // push the result. The arguments are tested from left to right before F runs.
  static R Call(A... args) {
    (BreakOnNil(args), ...);
    // This form also compiles when R is void, so setters and readers share one template.
    return F(args...);
  }
};

// Def<&FireAll> with the first prefix and "FireAllHand" registers Skill_DeathSnatch_FireAllHand.
template <auto F>
void Def(lua_State* L, const char* prefix, const char* name) {
  // The joined name is a temporary that lives until def returns. Registering Call and not F is
  // what adds the nil test; a function given to lua_tinker directly would go without it.
  lua_tinker::def(L, (std::string(prefix) + name).c_str(), &Checked<F>::Call);
}

}  // namespace

// The names are what the scripts call by, so a changed or dropped one shows up only when a script
// calls a nil value. Nothing ties a name to its function at compile time: a pair mixed up here
// still builds if both functions exist. The order of the lines is free, as no name is used twice.
void RegisterGlobals(lua_State* L) {
  const char* s = "Skill_DeathSnatch_";
  // Some short names occur under both prefixes, such as SetTargetCount, GetFirstTargetGuid and
  // GetSkillRange. They work on different actions, and only the prefix tells them apart.
  const char* h = "Skill_DeathSnatchHandMove_";
  Def<&FirstTargetGuid>(L, s, "GetFirstTargetGuid");
  Def<&SetAllFlyingToStart>(L, s, "SetAllSkillActorFlyingToStart");
  Def<&SetFlyingToStart>(L, s, "SetSkillActorFlyingToStart");
  Def<&FindAtSkillActor>(L, s, "FindTargetAtSkillActor");
  // Three events share one handler. Whichever comes first while the cast is in state 0 fires the
  // hands, and the others then find state 1.
  Def<&TextKeyEvent>(L, s, "ProcessTextKeyEvent_End");
  Def<&TextKeyEvent>(L, s, "ProcessTextKeyEvent_Hit");
  Def<&TextKeyEvent>(L, s, "ProcessTextKeyEvent_Fire");
  Def<&LoadParams>(L, s, "LoadScriptParams");
  Def<&LoadFly>(L, s, "LoadScriptParam_FlyAngle");
  Def<&LoadClass>(L, s, "LoadScriptParam_HandClassNo");
  Def<&LoadCount>(L, s, "LoadScriptParam_HandCount");
  Def<&LoadGap>(L, s, "LoadScriptParam_HandGapAngle");
  Def<&LoadWeapon>(L, s, "LoadScriptParam_HideWeapon");
  Def<&LoadCreation>(L, s, "LoadScriptParam_HideHandCreationAnimation");
  Def<&FireAll>(L, s, "FireAllHand");
  Def<&FireOne>(L, s, "FireHand");
  Def<&TargetExists>(L, s, "CheckTargetExist");
  Def<&AddAllTargets>(L, s, "AddAllTargetGuidToGuidContainer");
  Def<&Check>(L, s, "CheckTarget");
  Def<&WaitReach>(L, s, "Update_WaitHandReachTargetActionState");
  Def<&AllReached>(L, s, "IsAllSkillActorReachedTarget");
  Def<&OneReached>(L, s, "IsSkillActorReachedTarget");
  Def<&WaitDrawn>(L, s, "Update_WaitDrawAnimDoneActionState");
  Def<&Hide>(L, s, "HideWeapon");
  Def<&HandAction>(L, s, "GetSkillActorAction");
  Def<&Hand>(L, s, "GetSkillActor");
  Def<&DeleteAll>(L, s, "DeleteAllSkillActor");
  Def<&DeleteOne>(L, s, "DeleteSkillActor");
  Def<&FireCaster>(L, s, "Fire");
  // Works the range out from the skill and falls back to 100. The hand's GetSkillRange further
  // down only reads the number that FireHand stored.
  Def<&Range>(L, s, "GetSkillRange");
  Def<&CreateAll>(L, s, "CreateAllSkillActor");
  Def<&AddOne>(L, s, "AddSkillActor");
  Def<&InitialPosition>(L, s, "GetHandInitialPosition");
  Def<&FlyDirection>(L, s, "GetHandFlyDirection");
  Def<&Horizontal>(L, s, "GetHandHorizontalRotationAngle");
  Def<&Vertical>(L, s, "GetHandVerticalRotationAngle");
  Def<&InitAll>(L, s, "InitAllSkillActorAction");
  Def<&InitOne>(L, s, "InitSkillActorAction");
  Def<&FindAround>(L, s, "FindTarget_OnCurrentTargetPos");
  Def<&FindAlong>(L, s, "FindTarget_FromPrevTargetPosToCurrentTargetPos");
  Def<&CollisionRadius>(L, s, "GetProjectileCollisionRadius");
  // Setting the state back to 0 lets the next text key event fire the listed hands again.
  Def<&SetIntOf<CAST_STATE>>(L, s, "SetActionState");
  Def<&IntOf<CAST_STATE>>(L, s, "GetActionState");
  Def<&SetIntOf<TARGET_COUNT>>(L, s, "SetTargetCount");
  Def<&IntOf<TARGET_COUNT>>(L, s, "GetTargetCount");
  Def<&SetFloatOf<FLY_ANGLE>>(L, s, "SetFlyAngle");
  Def<&FloatOf<FLY_ANGLE>>(L, s, "GetFlyAngle");
  Def<&SetIntOf<HAND_CLASS_NO>>(L, s, "SetHandClassNo");
  Def<&IntOf<HAND_CLASS_NO>>(L, s, "GetHandClassNo");
  // The count is used twice, for the number of hands created and for the centre of the fan, so it
  // should be settled before the hands are created.
  Def<&SetIntOf<HAND_COUNT>>(L, s, "SetHandCount");
  Def<&SetFloatOf<HAND_GAP_ANGLE>>(L, s, "SetHandGapAngle");
  Def<&FloatOf<HAND_GAP_ANGLE>>(L, s, "GetHandGapAngle");
  Def<&SetFlagOf<HIDE_HAND_CREATION>>(L, s, "SetHideHandCreationAnimation");
  Def<&FlagOf<HIDE_HAND_CREATION>>(L, s, "GetHideHandCreationAnimation");
  Def<&SetFlagOf<HIDE_WEAPON_ENABLE>>(L, s, "SetHideWeaponEnable");
  Def<&FlagOf<HIDE_WEAPON_ENABLE>>(L, s, "GetHideWeaponEnable");
  Def<&SetGuidOf<TARGET_GUID>>(L, s, "SetTargetGuid");
  Def<&GuidOf<TARGET_GUID>>(L, s, "GetTargetGuid");
  Def<&AddGuid>(L, s, "AddSkillActorGuid");
  Def<&SkillActorGuid>(L, s, "GetSkillActorGuid");
  // Plain arithmetic that needs no action: it turns a hand's index into the number of the
  // parameter holding its GUID.
  Def<&SlotIndex>(L, s, "GetSkillActorGuidSlotIndex");
  Def<&IntOf<SKILL_ACTOR_COUNT>>(L, s, "GetNumSkillActorGuid");
  // Lowering the count removes no actor. Hands beyond it are merely forgotten, and
  // DeleteAllSkillActor no longer reaches them.
  Def<&SetIntOf<SKILL_ACTOR_COUNT>>(L, s, "SetNumSkillActorGuid");
  // Changes the record only, not the model. HideWeapon compares with this flag, so a wrong value
  // makes it skip a change that is needed.
  Def<&SetFlagOf<WEAPON_HIDDEN>>(L, s, "SetWeaponHidden");
  Def<&FlagOf<WEAPON_HIDDEN>>(L, s, "GetWeaponHidden");
  // Has to name an actor in the world before the loading updates begin, because
  // UpdateLoadingPosition finishes a hand whose parent it cannot find.
  Def<&SetGuidOf<PARENT_ACTOR_GUID>>(L, h, "SetParentActorGuid");
  Def<&SetFlagOf<SHAKE_CAMERA>>(L, h, "SetShakeCamera");
  Def<&SetFlagOf<HIDE_CREATION>>(L, h, "SetHideCreationAnimation");
  Def<&IntOf<HAND_STATE>>(L, h, "GetCurrentActionState");
  Def<&HandStartFlying>(L, h, "StartFlyingToTargetState");
  Def<&SetPointOf<FLY_DIRECTION>>(L, h, "SetFlyDirection");
  Def<&SetIntOf<SKILL_RANGE>>(L, h, "SetSkillRange");
  // The regular way to change a state: UpdateNextState runs the entry step that belongs to it,
  // such as noting the start of a flight, and then clears the request.
  Def<&SetIntOf<HAND_NEXT_STATE>>(L, h, "SetNextActionState");
  Def<&PointOf<PREV_ACTOR_POS>>(L, h, "GetPrevActorPos");
  // Switches at once and skips the entry step. Going to FLYING this way would leave the start
  // point and start time of the flight as they were.
  Def<&SetIntOf<HAND_STATE>>(L, h, "SetCurrentActionState");
  Def<&NextStateOf>(L, h, "GetNextActionState");
  Def<&SetFloatOf<FLY_START_TIME>>(L, h, "SetFlyStartTime");
  Def<&FloatOf<FLY_START_TIME>>(L, h, "GetFlyStartTime");
  Def<&PointOf<FLY_DIRECTION>>(L, h, "GetFlyDirection");
  Def<&SetPointOf<FLY_START_POS>>(L, h, "SetFlyStartPos");
  Def<&PointOf<FLY_START_POS>>(L, h, "GetFlyStartPos");
  Def<&SetPointOf<FLY_TARGET_POS>>(L, h, "SetFlyTargetPos");
  Def<&PointOf<FLY_TARGET_POS>>(L, h, "GetFlyTargetPos");
  Def<&SetPointOf<PREV_ACTOR_POS>>(L, h, "SetPrevActorPos");
  Def<&SetIntOf<HAND_TARGET_COUNT>>(L, h, "SetTargetCount");
  Def<&IntOf<HAND_TARGET_COUNT>>(L, h, "GetTargetCount");
  // AttachedPosition follows the actor named here. While none is set, an attached hand stays where
  // its flight ended.
  Def<&SetGuidOf<FIRST_TARGET_GUID>>(L, h, "SetFirstTargetGuid");
  Def<&GuidOf<FIRST_TARGET_GUID>>(L, h, "GetFirstTargetGuid");
  Def<&GuidOf<PARENT_ACTOR_GUID>>(L, h, "GetParentActorGuid");
  Def<&IntOf<SKILL_RANGE>>(L, h, "GetSkillRange");
  Def<&FlagOf<SHAKE_CAMERA>>(L, h, "GetShakeCamera");
  Def<&FlagOf<HIDE_CREATION>>(L, h, "GetHideCreationAnimation");
  Def<&HandStartLoading>(L, h, "StartLoadingState");
  Def<&HandUpdateCurrent>(L, h, "UpdateCurrentState");
  Def<&HandUpdateNext>(L, h, "UpdateNextState");
  Def<&HandFinish>(L, h, "Finish");
  Def<&HandLoading>(L, h, "UpdateLoadingPosition");
  Def<&HandFlying>(L, h, "UpdateFlyingPosition");
  Def<&HandAttached>(L, h, "AttachedPosition");
  Def<&HandFlyTo>(L, h, "FlyToTarget");
  Def<&HandFlyBack>(L, h, "FlyBackToStart");
  // Asks for the BACK state and may shake the camera at once, wherever the hand is. The flight
  // back calls the same function itself when its time is up.
  Def<&HandBackFinished>(L, h, "UpdateFlyingBackFinished");
  Def<&HandFlyingBack>(L, h, "UpdateFlyingBackPosition");
  // The one global with this prefix; it is meant for the action that follows the cast.
  Def<&SetTargets>(L, "Skill_DeathSnatchFinish_", "SetTargetsFromDeathSnatch");
}

}  // namespace deathsnatch
