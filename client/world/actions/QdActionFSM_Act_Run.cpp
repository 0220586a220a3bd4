/*
 * Moves an actor at running speed, either freely in its current direction or straight to a target
 * point. Enter chooses between the two by the target parameter and stores direction and start in
 * the action, since the state itself holds no data. OnUpdate then works out speed and animation
 * rate and moves the actor until it returns false, sometimes after naming a jump or ladder as the
 * next action. Leave reads what OnUpdate noted about a fall and picks the jump's starting slot
 * from it.
 */
#include "client/world/actions/QdActionFSM_Act_Run.h"

#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"

namespace {

// Parameters of the run action.
enum ERunParam : int32_t {
  // Numbers repeat between kinds of value: index 1 is a point for the direction but an int for the
  // combo reset, and index 2 is a point for the start but a string for the fall. Each must be read
  // with the accessor it was written with.
  RUN_TARGET = 0,
  RUN_DIRECTION = 1,
  RUN_START = 2,
  RUN_ENTER_POSITION = 7,
  RUN_COMBO_RESET = 1,
  RUN_FALL = 2,
  RUN_SYNC = 3,
  RUN_FORCED_SPEED = 4,
  RUN_BACKWARD = 5,
  RUN_SERVER_TIME = 8,
};

constexpr float kSingleModeRunSpeed = 120.0f;
constexpr float kRunArrivalDistance = 5.0f;

bool IsRunFastGround() {
  const IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  return world != nullptr && (world->GetAttr() & 0x10) != 0;
}

// With prefix set, any id beginning with the name matches, so suffixed variants of an action count
// as that action; otherwise the id must be equal.
bool NamedLike(const std::string& id, const char* name, bool prefix) {
  return prefix ? nativestate::StartsWith(id, name) : id == name;
}

}  // namespace

// An actor without a current action may start at once. A run does not restart over "a_run" unless
// the actor is following.
bool QdActionFSM_Act_Run::CheckCanEnter(IActionActor* actor, QdAction* action, bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  const QdAction* current = actor->GetAction();
  if (current == nullptr) return true;
  if (current->GetID() == "a_run" && !actor->IsNowFollowing()) {
    client::OutputDebug("Current Action is \"a_run\" . transit failed!\n");
    return false;
  }
  // A positive ability 4232 is the number of an action that takes the run's place: it is reserved
  // in the current direction and the run itself is refused.
  if (!bear && actor->GetAbil(4232) > 0) {
    actor->ReserveTransitActionByActionNo(actor->GetAbil(4232), actor->GetDirection());
    return false;
  }
  return true;
}

bool QdActionFSM_Act_Run::Enter(IActionActor* actor, QdAction* action, bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  if (!bear) {
    std::string firstAnimation;
    action->GetActionName(firstAnimation, 0);
    // A unit of type 0x2 whose first animation has length zero plays slot 1 instead.
    if (actor->IsUnitType(0x2) && actor->GetAnimationLength(firstAnimation) == 0.0f) {
      action->SetSlot(1);
      actor->PlayCurrentSlot(true);
    }
    nativestate::RefreshDirectionKeys(actor);
    // On a pet the riding walk is reserved and the entry ends here, so none of the run's
    // parameters below are set.
    if (actor->IsRidingPet()) {
      actor->ReserveTransitAction("a_rp_walk", action->GetDirection());
      return true;
    }
  }
  if (const QdAction* current = actor->GetAction()) {
    const std::string& id = current->GetID();
    // A jump gives way to a run only in slot 3 with the floor reached. In slot 2, or in slot 3
    // still above the floor, the run is refused and marked as not to be broadcast.
    if (NamedLike(id, "a_jump", bear) && (current->GetCurrentSlot() != 3 || !actor->IsMeetFloor())) {
      action->SetDoNotBroadCast(true);
      return false;
    }
    if (NamedLike(id, "a_run", bear)) return false;
  }
  actor->UseSkipUpdateWhenNotVisible(false);
  // Cleared at each entry, so that OnUpdate resets the combo count once per run.
  action->SetParamInt(RUN_COMBO_RESET, 0);
  const NiPoint3 target = action->GetParamAsPoint(RUN_TARGET);
  const NiPoint3 position = actor->GetPos();
  // A zero point means that no target was given. Otherwise the direction is fixed here once, and
  // RUN_SYNC makes OnUpdate follow it instead of the direction keys.
  if (target != NiPoint3::ZERO) {
    const NiPoint3 direction = nativestate::UnitOf(target - position);
    action->SetParamInt(RUN_SYNC, 1);
    action->SetParamAsPoint(RUN_DIRECTION, direction);
    action->SetParamAsPoint(RUN_START, position);
    actor->SetMovingDir(direction);
    actor->LookAt(target, true, true, false);
    actor->ConcilDirection(direction, true);
  } else if (actor->IsMyActor() && actor->GetDirection() != 0) {
    // The key's direction is the run's from its start: the turn and the
    // request that follow the entry tell it, not the last run's.
    actor->TakeMovingDirection(actor->GetDirection());
  }
  // OnCleanUp switches backward moving off again.
  if (action->GetParamInt(RUN_BACKWARD) == 1) actor->BackMoving(true);
  action->SetParamAsPoint(RUN_ENTER_POSITION, position);
  action->SetParamFloat(RUN_SERVER_TIME, static_cast<float>(nativestate::ServerTime()));
  if (bear) nativestate::SkillHelpFunc_ApplyBanUserInput(actor, action);
  return true;
}

// Returning false ends the run; where a particular action must follow, its name is set on the
// action first.
bool QdActionFSM_Act_Run::OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  float speed = ActionSeams::SingleMode() ? kSingleModeRunSpeed : static_cast<float>(actor->GetAbil(7083));
  // A forced speed replaces the normal or single mode speed, but the fast ground bonus is still
  // added to it below.
  if (action->GetParamInt(RUN_FORCED_SPEED) != 0) speed = static_cast<float>(action->GetParamInt(RUN_FORCED_SPEED));
  float base = static_cast<float>(actor->GetAbil(7081));
  // The base falls back to the speed before the ground bonus. With speed 150, base 100 and bonus
  // 30 the animation plays at 180 / 100 = 1.8; with base 0 it plays at 180 / 150 = 1.2.
  if (base == 0.0f) base = speed;
  if (IsRunFastGround()) speed += static_cast<float>(actor->GetAbil(7543));
  const float ratio = base > 0.0f ? speed / base : 0.0f;
  if (actor->GetAnimationInfo("USE_AUTO_ANI_SPEED", 0) != "FALSE") actor->SetAnimSpeed(ratio);
  nativestate::Act_Idle_DoAutoFire(actor);
  // The combo count survives the first 0.1 of a run, so a very short run does not lose it.
  if (actor->IsMyActor() && action->GetParamInt(RUN_COMBO_RESET) == 0 &&
      accumTime - action->GetActionEnterTime() > 0.1f) {
    actor->SetComboCount(0);
    action->SetParamInt(RUN_COMBO_RESET, 1);
  }
  if (action->GetParamInt(RUN_SYNC) == 1) {
    const NiPoint3 target = action->GetParamAsPoint(RUN_TARGET);
    const NiPoint3 position = actor->GetPos();
    const NiPoint3 toPosition = nativestate::UnitOf(position - target);
    const NiPoint3 toStart = nativestate::UnitOf(action->GetParamAsPoint(RUN_START) - target);
    // The dot product turns negative once the actor has passed the target, which catches a long
    // frame that jumps over the arrival distance. Running from 0 to 100: at 60 it is 1 with 40
    // left, so the run goes on; at 98 only 2 is left, and at 108 it is -1, so both end the run.
    if (toPosition.Dot(toStart) >= 0.0f && (position - target).Length() >= kRunArrivalDistance) {
      actor->SetMovingDelta(action->GetParamAsPoint(RUN_DIRECTION) * speed);
      return true;
    }
    // Arrival puts the actor exactly on the target, removing the remaining distance or the
    // overshoot.
    actor->SetTranslate(target, false);
    return false;
  }
  if (actor->GetDirection() == 0 && !actor->GetWalkingToTarget()) return false;
  if (speed == 0.0f) return false;
  actor->Walk(actor->GetDirection(), speed, 0.0f, false);
  if (!actor->IsMeetFloor()) {
    const float rising = actor->GetVelocity().z;
    // Vertical speeds from -2 to 2 do not count as a fall, so briefly losing the floor does not
    // break the run. At -3 the run ends as "fall_down", at 3 as "fall_up".
    if (rising < -2.0f || rising > 2.0f) {
      action->SetNextActionName("a_jump");
      action->SetParam(RUN_FALL, rising < -2.0f ? "fall_down" : "fall_up");
      return false;
    }
  }
  // The climb is tried last, because ClimbUpLadder is called only for the player's own actor while
  // direction 4 is held.
  if (actor->ContainsDirection(4) && actor->IsMyActor() && actor->ClimbUpLadder()) {
    action->SetNextActionName("a_ladder_idle");
    return false;
  }
  return true;
}

bool QdActionFSM_Act_Run::OnCleanUp(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__)) return true;
  actor->BackMoving(false);
  return true;
}

// The actor's current action is still the run here, so its parameters can be read while the next
// action is being prepared.
bool QdActionFSM_Act_Run::Leave(IActionActor* actor, QdAction* next, bool bear) {
  if (!HasBoth(actor, next, __LINE__)) return true;
  const QdAction* run = actor->GetAction();
  if (CheckNil(run == nullptr, __LINE__)) return true;
  const std::string& id = next->GetID();
  if (NamedLike(id, "a_jump", bear)) {
    const std::string fall = run->GetParam(RUN_FALL);
    // A fall noted by OnUpdate starts the jump in slot 2 when going down or slot 1 when going up,
    // without a broadcast. With "null", no fall was noted and the floor decides: slot 1 on it,
    // slot 2 off it.
    if (fall == "fall_down") {
      next->SetSlot(2);
      next->SetDoNotBroadCast(true);
    } else if (fall == "fall_up") {
      next->SetSlot(1);
      next->SetDoNotBroadCast(true);
    } else if (fall == "null") {
      next->SetSlot(actor->IsMeetFloor() ? 1 : 2);
    }
  } else if (nativestate::IsOneOf(id, {"a_ladder_idle", "a_ladder_down", "a_ladder_up"})) {
    actor->HideParts(6, true);
    // Leaves a mark on the actor that its parts were hidden for the ladder.
    actor->SetParam("LADDER_WEAPON_HIDE", "TRUE");
  } else if (NamedLike(id, "a_idle", bear)) {
    // Going idle returns before the line that turns update skipping back on, so the setting made
    // by Enter stays in force.
    return true;
  }
  actor->UseSkipUpdateWhenNotVisible(true);
  return true;
}

bool QdActionFSM_Act_Run::OnEvent(IActionActor* actor, std::string keyText, int32_t) {
  if (CheckNil(actor == nullptr, __LINE__)) return false;
  nativestate::AttachRunPuff(actor, keyText);
  return true;
}
