/*
 * Declares free functions that take the script value as their first argument, so that one set
 * serves both the Lua binding and direct native calls. The const on self covers only the wrapper:
 * setters still change the action it points to. RegisterWrapper binds the functions with a self as
 * methods of "Action" and the remaining ones as globals. Since a value over nothing gives
 * ordinary-looking answers such as 0 or false, callers that need the difference ask IsNil first.
 * Other script values, such as actors, pilots and lists, are passed as wrappers by value.
 */
#pragma once
// Script class "Action" with its globals: one action instance as action and
// skill scripts see it, and as the native skill code reaches it through the
// same functions. A value over no action (or over one returned to the pool
// since) answers neutrally and changes nothing.
#include <cstdint>
#include <string>

#include "client/script/lwGUID.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint3.h"
#include "client/script/feature/lwInputSlotInfo.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionResult.h"
#include "client/script/values/lwActionResultVector.h"
#include "client/script/values/lwActionTargetInfo.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwFindTargetParam.h"
#include "client/script/values/lwPilot.h"
#include "client/script/values/lwUNIT_PTR_ARRAY.h"

// A forward declaration is enough, as only a pointer to the state is passed here.
struct lua_State;

namespace lwActionMethods {

// Identity and definition.
std::string GetID(const lwAction& self);
// A null id leaves the present ID in place.
void SetID(const lwAction& self, const char* id);
bool IsNil(const lwAction& self);
bool GetEnable(const lwAction& self);
std::string GetActionName(const lwAction& self);
std::string GetActionType(const lwAction& self);
int32_t GetActionNo(const lwAction& self);
int32_t GetActionInstanceID(const lwAction& self);
// Takes no number: the action is told to set its instance ID itself.
void SetActionInstanceID(const lwAction& self);
int32_t GetEffectNo(const lwAction& self);
int32_t GetTimeStamp(const lwAction& self);
float GetActionEnterTime(const lwAction& self);
int32_t GetElapsedTime(const lwAction& self);

// Slots, animation and flow.
int32_t GetSlotCount(const lwAction& self);
int32_t GetCurrentSlot(const lwAction& self);
// False covers both a missing action and a slot the action refused.
bool SetSlot(const lwAction& self, int32_t index);
bool NextSlot(const lwAction& self);
// Unlike NextSlot this reports nothing; compare GetCurrentSlot before and after to learn whether
// the slot changed.
void PrevSlot(const lwAction& self);
bool IsSlotLoop(const lwAction& self);
bool IsSlotEventScript(const lwAction& self);
// Slot -1 gives the same text as GetCurrentSlotAnimName, and a slot below -1 gives an empty one.
std::string GetSlotAnimName(const lwAction& self, int32_t slot);
std::string GetCurrentSlotAnimName(const lwAction& self);
bool IsLoop(const lwAction& self);
std::string GetNextActionName(const lwAction& self);
void SetNextActionName(const lwAction& self, const char* name);
// Does not name the next action; that is SetNextActionName's part. The two bools overwrite the
// action's present settings, false included.
void ChangeToNextActionOnNextUpdate(const lwAction& self, bool doNotBroadCast, bool doNotPlayAnimation);
bool IsChangeToNextActionOnNextUpdate(const lwAction& self);
void SetDoNotPlayAnimation(const lwAction& self, bool set);
bool GetDoNotPlayAnimation(const lwAction& self);
int32_t GetCurrentStage(const lwAction& self);
void NextStage(const lwAction& self);
void SetActionTerm(const lwAction& self, int32_t term);
// From -128 to 127, and 0 without an action.
int32_t GetDirection(const lwAction& self);
// Keeps the low 8 bits, so 256 is stored as 0.
void SetDirection(const lwAction& self, int32_t direction);
bool IsLeft(const lwAction& self);
bool CanBreakFall(const lwAction& self);
void SetCanChangeActorPos(const lwAction& self, bool set);
void SetIgnoreNotActionShift(const lwAction& self, bool set);
void SetThrowRayStatus(const lwAction& self, bool set);
void EnableSyncRun(const lwAction& self, bool enable);
bool IsSyncRunEnabled(const lwAction& self);
lwPoint3 GetSyncStartPos(const lwAction& self);
lwPoint3 GetActionStartPos(const lwAction& self);
lwInputSlotInfo GetInputSlotInfo(const lwAction& self);
void SetNextActionInputSlotInfo(const lwAction& self, lwInputSlotInfo info);
// Answers for the given actor and action name, not for self's action, yet is false when self names
// none or the name is null.
bool CheckCanEnter(const lwAction& self, lwActor actor, const char* actionName, bool flag);
// index is 0, 1 or 2; anything else gives 0. self is not used, so this also works on a value over
// nothing.
int32_t GetActionKeyNo(const lwAction& self, int32_t index);

// Timers.
bool StartTimer(const lwAction& self, float totalTime, float interval, int32_t timerID);
// timerID is the number chosen by the caller of StartTimer.
void DeleteTimer(const lwAction& self, int32_t timerID);

// Parameters.
std::string GetParam(const lwAction& self, int32_t key);
bool SetParam(const lwAction& self, int32_t key, const char* value);
int32_t GetParamInt(const lwAction& self, int32_t key);
bool SetParamInt(const lwAction& self, int32_t key, int32_t value);
float GetParamFloat(const lwAction& self, int32_t key);
bool SetParamFloat(const lwAction& self, int32_t key, float value);
lwPoint3 GetParamAsPoint(const lwAction& self, int32_t key);
void SetParamAsPoint(const lwAction& self, int32_t key, lwPoint3 point);
// The three packet functions take no key, unlike the other parameter calls, so a script can
// address only one packet per action.
lwPacket GetParamAsPacket(const lwAction& self);
void SetParamAsPacket(const lwAction& self, lwPacket packet);
void DeleteParamPacket(const lwAction& self);
// Script parameters are looked up by name instead of by number, and this interface has no setter
// for them.
std::string GetScriptParam(const lwAction& self, const char* name);
int32_t GetScriptParamAsInt(const lwAction& self, const char* name);
float GetScriptParamAsFloat(const lwAction& self, const char* name);
// A single number without a key, separate in this interface from the keyed parameters above.
int32_t GetActionParam(const lwAction& self);
void SetActionParam(const lwAction& self, int32_t value);

// Targets, results, broadcasting and skill queries.
int32_t FindTargets(const lwAction& self, int32_t kind, lwFindTargetParam param, lwActionTargetList candidates,
                    lwActionTargetList found);
// The Ex forms add arguments to FindTargets: first an action number in front, then in
// FindTargetsEx2 also a caster at the end. They have different names because each is bound to Lua
// under its own.
int32_t FindTargetsEx(const lwAction& self, int32_t actionNo, int32_t kind, lwFindTargetParam param,
                      lwActionTargetList candidates, lwActionTargetList found);
int32_t FindTargetsEx2(const lwAction& self, int32_t actionNo, int32_t kind, lwFindTargetParam param,
                       lwActionTargetList candidates, lwActionTargetList found, lwPilot caster);
void CreateActionTargetList(const lwAction& self, lwActor actor, bool withoutResults, bool evenIfNotMine);
bool CheckTargetExist(const lwAction& self, lwActor actor, const char* actionName);
void AddTarget(const lwAction& self, lwGUID guid, int32_t abvShapeIndex, lwActionResult result);
void ClearTargetList(const lwAction& self);
int32_t GetTargetCount(const lwAction& self);
// The functions with an index each read one part of a target entry; GetTargetCount gives the
// number of entries to go through.
lwGUID GetTargetGUID(const lwAction& self, int32_t index);
lwActionTargetInfo GetTargetInfo(const lwAction& self, int32_t index);
lwActionResult GetTargetActionResult(const lwAction& self, int32_t index);
int32_t GetTargetABVShapeIndex(const lwAction& self, int32_t index);
lwPoint3 GetTargetSpherePos(const lwAction& self, int32_t index);
lwActionTargetList GetTargetList(const lwAction& self);
void SetTargetList(const lwAction& self, lwActionTargetList list);
void SetTargetActionResult(const lwAction& self, lwActionResultVector results, bool valuesOnly);
// The GUID container has its own calls for clearing, adding, removing, testing and counting, apart
// from those of the target list.
void ClearGUIDContainer(const lwAction& self);
void AddNewGUID(const lwAction& self, lwGUID guid);
void RemoveGUID(const lwAction& self, lwGUID guid);
bool CheckGUIDExist(const lwAction& self, lwGUID guid);
int32_t GetTotalGUIDInContainer(const lwAction& self);
lwGUID GetGUIDInContainer(const lwAction& self, int32_t index);
void BroadCast(const lwAction& self, lwPilot pilot);
void BroadCastTargetListModify(const lwAction& self, lwPilot pilot, bool evenIfEmpty);
// ChangeToNextActionOnNextUpdate also calls the action's SetDoNotBroadCast, so make that request
// first if a different setting is to last.
void SetDoNotBroadCast(const lwAction& self, bool set);
bool GetDoNotBroadCast(const lwAction& self);
void SetAutoBroadCastWhenCastingCompleted(const lwAction& self, bool set);
void SetNoBroadCastTargetList(const lwAction& self, bool set);
int32_t Call_Skill_Result_Func(const lwAction& self, lwPilot pilot, lwUNIT_PTR_ARRAY units,
                               lwActionResultVector results);
lwActor GetEffectCaster(const lwAction& self);
lwGUID GetEffectCasterGuid(const lwAction& self);
int32_t GetAbil(const lwAction& self, int32_t type);
int32_t GetSkillNo(const lwAction& self);
int32_t GetParentSkillNo(const lwAction& self);
int32_t GetSkillLevel(const lwAction& self);
// The skill number and the actor are arguments of their own, not taken from self by the signature.
int32_t GetSkillRange(const lwAction& self, int32_t skillNo, lwActor actor, bool withSummonerBonus);
bool IsSkillFireType(const lwAction& self, int32_t mask);
int32_t GetTranslateSkillCnt(const lwAction& self);
int32_t GetActionNoByActionID(const lwAction& self, const char* actionName);

// Globals.
void Act_Idle_DoAutoFire(lwActor actor);
// Like the other globals it has no self, so scripts call it without an Action value.
bool CheckLearnedPrecedentSkill(const char* actionName);
lwAction GetDummyAction();
void InitActionXML();

// Binds everything declared above to the given state; the result is true whenever it returns.
bool RegisterWrapper(lua_State* L);

}  // namespace lwActionMethods
