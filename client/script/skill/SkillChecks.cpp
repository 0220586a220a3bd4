/*
 * Answers whether one action may follow or cancel another, and handles hit counts, turning and the
 * repeats of animation slots. Rules and counters are read from the action's parameters, so the
 * parameters must be filled before a check is asked. For slots, GetAniSlotFlowFlags reports what
 * is still pending and RepeatAniSlot acts on those flags and moves the counter on. Checks given a
 * null actor or action mostly answer with a refusal or a neutral value.
 */
#include "client/script/skill/SkillChecks.h"

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillActors.h"
#include "client/script/skill/SkillDispatch.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

namespace skilllib {

namespace {

// Names lie under consecutive keys, so this also bounds how far past the first key a list without
// an end mark is read.
constexpr int32_t kMaxListNames = 100;

// The index of the first listed name equal to id, -1 when none; a name that
// reads "null" ends the list.
int32_t FindListed(const QdAction* action, int32_t firstKey, const std::string& id) {
  for (int32_t m = 0; m < kMaxListNames; ++m) {
    const std::string name = action->GetParam(firstKey + m);
    if (name == "null") return -1;
    if (name == id) return m;
  }
  return -1;
}

// Sets facing and moving direction together, so that a movement started afterwards goes the way
// the actor looks.
void TurnTo(IActionActor& actor, const NiPoint3& direction) {
  actor.ConcilDirection(direction, true);
  actor.SetMovingDir(direction);
}

bool TurnToward(IActionActor& actor, const IActionActor* target) {
  if (target == nullptr) return false;
  // Target minus own position points at the target; from (0,0,0) to (3,4,0) it becomes (0.6,0.8,0)
  // after scaling to length 1.
  NiPoint3 toward = target->GetPos() - actor.GetPos();
  toward.Unitize();
  TurnTo(actor, toward);
  return true;
}

}  // namespace

// Type 0 lets the new action follow anything, type 1 only the listed actions, type 2 anything
// except them. Types other than 0 need a current action, and an unknown type refuses.
bool CheckTransitAction(IActionActor* actor, QdAction* newAction, QdAction* currentAction) {
  if (actor == nullptr || newAction == nullptr) return false;
  const int32_t type = skillparam::GetInt(newAction, skillparam::TRANSIT_CHECK_TYPE);
  if (type == 0) return true;
  if (currentAction == nullptr) return false;
  const std::string current = currentAction->GetID();
  if (type == 1) return FindListed(newAction, skillparam::TRANSIT_CHECK_PREV_ACTION_NAME, current) >= 0;
  if (type != 2) return false;
  for (int32_t m = 0; m < kMaxListNames; ++m) {
    const std::string name = newAction->GetParam(skillparam::TRANSIT_CHECK_PREV_ACTION_NAME + m);
    if (name == "null") break;
    if (name == current) return false;
    // Listing a_jump under type 2 bars more than the jump action itself: the skill can't start
    // while the actor is off the floor, whatever action is running.
    if (name == "a_jump" && !actor->IsMeetFloor()) return false;
  }
  return true;
}

// Type 1 can always be cancelled, type 2 only by listed actions, type 3 by all but the listed
// ones, and type 4 only in its last slot. Any other type refuses.
bool CheckCancelAction(IActionActor* actor, QdAction* currentAction, QdAction* nextAction) {
  if (actor == nullptr || currentAction == nullptr || nextAction == nullptr) return false;
  // A combo cancel goes ahead of the cancel type, but only while the combo input is closed.
  if (skillparam::GetInt(currentAction, skillparam::COMBO_DIRECTION_CANCEL) > 0 &&
      skillparam::GetInt(currentAction, skillparam::COMBO_INPUT_OPEN) <= 0) {
    return true;
  }
  SkillServices& services = SkillServices::Get();
  auto hasEffect = [&](int32_t effect) { return services.hasEffect && services.hasEffect(actor, effect); };
  const int32_t type = skillparam::GetInt(currentAction, skillparam::CANCEL_TYPE);
  if (type == 1) return true;
  if (type == 2 || type == 3) {
    const int32_t m = FindListed(currentAction, skillparam::CANCEL_ACTION_NAME, nextAction->GetID());
    // An action missing from the list is refused by type 2 and accepted by type 3.
    if (m < 0) return type == 3;
    // Effect numbers run parallel to the names, so the same index m serves both lists. If effect
    // 50 stands beside a name, type 2 lets it cancel only while the actor has effect 50, and type
    // 3 only while it doesn't. With 0 the listing alone decides. An unset hook counts as not
    // having the effect.
    const int32_t effect = skillparam::GetInt(currentAction, skillparam::CANCEL_ACTION_EFFECT_NO + m);
    if (type == 2) return effect == 0 || hasEffect(effect);
    return effect != 0 && !hasEffect(effect);
  }
  if (type == 4) {
    const bool toggled = services.actionToggleState && services.actionToggleState(actor, currentAction->GetActionNo());
    // Slots count from 0, so of 3 slots the last is 2. A skill that is still toggled on can't be
    // cancelled even there.
    return !toggled && currentAction->GetSlotCount() == currentAction->GetCurrentSlot() + 1;
  }
  return false;
}

// Callers name the moment they stand for, and the timer starts only if the action asked for that
// kind. Time and tick must both be above 0. Timer number 0 is the one SkillFunc_OnTimer answers
// to.
bool StartAttackTimer(QdAction* action, int32_t kind) {
  if (action == nullptr || skillparam::GetInt(action, skillparam::ATTACK_TIMER_EVENT) != kind) return false;
  const float time = Float(action, "ATTACK_TIMER_TIME");
  const float tick = Float(action, "ATTACK_TIMER_TICK");
  if (time <= 0.0f || tick <= 0.0f) return false;
  action->StartTimer(time, tick, 0);
  return true;
}

int32_t IncreaseHitCount(QdAction* action) {
  const int32_t done = skillparam::GetInt(action, skillparam::HITS_DONE) + 1;
  skillparam::SetInt(action, skillparam::HITS_DONE, done);
  return done;
}

// A null action counts as reached, so callers stop hitting. A hit count of 0 is reached before the
// first hit.
bool IsHitCountReached(QdAction* action) {
  return action == nullptr ||
         skillparam::GetInt(action, skillparam::HITS_DONE) >= skillparam::GetInt(action, skillparam::HIT_COUNT);
}

void ApplyAniSpeedFactor(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr || action->GetCurrentSlot() != 0) return;
  const float speed = skillparam::GetFloat(action, skillparam::ANI_SPEED_FACTOR);
  // 0 stands for no factor and 1 changes nothing, so both leave the speed alone. A negative factor
  // becomes 0.0001, which all but freezes the animation without running it backwards.
  if (speed != 0.0f && speed != 1.0f) actor->SetAnimSpeed(speed > 0.0f ? speed : 0.0001f);
}

bool SetStartDirection(IActionActor* actor, QdAction* action, const char* paramName) {
  if (actor == nullptr || action == nullptr || paramName == nullptr) return false;
  const std::string how = Text(action, paramName);
  if (how == "CALLER") {
    const IActionActor* caller = actor->GetCallerActor();
    if (caller == nullptr) return false;
    TurnTo(*actor, caller->GetLookingDir());
  } else if (how == "TARGET") {
    // The list is built just to pick its first target and is cleared again, so the hit search
    // later starts empty. Finding no target leaves the facing as it is and still answers true.
    action->CreateActionTargetList(actor, action, true, true);
    const QdActionTargetInfo* first = action->GetTargetList().GetTargetInfo(0);
    if (first != nullptr) TurnToward(*actor, FindActorOf(first->kTarget));
    action->ClearTargetList();
  } else if (how == "SAVED_TARGET") {
    const int32_t n = skillparam::GetInt(action, skillparam::NEXT_SAVED_TARGET);
    // A negative index means that no saved target is left to turn to.
    if (n < 0) return false;
    const Kt::GUID guid = skillparam::GetGuid(action, skillparam::ListKey(skillparam::SAVED_TARGET_GUID, n));
    return TurnToward(*actor, FindActorOf(guid));
  } else if (actor->GetDirection() != action->GetDirection()) {
    TurnTo(*actor, actor->GetLookingDir());
  }
  return true;
}

// Bit 2 means the slot waits for the floor, bit 4 that repeats remain; both together give 6.
int32_t GetAniSlotFlowFlags(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return 0;
  int32_t flags = 0;
  if (skillparam::GetInt(action, skillparam::SLOT_WAITS_FOR_FLOOR) > 0 && !actor->IsMeetFloor()) flags = 2;
  const int32_t slot = static_cast<int32_t>(action->GetCurrentSlot());
  // With 2 repeats wanted, the bit is set at 0 and 1 done and clears at 2.
  if (skillparam::GetInt(action, skillparam::SlotRepeatKey(slot)) !=
      skillparam::GetInt(action, skillparam::SlotRepeatsDoneKey(slot))) {
    flags |= 4;
  }
  return flags;
}

// Counts the repeat before playing, so the next flag check sees it. The slot's own step runs again
// each time under kind 100 plus the slot, for example 102 for slot 2.
void RepeatAniSlot(int32_t flags, IActionActor* actor, QdAction* action) {
  if ((flags & 4) == 0 || actor == nullptr || action == nullptr) return;
  const int32_t slot = static_cast<int32_t>(action->GetCurrentSlot());
  const int32_t doneKey = skillparam::SlotRepeatsDoneKey(slot);
  skillparam::SetInt(action, doneKey, skillparam::GetInt(action, doneKey) + 1);
  actor->ResetAnimation();
  actor->PlayCurrentSlot(false);
  ProcessEtc(actor, action, 100 + slot);
}

bool IsComboDelay(IActionActor* actor) {
  if (actor == nullptr) return false;
  const QdAction* current = actor->GetAction();
  const std::string delay = actor->GetAnimationInfo("COMBO_DELAY", current != nullptr ? current->GetActionNo() : 0);
  return !delay.empty() && SafeAtoi(delay.c_str()) > 0;
}

bool SetHideWeapon(IActionActor* actor, QdAction* action, bool hide) {
  if (actor == nullptr || action == nullptr) return false;
  // The skill hides the weapon once and shows it once, whatever else hides it.
  const int32_t count = actor->GetPartsHideCount(kWeaponPart);
  if (hide && count == 0) actor->HideParts(kWeaponPart, true);
  if (!hide && count > 0) actor->HideParts(kWeaponPart, false);
  return true;
}

// 0 means there was no actor, action or slot data to ask; a slot without a speed entry plays at 1.
float GetAniSlotSpeed(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return 0.0f;
  const QdActionSlot* slots = actor->GetActionSlot();
  if (slots == nullptr) return 0.0f;
  std::string name;
  std::string speed;
  if (!action->GetActionName(name) || !slots->GetAnimationInfo(name, 0, "SPEED", speed)) return 1.0f;
  return xmlvalue::ToFloat(speed.c_str());
}

}  // namespace skilllib
