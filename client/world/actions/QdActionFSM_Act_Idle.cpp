/*
 * Keeps a standing actor in its idle action and sends it elsewhere when its situation changes.
 * Enter first handles the cases in which the actor should not stand here, and only then resets the
 * loop counters. Update repeats the floor, direction and special idle checks each frame and
 * advances the loop cycle whenever an animation finishes. What must last between frames is kept in
 * the action's numbered parameters, not in the class. OnLeave passes a fall on to the following
 * jump and removes the idle particle.
 */
#include "client/world/actions/QdActionFSM_Act_Idle.h"

#include "base/util/Random.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"

namespace {

constexpr int32_t kIdleParticleSlot = 20110620;
constexpr uint32_t kIdlePlayer = 0x1;
constexpr uint32_t kIdleMonster = 0x2;
constexpr uint32_t kIdlePet = 0x8;
constexpr uint32_t kIdleObjectUnit = 0x200;
constexpr uint32_t kIdleSubPlayer = 0x1000;

// Parameters of the idle action.
enum EIdleParam : int32_t {
  IDLE_KIND_VALUE = 2,
  IDLE_FALL = 3,
  IDLE_LOOPS = 4,
  IDLE_LOOPS_PLAYED = 5,
  IDLE_PHASE = 6,
  IDLE_BATTLE_START = 13,
  IDLE_SPECIFIC = 100,
  IDLE_JUMP_TRAP = 119,
};

// Yields 4 to 7 plain loops.
int32_t RandomIdleLoops() { return Kt::RandomBelow(4) + 4; }

// Stricter than its name: the actor must also be the local one and have a direction held, so true
// means it should be running instead of standing.
bool IsOnGroundPlayerSide(const IActionActor& actor) {
  return actor.IsCheckMeetFloor() && actor.IsMeetFloor() && actor.IsMyActor() &&
         (actor.IsUnitType(kIdlePlayer) || actor.IsUnitType(kIdlePet)) && actor.GetDirection() != 0;
}

std::string IdleParticleNode(const IActionActor& actor) {
  const std::string node = actor.GetParam("IDLE_EFFECT_NODE");
  return node.empty() ? std::string("char_root") : node;
}

}  // namespace

bool QdActionFSM_Act_Idle::OnEnter(IActionActor* actor, QdAction* action) { return Enter(actor, action, false); }

bool QdActionFSM_Act_Idle::OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float) {
  return Update(actor, action, accumTime, false);
}

bool QdActionFSM_Act_Idle::Enter(IActionActor* actor, QdAction* action, bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  if (actor->IsRidingPet()) {
    action->SetSlot(3);
    actor->PlayCurrentSlot(true);
    actor->ReserveTransitAction("a_rp_idle", action->GetDirection());
    return true;
  }
  // From here to the run check, returning false refuses the idle in favour of the action just
  // reserved.
  if (actor->IsStun()) {
    actor->ReserveTransitAction("a_stun", 0);
    return false;
  }
  const int32_t specificIdle = actor->GetSpecificIdle();
  if (specificIdle != 0) {
    // Remembered so that Update can go back to a_idle once the special idle value drops to 0.
    action->SetParamInt(IDLE_SPECIFIC, 1);
    if (specificIdle == 1) {
      actor->ResetAnimation();
      actor->ReserveTransitAction("a_SpecificIdle", 0);
      return false;
    }
    // A value other than 0 and 1 is an action number. If this action already has that number,
    // entering continues, which keeps it from reserving itself again.
    if (action->GetActionNo() != specificIdle) {
      actor->ReserveTransitActionByActionNo(specificIdle, actor->GetDirection());
      return false;
    }
  }
  if (actor->IsUnitType(kIdleSubPlayer)) {
    actor->ReserveTransitAction("a_twin_sub_trace_ground", 0);
    return false;
  }
  if (IsOnGroundPlayerSide(*actor)) {
    actor->ReserveTransitAction("a_run", actor->GetDirection());
    return false;
  }
  if (action->GetID() == "a_battle_idle" && actor->IsUnitType(kIdlePlayer)) action->SetSlot(1);
  actor->Stop();
  const bool battleIdle = actor->GetAbil(4007) < 3 || actor->GetParam("USE_BATTLE_IDLE") == "TRUE";
  if (battleIdle && actor->IsUnitType(kIdleMonster) && actor->HasTarget()) action->SetSlot(2);
  if (actor->IsUnitType(kIdlePlayer)) {
    action->SetParamFloat(IDLE_KIND_VALUE, 15.0f);
  } else if (actor->IsUnitType(kIdleMonster)) {
    action->SetParamFloat(IDLE_KIND_VALUE, 4.0f);
  } else if (actor->IsUnitType(kIdlePet)) {
    action->SetParamFloat(IDLE_KIND_VALUE, 8.0f);
  }
  action->SetParamInt(IDLE_LOOPS, RandomIdleLoops());
  action->SetParamInt(IDLE_LOOPS_PLAYED, 0);
  action->SetParamInt(IDLE_PHASE, 0);
  // -1 means not started; the first Update that gets this far replaces it with its own time.
  action->SetParamFloat(IDLE_BATTLE_START, -1.0f);
  const std::string particle = actor->GetParam("IDLE_EFFECT_NAME");
  if (!particle.empty()) actor->AttachParticle(kIdleParticleSlot, IdleParticleNode(*actor), particle);
  if (bear) nativestate::SkillHelpFunc_ApplyBanUserInput(actor, action);
  return true;
}

bool QdActionFSM_Act_Idle::Update(IActionActor* actor, QdAction* action, float accumTime, bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  if (actor->IsCheckMeetFloor() && !actor->IsMeetFloor() && actor->IsMyActor()) {
    // A fall starts the jump in slot 2, its falling part, so no upward force is applied.
    if (QdAction* jump = actor->ReserveTransitAction("a_jump", 0)) {
      jump->SetSlot(2);
      jump->SetDoNotBroadCast(true);
    }
    return false;
  }
  if (action->GetParamFloat(IDLE_BATTLE_START) == -1.0f) action->SetParamFloat(IDLE_BATTLE_START, accumTime);
  if (!bear && !actor->IsMyActor() && actor->GetDirection() != 0) {
    actor->ReserveTransitAction("a_run", actor->GetDirection());
    return true;
  }
  if (IsOnGroundPlayerSide(*actor)) {
    actor->ReserveTransitAction("a_run", actor->GetDirection());
    return true;
  }
  nativestate::Act_Idle_DoAutoFire(actor);
  // A local actor in the air has already returned above, so this serves the other actors. The mark
  // set here makes OnLeave put the jump into slot 2.
  if (actor->IsCheckMeetFloor() && !actor->IsMeetFloor() && actor->GetAbil(3053) != 1 &&
      !actor->IsUnitType(kIdleObjectUnit)) {
    if (action->GetParam(IDLE_JUMP_TRAP) == "jump_trap" || actor->GetVelocity().z < 0.0f) {
      action->SetNextActionName("a_jump");
      action->SetParam(IDLE_FALL, "fall_down");
      return false;
    }
  }
  if (actor->IsAnimationDone()) {
    actor->ResetAnimation();
    const int32_t phase = action->GetParamInt(IDLE_PHASE);
    if (phase == 0) {
      // With 4 loops chosen, the first three finished animations give counts 1, 2 and 3 and replay
      // the plain loop; the fourth gives 4 and starts the variant. When the variant ends, phase 1
      // draws a new number and begins again.
      const int32_t count = action->GetParamInt(IDLE_LOOPS_PLAYED) + 1;
      if (count >= action->GetParamInt(IDLE_LOOPS)) {
        action->SetParamInt(IDLE_PHASE, 1);
        actor->PlayCurrentSlot(false);
      } else {
        action->SetParamInt(IDLE_LOOPS_PLAYED, count);
        actor->PlayCurrentSlot(true);
      }
    } else if (phase == 1) {
      action->SetParamInt(IDLE_PHASE, 0);
      action->SetParamInt(IDLE_LOOPS, RandomIdleLoops());
      action->SetParamInt(IDLE_LOOPS_PLAYED, 0);
      actor->PlayCurrentSlot(true);
    }
    return true;
  }
  const float battleStart = action->GetParamFloat(IDLE_BATTLE_START);
  if (action->GetCurrentSlot() == 1) {
    // Battle idle is temporary: started at 10.0, it gives way to a_idle at the first check after
    // 13.0.
    if (accumTime - battleStart > 3.0f) {
      action->SetNextActionName("a_idle");
      return false;
    }
  } else {
    const IActionPilot* pilot = actor->GetPilot();
    if ((pilot == nullptr || pilot->GetAbil(3040) != 101) && accumTime - battleStart > 3.0f) {
      action->SetParamFloat(IDLE_BATTLE_START, accumTime);
    }
  }
  const int32_t specificIdle = actor->GetSpecificIdle();
  if (specificIdle == 0) {
    if (action->GetParamInt(IDLE_SPECIFIC) < 1) return true;
    actor->ReserveTransitAction("a_idle", actor->GetDirection());
    return false;
  }
  if (specificIdle == 1) {
    actor->ResetAnimation();
    actor->ReserveTransitAction("a_SpecificIdle", 0);
    return false;
  }
  // Already playing the requested special idle, so it stays; any other number is reserved by the
  // lines below.
  if (specificIdle == action->GetActionNo()) return true;
  actor->ReserveTransitActionByActionNo(specificIdle, actor->GetDirection());
  return false;
}

bool QdActionFSM_Act_Idle::OnLeave(IActionActor* actor, QdAction* next, bool) {
  if (!HasBoth(actor, next, __LINE__)) return true;
  const QdAction* current = actor->GetAction();
  if (CheckNil(current == nullptr, __LINE__)) return true;
  // The actor still holds the idle action here, so the mark left by Update can be read from it.
  if (next->GetID() == "a_jump" && current->GetParam(IDLE_FALL) == "fall_down") {
    next->SetSlot(2);
    next->SetDoNotBroadCast(true);
  }
  if (!actor->GetParam("IDLE_EFFECT_NAME").empty()) actor->DetachFrom(kIdleParticleSlot, true);
  return true;
}
