/*
 * Declares the parameter numbers, the hand states and the functions through which a cast and its
 * hands are run. The functions keep no state of their own: they take an action and read or write
 * it by number, so a cast can go on from one script call to the next. The loaders must run before
 * the hands are created, as creation reads the hand count and class from the action; then each
 * hand's action is set up, and then the hands are fired. The caster's side steers a hand by
 * writing its next state, which the hand's own update takes up later.
 */
#pragma once
// Death Snatch: the caster throws hands, skill actors of their own, out in a
// fan; each clings to the first target it caught and is pulled back. The
// cast keeps its state in numbered parameters of the caster's skill action
// and of each hand's action.
#include <cstdint>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class IActionActor;
class QdAction;
class QdActionTargetList;
struct lua_State;

namespace deathsnatch {

// Skill action parameters.
enum ESkillParam : int32_t {
  // 0 until the hands are fired, 1 after that, 2 once targets were found or no hand is in flight,
  // and 4 when the draw animation has ended.
  CAST_STATE = 0,
  WEAPON_HIDDEN = 1,
  TARGET_COUNT = 2,
  TARGET_GUID = 3,
  FLY_ANGLE = 4,
  HAND_CLASS_NO = 5,
  HAND_COUNT = 6,
  HAND_GAP_ANGLE = 7,
  HIDE_HAND_CREATION = 8,
  HIDE_WEAPON_ENABLE = 9,
  // Doubles as the next free place in the list below: a new GUID goes to SKILL_ACTOR_GUID plus
  // this count.
  SKILL_ACTOR_COUNT = 10,
  // Has to stay the highest number, because the list runs on from here: hand 0 uses parameter 11
  // and hand 31, the last one allowed, uses 42.
  SKILL_ACTOR_GUID = 11,  // + i
};
// Hand action parameters and points.
enum EHandParam : int32_t {
  HAND_STATE = 0,
  // The state asked for, taken over by UpdateNextState; -1 means that no change is waiting.
  HAND_NEXT_STATE = 1,
  // Start time of the current flight: first of the way out, then overwritten with that of the way
  // back.
  FLY_START_TIME = 2,
  HAND_TARGET_COUNT = 3,
  FIRST_TARGET_GUID = 4,
  SKILL_RANGE = 5,
  SHAKE_CAMERA = 6,
  PARENT_ACTOR_GUID = 7,
  HIDE_CREATION = 8,
};
// These numbers repeat those of EHandParam, so they are to be used only with GetParamAsPoint and
// SetParamAsPoint, not with the integer, float or text parameters.
enum EHandPoint : int32_t { FLY_DIRECTION = 0, FLY_START_POS = 1, FLY_TARGET_POS = 2, PREV_ACTOR_POS = 3 };
// The usual path runs from LOADING in order up to BACK, though a hand may be called back before it
// is ATTACHED. FINISHED makes UpdateCurrentState return false.
enum EHandState : int32_t { LOADING = 0, FLYING = 1, ATTACHED = 2, FLYING_BACK = 3, BACK = 4, FINISHED = 5 };

// The most hands one cast makes; a larger count is cut and logged.
constexpr int32_t kMaxHands = 32;

// Parameter values: integers, floats, flags (exactly 1), GUIDs as text.
int32_t GetInt(const QdAction* action, int32_t index);
void SetInt(QdAction* action, int32_t index, int32_t value);
float GetFloat(const QdAction* action, int32_t index);
void SetFloat(QdAction* action, int32_t index, float value);
bool GetFlag(const QdAction* action, int32_t index);
void SetFlag(QdAction* action, int32_t index, bool value);
Kt::GUID GetGuid(const QdAction* action, int32_t index);
void SetGuid(QdAction* action, int32_t index, const Kt::GUID& guid);
void AddSkillActorGuid(QdAction* action, const Kt::GUID& guid);
Kt::GUID GetSkillActorGuid(const QdAction* action, int32_t index);

// The skill actors, from the caster's side.
NiPoint3 GetHandInitialPosition(IActionActor* caster);
void AddSkillActor(IActionActor* caster, QdAction* action, int32_t index);
void CreateAllSkillActor(IActionActor* caster, QdAction* action);
void InitSkillActorAction(IActionActor* caster, QdAction* action, IActionActor* hand);
void InitAllSkillActorAction(IActionActor* caster, QdAction* action);
IActionActor* GetSkillActor(QdAction* action, int32_t index);
QdAction* GetSkillActorAction(QdAction* action, int32_t index);
void DeleteSkillActor(const Kt::GUID& guid);
void DeleteAllSkillActor(QdAction* action);
void SetSkillActorFlyingToStart(QdAction* action, int32_t index);
void SetAllSkillActorFlyingToStart(QdAction* action);
bool IsSkillActorReachedTarget(QdAction* action, int32_t index);
bool IsAllSkillActorReachedTarget(QdAction* action);

// The hand states, from the hand action's scripts.
void StartLoadingState(IActionActor* hand, QdAction* handAction);
void StartFlyingToTargetState(IActionActor* hand, QdAction* handAction);
void Finish(QdAction* handAction);
bool UpdateCurrentState(IActionActor* hand, QdAction* handAction, float time);
void UpdateNextState(IActionActor* hand, QdAction* handAction, float time);
bool UpdateLoadingPosition(IActionActor* hand, QdAction* handAction);
void FlyToTarget(IActionActor* hand, QdAction* handAction, float time);
void UpdateFlyingPosition(IActionActor* hand, QdAction* handAction, float time);
void AttachedPosition(IActionActor* hand, QdAction* handAction);
void FlyBackToStart(IActionActor* hand, QdAction* handAction, float time);
void UpdateFlyingBackPosition(IActionActor* hand, QdAction* handAction, float time);
void UpdateFlyingBackFinished(QdAction* handAction);

// The caster's side.
void LoadScriptParams(QdAction* action);
void LoadFlyAngle(QdAction* action);
void LoadHandClassNo(QdAction* action);
void LoadHandCount(QdAction* action);
void LoadHandGapAngle(QdAction* action);
void LoadHideHandCreationAnimation(QdAction* action);
void LoadHideWeapon(QdAction* action);
void ProcessTextKeyEvent(IActionActor* caster, QdAction* action);
void FireAllHand(IActionActor* caster, QdAction* action);
bool FireHand(IActionActor* caster, QdAction* action, int32_t index);
float GetHandVerticalRotationAngle(const QdAction* action);
float GetHandHorizontalRotationAngle(const QdAction* action, int32_t index);
NiPoint3 GetHandFlyDirection(IActionActor* caster, QdAction* action, int32_t index);
int32_t GetSkillRange(IActionActor* caster, QdAction* action);
int32_t GetProjectileCollisionRadius(QdAction* action);
void Fire(IActionActor* caster, QdAction* action);
Kt::GUID GetFirstTargetGuid(const QdActionTargetList* list);
bool CheckTargetExist(IActionActor* caster, QdAction* action);
void AddAllTargetGuidToGuidContainer(QdAction* action);
bool CheckTarget(IActionActor* caster, QdAction* action);
void UpdateWaitHandReachTarget(IActionActor* caster, QdAction* action);
bool UpdateWaitDrawAnimDone(IActionActor* caster, QdAction* action);
void HideWeapon(IActionActor* caster, QdAction* action, bool hide);
void FindTargetAtSkillActor(QdAction* action, QdActionTargetList* list, int32_t index);
void FindTargetOnCurrentTargetPos(QdAction* action, const NiPoint3& position, QdActionTargetList* list);
void FindTargetFromPrevToCurrent(QdAction* action, const NiPoint3& current, const NiPoint3& previous,
                                 QdActionTargetList* list);
void SetTargetsFromDeathSnatch(QdAction* followUp, QdAction* skillAction);

void RegisterGlobals(lua_State* L);

}  // namespace deathsnatch
