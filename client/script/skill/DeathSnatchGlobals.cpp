// The 104 script globals of Death Snatch.
#include <algorithm>
#include <limits>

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

template <int32_t K>
int32_t IntOf(lwAction action) {
  return GetInt(action.Get(), K);
}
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
template <int32_t K>
lwPoint3 PointOf(lwAction action) {
  return lwPoint3(action.Get() != nullptr ? action.Get()->GetParamAsPoint(K) : NiPoint3(0.0f, 0.0f, 0.0f));
}
template <int32_t K>
void SetPointOf(lwAction action, lwPoint3 point) {
  if (action.Get() != nullptr) action.Get()->SetParamAsPoint(K, point());
}
// The next state reader takes a second argument it does not use.
int32_t NextStateOf(lwAction action, int32_t) { return GetInt(action.Get(), HAND_NEXT_STATE); }

lwGUID FirstTargetGuid(lwActionTargetList list) { return lwGUID(GetFirstTargetGuid(list.Get())); }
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
lwPoint3 InitialPosition(lwActor caster, lwAction, int32_t) { return lwPoint3(GetHandInitialPosition(caster.Get())); }
lwPoint3 FlyDirection(lwActor caster, lwAction action, int32_t index) {
  return lwPoint3(GetHandFlyDirection(caster.Get(), action.Get(), index));
}
float Horizontal(lwActor, lwAction action, int32_t index) { return GetHandHorizontalRotationAngle(action.Get(), index); }
float Vertical(lwActor, lwAction action) { return GetHandVerticalRotationAngle(action.Get()); }
void InitAll(lwActor caster, lwAction action) { InitAllSkillActorAction(caster.Get(), action.Get()); }
void InitOne(lwActor caster, lwAction action, lwActor hand) { InitSkillActorAction(caster.Get(), action.Get(), hand.Get()); }
void FindAround(lwActor, lwAction action, lwPoint3 position, lwActionTargetList list) {
  FindTargetOnCurrentTargetPos(action.Get(), position(), list.Get());
}
void FindAlong(lwActor, lwAction action, lwPoint3 current, lwPoint3 previous, lwActionTargetList list) {
  FindTargetFromPrevToCurrent(action.Get(), current(), previous(), list.Get());
}
int32_t CollisionRadius(lwAction action) { return GetProjectileCollisionRadius(action.Get()); }
void AddGuid(lwAction action, lwGUID guid) { AddSkillActorGuid(action.Get(), guid.GetGUID()); }
lwGUID SkillActorGuid(lwAction action, int32_t index) { return lwGUID(GetSkillActorGuid(action.Get(), index)); }
// A script's index past the last parameter number names the last one.
int32_t SlotIndex(int32_t index) {
  constexpr int32_t kLastIndex = std::numeric_limits<int32_t>::max() - SKILL_ACTOR_GUID;
  return SKILL_ACTOR_GUID + std::min(index, kLastIndex);
}
void HandStartFlying(lwActor hand, lwAction handAction) { StartFlyingToTargetState(hand.Get(), handAction.Get()); }
void HandStartLoading(lwActor hand, lwAction handAction) { StartLoadingState(hand.Get(), handAction.Get()); }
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
void SetTargets(lwActor, lwAction followUp, lwAction skillAction) {
  SetTargetsFromDeathSnatch(followUp.Get(), skillAction.Get());
}

template <typename F>
void Def(lua_State* L, const char* prefix, const char* name, F fn) {
  lua_tinker::def(L, (std::string(prefix) + name).c_str(), fn);
}

}  // namespace

void RegisterGlobals(lua_State* L) {
  const char* s = "Skill_DeathSnatch_";
  const char* h = "Skill_DeathSnatchHandMove_";
  Def(L, s, "GetFirstTargetGuid", &FirstTargetGuid);
  Def(L, s, "SetAllSkillActorFlyingToStart", &SetAllFlyingToStart);
  Def(L, s, "SetSkillActorFlyingToStart", &SetFlyingToStart);
  Def(L, s, "FindTargetAtSkillActor", &FindAtSkillActor);
  Def(L, s, "ProcessTextKeyEvent_End", &TextKeyEvent);
  Def(L, s, "ProcessTextKeyEvent_Hit", &TextKeyEvent);
  Def(L, s, "ProcessTextKeyEvent_Fire", &TextKeyEvent);
  Def(L, s, "LoadScriptParams", &LoadParams);
  Def(L, s, "LoadScriptParam_FlyAngle", &LoadFly);
  Def(L, s, "LoadScriptParam_HandClassNo", &LoadClass);
  Def(L, s, "LoadScriptParam_HandCount", &LoadCount);
  Def(L, s, "LoadScriptParam_HandGapAngle", &LoadGap);
  Def(L, s, "LoadScriptParam_HideWeapon", &LoadWeapon);
  Def(L, s, "LoadScriptParam_HideHandCreationAnimation", &LoadCreation);
  Def(L, s, "FireAllHand", &FireAll);
  Def(L, s, "FireHand", &FireOne);
  Def(L, s, "CheckTargetExist", &TargetExists);
  Def(L, s, "AddAllTargetGuidToGuidContainer", &AddAllTargets);
  Def(L, s, "CheckTarget", &Check);
  Def(L, s, "Update_WaitHandReachTargetActionState", &WaitReach);
  Def(L, s, "IsAllSkillActorReachedTarget", &AllReached);
  Def(L, s, "IsSkillActorReachedTarget", &OneReached);
  Def(L, s, "Update_WaitDrawAnimDoneActionState", &WaitDrawn);
  Def(L, s, "HideWeapon", &Hide);
  Def(L, s, "GetSkillActorAction", &HandAction);
  Def(L, s, "GetSkillActor", &Hand);
  Def(L, s, "DeleteAllSkillActor", &DeleteAll);
  Def(L, s, "DeleteSkillActor", &DeleteOne);
  Def(L, s, "Fire", &FireCaster);
  Def(L, s, "GetSkillRange", &Range);
  Def(L, s, "CreateAllSkillActor", &CreateAll);
  Def(L, s, "AddSkillActor", &AddOne);
  Def(L, s, "GetHandInitialPosition", &InitialPosition);
  Def(L, s, "GetHandFlyDirection", &FlyDirection);
  Def(L, s, "GetHandHorizontalRotationAngle", &Horizontal);
  Def(L, s, "GetHandVerticalRotationAngle", &Vertical);
  Def(L, s, "InitAllSkillActorAction", &InitAll);
  Def(L, s, "InitSkillActorAction", &InitOne);
  Def(L, s, "FindTarget_OnCurrentTargetPos", &FindAround);
  Def(L, s, "FindTarget_FromPrevTargetPosToCurrentTargetPos", &FindAlong);
  Def(L, s, "GetProjectileCollisionRadius", &CollisionRadius);
  Def(L, s, "SetActionState", &SetIntOf<CAST_STATE>);
  Def(L, s, "GetActionState", &IntOf<CAST_STATE>);
  Def(L, s, "SetTargetCount", &SetIntOf<TARGET_COUNT>);
  Def(L, s, "GetTargetCount", &IntOf<TARGET_COUNT>);
  Def(L, s, "SetFlyAngle", &SetFloatOf<FLY_ANGLE>);
  Def(L, s, "GetFlyAngle", &FloatOf<FLY_ANGLE>);
  Def(L, s, "SetHandClassNo", &SetIntOf<HAND_CLASS_NO>);
  Def(L, s, "GetHandClassNo", &IntOf<HAND_CLASS_NO>);
  Def(L, s, "SetHandCount", &SetIntOf<HAND_COUNT>);
  Def(L, s, "SetHandGapAngle", &SetFloatOf<HAND_GAP_ANGLE>);
  Def(L, s, "GetHandGapAngle", &FloatOf<HAND_GAP_ANGLE>);
  Def(L, s, "SetHideHandCreationAnimation", &SetFlagOf<HIDE_HAND_CREATION>);
  Def(L, s, "GetHideHandCreationAnimation", &FlagOf<HIDE_HAND_CREATION>);
  Def(L, s, "SetHideWeaponEnable", &SetFlagOf<HIDE_WEAPON_ENABLE>);
  Def(L, s, "GetHideWeaponEnable", &FlagOf<HIDE_WEAPON_ENABLE>);
  Def(L, s, "SetTargetGuid", &SetGuidOf<TARGET_GUID>);
  Def(L, s, "GetTargetGuid", &GuidOf<TARGET_GUID>);
  Def(L, s, "AddSkillActorGuid", &AddGuid);
  Def(L, s, "GetSkillActorGuid", &SkillActorGuid);
  Def(L, s, "GetSkillActorGuidSlotIndex", &SlotIndex);
  Def(L, s, "GetNumSkillActorGuid", &IntOf<SKILL_ACTOR_COUNT>);
  Def(L, s, "SetNumSkillActorGuid", &SetIntOf<SKILL_ACTOR_COUNT>);
  Def(L, s, "SetWeaponHidden", &SetFlagOf<WEAPON_HIDDEN>);
  Def(L, s, "GetWeaponHidden", &FlagOf<WEAPON_HIDDEN>);
  Def(L, h, "SetParentActorGuid", &SetGuidOf<PARENT_ACTOR_GUID>);
  Def(L, h, "SetShakeCamera", &SetFlagOf<SHAKE_CAMERA>);
  Def(L, h, "SetHideCreationAnimation", &SetFlagOf<HIDE_CREATION>);
  Def(L, h, "GetCurrentActionState", &IntOf<HAND_STATE>);
  Def(L, h, "StartFlyingToTargetState", &HandStartFlying);
  Def(L, h, "SetFlyDirection", &SetPointOf<FLY_DIRECTION>);
  Def(L, h, "SetSkillRange", &SetIntOf<SKILL_RANGE>);
  Def(L, h, "SetNextActionState", &SetIntOf<HAND_NEXT_STATE>);
  Def(L, h, "GetPrevActorPos", &PointOf<PREV_ACTOR_POS>);
  Def(L, h, "SetCurrentActionState", &SetIntOf<HAND_STATE>);
  Def(L, h, "GetNextActionState", &NextStateOf);
  Def(L, h, "SetFlyStartTime", &SetFloatOf<FLY_START_TIME>);
  Def(L, h, "GetFlyStartTime", &FloatOf<FLY_START_TIME>);
  Def(L, h, "GetFlyDirection", &PointOf<FLY_DIRECTION>);
  Def(L, h, "SetFlyStartPos", &SetPointOf<FLY_START_POS>);
  Def(L, h, "GetFlyStartPos", &PointOf<FLY_START_POS>);
  Def(L, h, "SetFlyTargetPos", &SetPointOf<FLY_TARGET_POS>);
  Def(L, h, "GetFlyTargetPos", &PointOf<FLY_TARGET_POS>);
  Def(L, h, "SetPrevActorPos", &SetPointOf<PREV_ACTOR_POS>);
  Def(L, h, "SetTargetCount", &SetIntOf<HAND_TARGET_COUNT>);
  Def(L, h, "GetTargetCount", &IntOf<HAND_TARGET_COUNT>);
  Def(L, h, "SetFirstTargetGuid", &SetGuidOf<FIRST_TARGET_GUID>);
  Def(L, h, "GetFirstTargetGuid", &GuidOf<FIRST_TARGET_GUID>);
  Def(L, h, "GetParentActorGuid", &GuidOf<PARENT_ACTOR_GUID>);
  Def(L, h, "GetSkillRange", &IntOf<SKILL_RANGE>);
  Def(L, h, "GetShakeCamera", &FlagOf<SHAKE_CAMERA>);
  Def(L, h, "GetHideCreationAnimation", &FlagOf<HIDE_CREATION>);
  Def(L, h, "StartLoadingState", &HandStartLoading);
  Def(L, h, "UpdateCurrentState", &HandUpdateCurrent);
  Def(L, h, "UpdateNextState", &HandUpdateNext);
  Def(L, h, "Finish", &HandFinish);
  Def(L, h, "UpdateLoadingPosition", &HandLoading);
  Def(L, h, "UpdateFlyingPosition", &HandFlying);
  Def(L, h, "AttachedPosition", &HandAttached);
  Def(L, h, "FlyToTarget", &HandFlyTo);
  Def(L, h, "FlyBackToStart", &HandFlyBack);
  Def(L, h, "UpdateFlyingBackFinished", &HandBackFinished);
  Def(L, h, "UpdateFlyingBackPosition", &HandFlyingBack);
  Def(L, "Skill_DeathSnatchFinish_", "SetTargetsFromDeathSnatch", &SetTargets);
}

}  // namespace deathsnatch
