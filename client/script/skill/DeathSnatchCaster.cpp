// Death Snatch: the caster's side of a cast.
#include "client/script/ScriptCall.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/skill/DeathSnatch.h"
#include "client/script/skill/SkillActors.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillRotation.h"
#include "client/script/skill/SkillServices.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwFindTargetParam.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"

namespace deathsnatch {

namespace {

constexpr float kPi = 3.141592f;
// Each branch of Fire that places an effect uses this one slot.
constexpr int32_t kCasterEffectSlot = 7212;
constexpr int32_t kDefaultSkillRange = 100;
constexpr int32_t kDefaultCollisionRadius = 50;
// In degrees, between two neighbouring hands.
constexpr float kDefaultGapAngle = 30.0f;
const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
// Also stands for "no position yet": FindTargetFromPrevToCurrent makes no sweep from a previous
// point equal to this one.
const NiPoint3 kOrigin(0.0f, 0.0f, 0.0f);

// Degrees turn with this value of pi, as the skill's tuning was made with.
NiPoint3 Rotate(const NiPoint3& vector, const NiPoint3& axis, float degrees) {
  // The helper wants radians: 30 degrees become about 0.5236.
  return skilllib::RotateAboutRadians(vector, axis, degrees * kPi / 180.0f);
}

// The kind has to fit the fields the caller filled in: 2 goes with a radius around kPos, 3 with a
// direction, length and width starting at kPos.
void Search(QdAction* action, int32_t kind, const lwFindTargetParam& param, QdActionTargetList* list) {
  lwActionMethods::FindTargets(lwAction(action), kind, param, lwActionTargetList(list), lwActionTargetList(list));
}

// A nil caster or action sends nothing.
void SendTargets(IActionActor* caster, QdAction* action) {
  if (caster != nullptr && action != nullptr) action->BroadCastTargetListModify(caster->GetPilot(), true);
}

}  // namespace

void LoadFlyAngle(QdAction* action) { SetFloat(action, FLY_ANGLE, skilllib::Float(action, "FLY_ANGLE")); }

// A missing class number is reported but still stored as 0, so the cast goes on and AddSkillActor
// asks for a hand of class 0.
void LoadHandClassNo(QdAction* action) {
  const int32_t classNo = skilllib::Int(action, "HAND_CLASS_NO");
  if (classNo == 0 && SkillServices::Get().messageBox) {
    SkillServices::Get().messageBox("Death Snatch Script Error", "Hand Class No Is Missed.");
  }
  SetInt(action, HAND_CLASS_NO, classNo);
}

void LoadHandCount(QdAction* action) {
  int32_t count = skilllib::Int(action, "HAND_COUNT");
  if (count == 0) count = 1;
  // A negative count is kept: it makes no hand.
  if (count > kMaxHands) {
    client::OutputDebug("Death Snatch: HAND_COUNT %d cut to %d\n", count, kMaxHands);
    count = kMaxHands;
  }
  SetInt(action, HAND_COUNT, count);
}

// Zero counts as "not given" and becomes 30 degrees, so this parameter cannot ask for hands that
// all fly the same way; a very small gap can.
void LoadHandGapAngle(QdAction* action) {
  const float gap = skilllib::Float(action, "HAND_GAP_ANGLE");
  SetFloat(action, HAND_GAP_ANGLE, gap == 0.0f ? kDefaultGapAngle : gap);
}

void LoadHideHandCreationAnimation(QdAction* action) {
  SetFlag(action, HIDE_HAND_CREATION, skilllib::IsTrue(action, "HIDE_HAND_CREATION_ANIMATION"));
}

void LoadHideWeapon(QdAction* action) { SetFlag(action, HIDE_WEAPON_ENABLE, skilllib::IsTrue(action, "HIDE_WEAPON")); }

// Each loader writes a parameter of its own, so their order is free. All of them have to run
// before CreateAllSkillActor and InitAllSkillActorAction, which read the results.
void LoadScriptParams(QdAction* action) {
  LoadFlyAngle(action);
  LoadHandClassNo(action);
  LoadHandCount(action);
  LoadHandGapAngle(action);
  LoadHideHandCreationAnimation(action);
  LoadHideWeapon(action);
}

// Several text key events lead here. The first one fires the hands and moves the cast to state 1,
// so later ones in the same cast do nothing.
void ProcessTextKeyEvent(IActionActor* caster, QdAction* action) {
  if (GetInt(action, CAST_STATE) == 0) FireAllHand(caster, action);
}

// Goes by the number of listed hands, not by HAND_COUNT. The cast moves to state 1 even if a hand
// could not be fired, so one failed hand does not make the next text key event fire them all
// again.
void FireAllHand(IActionActor* caster, QdAction* action) {
  const int32_t count = GetInt(action, SKILL_ACTOR_COUNT);
  for (int32_t i = 0; i < count && i < kMaxHands; ++i) FireHand(caster, action, i);
  SetInt(action, CAST_STATE, 1);
  if (caster != nullptr) caster->PlayNext();
}

// A hand that is no longer in the world counts as done and gives true; only a hand that is there
// without an action gives false.
bool FireHand(IActionActor* caster, QdAction* action, int32_t index) {
  IActionActor* hand = GetSkillActor(action, index);
  if (hand == nullptr) return true;
  QdAction* handAction = hand->GetAction();
  if (handAction == nullptr) return false;
  // This only asks for the flight. The hand starts when UpdateNextState runs on its action, so the
  // direction and range written below are in place by then.
  StartFlyingToTargetState(hand, handAction);
  handAction->SetParamAsPoint(FLY_DIRECTION, GetHandFlyDirection(caster, action, index));
  SetInt(handAction, SKILL_RANGE, GetSkillRange(caster, action));
  return true;
}

float GetHandVerticalRotationAngle(const QdAction* action) { return GetFloat(action, FLY_ANGLE); }

// Spreads the hands evenly around the looking direction. With 3 hands and a gap of 30 the angles
// are 30, 0 and -30; with 4 hands they are 45, 15, -15 and -45. The centre comes from HAND_COUNT,
// so changing that value after the hands were created turns the whole fan.
float GetHandHorizontalRotationAngle(const QdAction* action, int32_t index) {
  const float gap = GetFloat(action, HAND_GAP_ANGLE);
  return static_cast<float>(GetInt(action, HAND_COUNT) - 1) * gap * 0.5f - static_cast<float>(index) * gap;
}

// Tilts the look about the sideways axis first and then turns it about the vertical. In this order
// each hand keeps the same slope; the other way round the outer hands would tilt differently.
// Without a caster the direction is zero and the hand does not leave its start.
NiPoint3 GetHandFlyDirection(IActionActor* caster, QdAction* action, int32_t index) {
  if (caster == nullptr) return kOrigin;
  const NiPoint3 look = caster->GetLookingDir();
  const NiPoint3 tilted = Rotate(look, look.Cross(kUp), GetHandVerticalRotationAngle(action));
  return Rotate(tilted, kUp, GetHandHorizontalRotationAngle(action, index));
}

int32_t GetSkillRange(IActionActor* caster, QdAction* action) {
  const int32_t range = lwActionMethods::GetSkillRange(lwAction(action), 0, lwActor(caster), false);
  return range == 0 ? kDefaultSkillRange : range;
}

int32_t GetProjectileCollisionRadius(QdAction* action) {
  const int32_t radius = lwActionMethods::GetAbil(lwAction(action), 546);
  return radius == 0 ? kDefaultCollisionRadius : radius;
}

// Moves the action on to its next slot, plays it if that slot could be set, and then shows the
// caster's effect. The effect does not depend on the slot change.
void Fire(IActionActor* caster, QdAction* action) {
  if (action != nullptr && action->SetSlot(action->GetCurrentSlot() + 1) && caster != nullptr) {
    caster->PlayCurrentSlot(false);
  }
  if (caster == nullptr) return;
  const std::string effect = skilllib::Text(action, "FIRE_CASTER_EFFECT_ID");
  const std::string node = skilllib::Text(action, "FIRE_CASTER_EFFECT_TARGET_NODE");
  const std::string worldNode = skilllib::Text(action, "FIRE_CASTER_EFFECT_TARGET_NODE_TO_WORLD_POS");
  const std::string rotatedNode = skilllib::Text(action, "FIRE_CASTER_EFFECT_TARGET_NODE_TO_WORLD_POS_WITH_ROTATE");
  // An effect needs its own name and at least one place. If several places are given, the first
  // one set wins, in the order they are read above.
  if (effect.empty() || (node.empty() && worldNode.empty() && rotatedNode.empty())) return;
  if (node == "__FRONT_ACTOR") {
    // For a caster at (100, 0, 50) looking along x, the effect appears at (130, 0, 22).
    NiPoint3 front = caster->GetLookingDir() * 30.0f + caster->GetPos();
    front.z -= 28.0f;
    caster->AttachParticleToPoint(kCasterEffectSlot, front, effect);
  } else if (!node.empty()) {
    caster->AttachParticle(kCasterEffectSlot, node, effect);
  } else if (!worldNode.empty()) {
    caster->AttachParticleToPoint(kCasterEffectSlot, caster->GetNodeWorldPos(worldNode), effect);
  } else if (SkillServices::Get().placeEffect) {
    SkillServices::Get().placeEffect(caster, 2, kCasterEffectSlot, rotatedNode, caster->GetNodeWorldPos(rotatedNode),
                                     effect, 0.0f);
  }
}

// A nil list and an empty list both give an empty GUID, so the caller need not check the size
// first.
Kt::GUID GetFirstTargetGuid(const QdActionTargetList* list) {
  const QdActionTargetInfo* first = list != nullptr ? list->GetTargetInfo(0) : nullptr;
  return first != nullptr ? first->kTarget : Kt::GUID();
}

// Not a plain query: it rebuilds the action's target list on each call, and the callers use that
// new list afterwards.
bool CheckTargetExist(IActionActor* caster, QdAction* action) {
  if (caster == nullptr || action == nullptr) return false;
  action->CreateActionTargetList(caster, action, false, false);
  return action->GetTargetList().size() > 0;
}

void AddAllTargetGuidToGuidContainer(QdAction* action) {
  if (action == nullptr) return;
  // Without this, targets of an earlier check would stay in the container and be handed on by
  // SetTargetsFromDeathSnatch.
  action->ClearGUIDContainer();
  for (const QdActionTargetInfo& entry : action->GetTargetList().GetTargets()) action->AddNewGUID(entry.kTarget);
}

bool CheckTarget(IActionActor* caster, QdAction* action) {
  // IsMyActor is tested before CheckTargetExist, so for other players' casters the target list is
  // not rebuilt here.
  if (caster == nullptr || action == nullptr || !caster->IsMyActor() || !CheckTargetExist(caster, action)) return false;
  AddAllTargetGuidToGuidContainer(action);
  SendTargets(caster, action);
  SetInt(action, CAST_STATE, 2);
  return true;
}

// Targets are looked for on every call, even while hands are still flying, so a hit ends the wait
// early. CheckTarget has then already set the state and sent the list. Without a hit the wait ends
// when no hand is in flight, and only the player's own caster reports that result.
void UpdateWaitHandReachTarget(IActionActor* caster, QdAction* action) {
  const bool found = CheckTarget(caster, action);
  if (!IsAllSkillActorReachedTarget(action) || found) return;
  SetInt(action, CAST_STATE, 2);
  if (caster == nullptr || !caster->IsMyActor()) return;
  SkillServices& services = SkillServices::Get();
  if (services.singleMode && services.singleMode()) {
    // Called by name: nothing of the pack runs as code here.
    CallScript("Skill_DeathSnatch_OnTargetListModified", lwActor(caster), lwAction(action), false);
  } else {
    SendTargets(caster, action);
  }
}

// True means keep waiting, which is also the answer without a caster. False comes once, when the
// animation is done and the state has moved to 4.
bool UpdateWaitDrawAnimDone(IActionActor* caster, QdAction* action) {
  if (caster == nullptr || !caster->IsAnimationDone()) return true;
  SetInt(action, CAST_STATE, 4);
  return false;
}

// WEAPON_HIDDEN remembers the last change, so repeated calls do not touch the model again.
// HIDE_WEAPON_ENABLE must stay set until the weapon is shown again, because with it off the call
// to show returns early too.
void HideWeapon(IActionActor* caster, QdAction* action, bool hide) {
  if (!GetFlag(action, HIDE_WEAPON_ENABLE) || hide == GetFlag(action, WEAPON_HIDDEN)) return;
  if (caster != nullptr) caster->HideParts(skilllib::kWeaponPart, hide);
  SetFlag(action, WEAPON_HIDDEN, hide);
}

void FindTargetOnCurrentTargetPos(QdAction* action, const NiPoint3& position, QdActionTargetList* list) {
  if (action == nullptr || list == nullptr) return;
  lwFindTargetParam param;
  param.kPos = position;
  param.fRadius = static_cast<float>(GetProjectileCollisionRadius(action));
  param.bNoDuplication = true;
  param.iValue = 4;
  Search(action, 2, param, list);
}

void FindTargetFromPrevToCurrent(QdAction* action, const NiPoint3& current, const NiPoint3& previous,
                                 QdActionTargetList* list) {
  if (action == nullptr || list == nullptr || previous == kOrigin) return;
  NiPoint3 direction = current - previous;
  // Measured before Unitize, which cuts the vector to length 1. From (100, 0, 0) to (400, 0, 0)
  // the sweep is 300 long along (1, 0, 0).
  const float length = direction.Length();
  direction.Unitize();
  lwFindTargetParam param;
  param.kPos = previous;
  param.kDir = direction;
  param.fLength = length;
  param.fWidth = static_cast<float>(GetProjectileCollisionRadius(action));
  param.bNoDuplication = true;
  param.iValue = 4;
  Search(action, 3, param, list);
}

void FindTargetAtSkillActor(QdAction* action, QdActionTargetList* list, int32_t index) {
  IActionActor* hand = GetSkillActor(action, index);
  if (hand == nullptr) return;
  const NiPoint3 current = hand->GetPos();
  // The sweep starts where the hand's own flight last was: its action keeps
  // that point, the skill action never gets it.
  const QdAction* handAction = hand->GetAction();
  const NiPoint3 previous = handAction != nullptr ? handAction->GetParamAsPoint(PREV_ACTOR_POS) : kOrigin;
  // Both searches are needed, as a hand covers its whole range in a tenth of a second. With a
  // range of 600 and 60 updates a second it jumps 100 units at a time, twice the default radius,
  // and the sweep catches what lies between.
  FindTargetOnCurrentTargetPos(action, current, list);
  FindTargetFromPrevToCurrent(action, current, previous, list);
}

// Hands the targets the skill action collected to the action that follows, leaving out those no
// longer in the world. The two must be different actions, since the clearing below would otherwise
// empty the source. Without a world it returns before the clearing, so the old targets stay.
void SetTargetsFromDeathSnatch(QdAction* followUp, QdAction* skillAction) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (world == nullptr || followUp == nullptr || skillAction == nullptr) return;
  followUp->ClearGUIDContainer();
  const int32_t total = skillAction->GetTotalGUIDInContainer();
  for (int32_t i = 0; i < total; ++i) {
    Kt::GUID guid;
    if (skillAction->GetGUIDInContainer(i, guid) && world->FindActor(guid) != nullptr) followUp->AddNewGUID(guid);
  }
}

}  // namespace deathsnatch
