/*
 * Launches a jump that keeps travelling in the direction captured on enter, then hands over to
 * running or idling after landing. OnEnter stores the direction in a parameter of the action, and
 * OnUpdate walks with it each frame until slot 2. OnUpdate writes "end" into a second parameter
 * when the jump is over, and OnLeave reads it to decide what may follow. OnCleanUp reverses the
 * body trail and visibility setting made on enter.
 */
#include "client/world/actions/QdActionFSM_Act_Dash_Jump.h"

#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionFSM_Act_Dash.h"
#include "client/world/actions/SkillFuncSeams.h"

namespace {

constexpr int32_t kDashJumpDirection = 911;
constexpr int32_t kDashJumpState = 4808;

// Judges by animation name; a sub-player without an action or without a name counts as not blown
// up.
bool IsSubPlayerBlownUp(const IActionActor& subPlayer) {
  const QdAction* current = subPlayer.GetAction();
  std::string animation;
  if (current == nullptr || !current->GetActionName(animation)) return false;
  return nativestate::IsOneOf(animation, {"BlowUp_Down", "BlowUp_Loop", "BlowUp_Start"});
}

}  // namespace

bool QdActionFSM_Act_Dash_Jump::OnEnter(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  if (!actor->IsMyActor()) action->SetSlot(0);
  actor->StartJump(nativestate::CallScriptFloat("GetJumpForce"));
  actor->StartBodyTrail(QdActionFSM_Act_Dash::TRAIL_TEXTURE, 500, 0);
  actor->UseSkipUpdateWhenNotVisible(false);
  if (actor->IsMyActor() && ActionSeams::Get().comboNewActionEnter) {
    ActionSeams::Get().comboNewActionEnter(action->GetID(), false);
  }
  const QdAction* current = actor->GetAction();
  if (current == nullptr) return true;
  uint8_t direction = current->GetDirection();
  // This unit type follows its caller's direction, and keeps the one of its own current action if
  // the caller or the caller's action is missing.
  if (actor->IsUnitType(0x1000)) {
    const IActionActor* caller = actor->GetCallerActor();
    if (caller != nullptr && caller->GetAction() != nullptr) direction = caller->GetAction()->GetDirection();
  }
  action->SetParamInt(kDashJumpDirection, direction);
  const IActionActor* subPlayer = actor->GetSubPlayer();
  const SkillFuncSeams& skills = SkillFuncSeams::Get();
  if (subPlayer != nullptr && subPlayer->GetAction() != nullptr && !IsSubPlayerBlownUp(*subPlayer) &&
      skills.tryMustChangeSubPlayerAction) {
    skills.tryMustChangeSubPlayerAction(actor, action->GetID(), direction, 0, true);
  }
  return true;
}

bool QdActionFSM_Act_Dash_Jump::OnUpdate(IActionActor* actor, QdAction* action, float, float) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  const float speed = nativestate::CallScriptFloat("GetDashJumpSpeed");
  const bool done = actor->IsAnimationDone();
  const uint32_t slot = action->GetCurrentSlot();
  // The slot was read before any PlayNext below, so a slot change affects walking from the next
  // frame on. Slot 2 is the landing and stays in place.
  if (slot != 2) actor->Walk(static_cast<uint8_t>(action->GetParamInt(kDashJumpDirection)), speed, 0.0f, false);
  const bool directionHeld = actor->GetDirection() != 0;
  if (slot == 0) {
    if (done) actor->PlayNext();
  } else if (slot == 1) {
    if (actor->IsMeetFloor()) {
      // A held direction skips the landing slot and goes straight to running.
      if (directionHeld) {
        action->SetNextActionName("a_run");
        action->SetParam(kDashJumpState, "end");
      } else {
        actor->PlayNext();
      }
    }
  } else if (slot == 2) {
    // If the animation ends while a direction is held, the finished animation wins and a_idle
    // follows.
    if (done || directionHeld) {
      action->SetNextActionName(done ? "a_idle" : "a_run");
      action->SetParam(kDashJumpState, "end");
    }
  }
  if (action->GetParam(kDashJumpState) != "end") return true;
  const SkillFuncSeams& skills = SkillFuncSeams::Get();
  if (actor->IsUnitType(0x1000) && skills.tryMustChangeActorAction) {
    skills.tryMustChangeActorAction(actor, "a_twin_sub_trace_ground");
  }
  return false;
}

bool QdActionFSM_Act_Dash_Jump::OnCleanUp(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__)) return true;
  actor->UseSkipUpdateWhenNotVisible(true);
  actor->EndBodyTrail();
  return true;
}

bool QdActionFSM_Act_Dash_Jump::OnLeave(IActionActor* actor, QdAction* next, bool) {
  if (!HasBoth(actor, next, __LINE__)) return true;
  QdAction* dashJump = actor->GetAction();
  if (CheckNil(dashJump == nullptr, __LINE__)) return true;
  if (!actor->IsMyActor() || next->GetActionType() == "EFFECT") return true;
  const std::string& id = next->GetID();
  const uint32_t slot = dashJump->GetCurrentSlot();
  // After "end" the two follow-ups named by OnUpdate are the only ones accepted; even the
  // teleports listed below are refused then.
  if (dashJump->GetParam(kDashJumpState) == "end" && (slot == 1 || slot == 2)) {
    return id == "a_run" || id == "a_idle";
  }
  if (nativestate::IsOneOf(id, {"a_telejump", "a_lock_move", "a_trap", "a_teleport", "a_teleport_rocket"})) {
    return true;
  }
  if (id == "a_jump" && next->GetParam(5) == "HiJump") {
    dashJump->SetParam(kDashJumpState, "EndNow");
    return true;
  }
  return false;
}
