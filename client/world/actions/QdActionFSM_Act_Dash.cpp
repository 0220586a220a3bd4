/*
 * Moves an actor through a short, slowing dash, freezes it briefly and then lets the next action
 * follow. Enter stores time, speed and start position in the action's parameters, and Update works
 * on them in two phases. Leave judges requests made meanwhile and can turn an attack or a jump
 * into its dash form; it does so by writing DASH_STATE or DASH_END_NOW on the running dash, which
 * the next Update reads. With bear set, the attack conversion, the dash jump and the combo steps
 * are left out.
 */
#include "client/world/actions/QdActionFSM_Act_Dash.h"

#include <algorithm>

#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/SInputSlotInfo.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"

namespace {

// Parameters of the dash action.
enum EDashParam : int32_t {
  DASH_ENTER_TIME = 0,
  DASH_SPEED = 1,
  // Empty while the dash runs, "ToDashAttack!" once Leave has chosen an attack, "end" when
  // requests may pass.
  DASH_STATE = 2,
  // "EndNow" makes Update report the end after that frame's work.
  DASH_END_NOW = 3,
  // 0 while moving, 1 during the freeze that follows.
  DASH_PHASE = 4,
  DASH_FREEZE_START = 5,
  DASH_START_POSITION = 7,
  DASH_SERVER_TIME = 8,
};
// Float 8 of a following dash attack.
constexpr int32_t kDashAttackDistance = 8;
// Compared with differences of accumTime; the freeze comes on top of it.
constexpr float kDashMoveTime = 0.3f;

const char* const kDashAttacks[] = {"a_dash_attack",          "a_thi_dash_attack",      "a_nj_dash_attack",
                                    "a_archer_dash_attack",   "a_magician_dash_attack", "a_clown_sliding_tackle",
                                    "a_kni_dashdownblow",     "a_dash_blowup",          "a_trap",
                                    "a_Sum_dash_attack",      "a_twin_dash_attack",     "a_twin_screw_drop_kick"};

bool IsDashAttack(const std::string& id) {
  return std::any_of(std::begin(kDashAttacks), std::end(kDashAttacks), [&id](const char* name) { return id == name; });
}

bool IsConvertibleAttack(const std::string& id) {
  return nativestate::StartsWith(id, "a_melee") || nativestate::StartsWith(id, "a_thi_melee") ||
         nativestate::StartsWith(id, "a_nj_melee") ||
         nativestate::IsOneOf(id, {"a_archer_shot_01", "a_MagicianShot_01", "a_Sum_Rifle_Shot", "a_twin_melee_01_m"});
}

// The direction key is held, or the request came from the input slot.
bool WantsDashMove(const QdAction* request, uint32_t heldUKey, int32_t inputUKey) {
  if (request == nullptr) return false;
  if (ActionSeams::KeyIsDown(heldUKey)) return true;
  const SInputSlotInfo* input = request->GetInputSlotInfo();
  return input != nullptr && input->iUKey == inputUKey;
}

bool FSM_WantsSlidingTackle(IActionActor*, const QdAction* request) { return WantsDashMove(request, 1126, 3004); }

bool FSM_WantsDashBlowUp(IActionActor*, const QdAction* request) { return WantsDashMove(request, 1121, 3003); }

// With bear set each id that starts with a_jump counts as a jump, otherwise just a_jump itself.
bool IsDashJumpName(const std::string& id, bool bear) {
  return bear ? nativestate::StartsWith(id, "a_jump") : id == "a_jump";
}

}  // namespace

// Returns an empty string when there is no dash attack for the actor. The special moves are tested
// before the base class, so class 5 gets a_kni_dashdownblow in the air and on the floor falls
// through to the attack of its base class.
std::string QdActionFSM_Act_Dash::ChooseDashAttack(IActionActor* actor, QdAction* request) {
  const IActionPilot* pilot = actor->GetPilot();
  if (pilot == nullptr) return std::string();
  const bool inAir = !actor->IsMeetFloor();
  if (pilot->IsCorrectClass(11, false) && FSM_WantsSlidingTackle(actor, request)) return "a_clown_sliding_tackle";
  if (pilot->IsCorrectClass(5, false) && inAir) return "a_kni_dashdownblow";
  if (pilot->IsCorrectClass(6, false) && FSM_WantsDashBlowUp(actor, request)) return "a_dash_blowup";
  if (pilot->IsCorrectClass(56, false) && inAir) return "a_twin_screw_drop_kick";
  if (actor->CheckStatusEffectExist("se_transform_to_metamorphosis")) return "a_nj_dash_attack";
  switch (pilot->GetBaseClassID(-1)) {
    case 1:
      actor->ResetAnimation();
      return "a_dash_attack";
    case 2:
      return "a_magician_dash_attack";
    case 3:
      return "a_archer_dash_attack";
    case 4:
      return "a_thi_dash_attack";
    case 51:
      return "a_Sum_dash_attack";
    case 52:
      return "a_twin_dash_attack";
    default:
      return std::string();
  }
}

bool QdActionFSM_Act_Dash::CheckCanEnter(IActionActor* actor, QdAction* action, bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  if (actor->IsRidingPet()) return false;
  // Ability 4233 holds the number of an action that takes the place of the dash: that action is
  // reserved and the dash itself refused.
  if (!bear && actor->GetAction() != nullptr && actor->GetAbil(4233) > 0) {
    actor->ReserveTransitActionByActionNo(actor->GetAbil(4233), actor->GetDirection());
    return false;
  }
  // In the air a dash needs a jump height of at least 50: at 40 it is refused, at 50 it is
  // allowed.
  return (actor->IsMeetFloor() || actor->GetJumpAccumHeight() >= 50.0f) && !actor->IsOnlyMoveAction() &&
         (ActionSeams::SingleMode() || actor->GetAbil(7083) != 0);
}

bool QdActionFSM_Act_Dash::Enter(IActionActor* actor, QdAction* action, bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  if (IWorld::GetCurrent() == nullptr) return false;
  if (!actor->IsMyActor()) actor->ClearReservedAction();
  action->SetParamFloat(DASH_ENTER_TIME, nativestate::WorldTime());
  action->SetParamFloat(DASH_SPEED, nativestate::CallScriptFloat("GetDashSpeed"));
  action->SetParam(DASH_STATE, "");
  action->SetParamAsPoint(DASH_START_POSITION, actor->GetPos());
  action->SetParamInt(DASH_SERVER_TIME, static_cast<int32_t>(nativestate::ServerTime()));
  actor->StartBodyTrail(TRAIL_TEXTURE, 500, 0);
  actor->FindPathNormal(false);
  actor->SetComboCount(0);
  // A remote actor is put where its request says the dash began, so that it does not start from an
  // outdated position.
  if (!actor->IsMyActor()) actor->SetTranslate(action->GetActionStartPos(), false);
  // The dash moves the actor in Update, so updates must go on while it is out of sight. CleanUp
  // turns the skipping back on.
  actor->UseSkipUpdateWhenNotVisible(false);
  action->SetParamInt(DASH_PHASE, 0);
  const ActionSeams& seams = ActionSeams::Get();
  // Combo steps are tracked for the local player's own actor alone.
  if (!bear && actor->IsMyActor()) {
    if (seams.comboNewActionEnter) seams.comboNewActionEnter(action->GetID(), false);
    if (seams.comboAddNextAction) {
      for (const char* next : {"a_dash_attack", "a_dash_jump", "a_dash_blowup", "a_clown_sliding_tackle"}) {
        seams.comboAddNextAction(next);
      }
    }
  }
  if (bear) nativestate::SkillHelpFunc_ApplyBanUserInput(actor, action);
  return true;
}

bool QdActionFSM_Act_Dash::Update(IActionActor* actor, QdAction* action, float accumTime, float frameTime,
                                  bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  const std::string state = action->GetParam(DASH_STATE);
  if (!bear) {
    // A dash attack named as next action counts only if Leave chose it during this dash, and then
    // the state is no longer empty. Otherwise the dash ends in a_idle.
    if (state.empty() &&
        nativestate::IsOneOf(action->GetNextActionName(),
                             {"a_dash_attack", "a_magician_dash_attack", "a_thi_dash_attack", "a_archer_dash_attack",
                              "a_Sum_dash_attack", "a_twin_dash_attack"})) {
      action->SetNextActionName("a_idle");
    }
    if (state == "ToDashAttack!") {
      action->SetParam(DASH_STATE, "end");
      // Reporting the end makes QdAction::Update start the attack that Leave stored as the next
      // action.
      return false;
    }
  }
  if (action->GetParamInt(DASH_PHASE) == 1) {
    if (nativestate::CallScriptFloat("GetDashFreezeTime") <= accumTime - action->GetParamFloat(DASH_FREEZE_START)) {
      // Leave lets requests through once the state is "end", so it is set before the follow-up is
      // processed. In the air that follow-up is a_jump.
      action->SetParam(DASH_STATE, "end");
      if (!actor->IsMeetFloor()) action->SetNextActionName("a_jump");
      return false;
    }
  } else {
    actor->FindPathNormal(false);
    float speed = action->GetParamFloat(DASH_SPEED);
    NiPoint3 position = actor->GetPos();
    NiPoint3 start = action->GetParamAsPoint(DASH_START_POSITION);
    // Height is left out, so slopes and falling do not use up the reach.
    position.z = 0.0f;
    start.z = 0.0f;
    const float covered = (position - start).Length();
    // The frame that would carry the dash past its reach moves it exactly
    // up to it; a frame without time moves nothing.
    if (covered > 0.0f && frameTime > 0.0f) {
      const NiPoint3 next = position + nativestate::UnitOf(position - start) * (speed * frameTime);
      // With a reach of 150, 140 covered, a speed of 400 and a frame of 0.05 the step would be 20,
      // so the speed drops to 10 / 0.05 = 200. An actor already past the reach gets 0 and is not
      // pulled back.
      if ((next - start).Length() > MAX_DISTANCE) speed = std::max((MAX_DISTANCE - covered) / frameTime, 0.0f);
    }
    actor->Walk(action->GetDirection(), speed, 0.0f, false);
    // The slower speed applies from the next frame on and stops at 0, as a negative one would move
    // the actor backwards.
    action->SetParamFloat(DASH_SPEED, std::max(speed - DECELERATION * frameTime, 0.0f));
    // Tested after the move, so the frame that passes the limit still moves the actor and the
    // freeze begins with the next one.
    if (accumTime - action->GetParamFloat(DASH_ENTER_TIME) > kDashMoveTime) {
      action->SetParamInt(DASH_PHASE, 1);
      action->SetParamFloat(DASH_FREEZE_START, accumTime);
    }
  }
  return action->GetParam(DASH_END_NOW) != "EndNow";
}

bool QdActionFSM_Act_Dash::CleanUp(IActionActor* actor, QdAction* action, bool bear) {
  if (!HasBoth(actor, action, __LINE__)) return true;
  actor->UseSkipUpdateWhenNotVisible(true);
  actor->EndBodyTrail();
  if (!bear) {
    const QdAction* current = actor->GetAction();
    const int32_t started = current != nullptr ? current->GetParamInt(DASH_SERVER_TIME) : 0;
    // Enter stored the time as a signed number. Casting it back to unsigned keeps the difference
    // right for times above the signed range.
    const int32_t moving = static_cast<int32_t>(nativestate::ServerTime() - static_cast<uint32_t>(started));
    client::OutputDebug("a_Dash Moving Time : %d\n", moving);
    NiLogger(9, "a_Dash Moving Time : %d\n", moving);
  }
  return true;
}

// True lets the next action replace the dash, false drops the request. A false answer can still
// leave a follow-up behind in the dash, so the order of the tests matters.
bool QdActionFSM_Act_Dash::Leave(IActionActor* actor, QdAction* next, bool bear) {
  if (!HasBoth(actor, next, __LINE__)) return true;
  const std::string& id = next->GetID();
  if (!bear && id == "a_rest") return true;
  QdAction* dash = actor->GetAction();
  if (CheckNil(dash == nullptr, __LINE__) || CheckNil(actor->GetPilot() == nullptr, __LINE__)) return true;
  const bool jump = IsDashJumpName(id, bear);
  if (jump) next->SetSlot(2);
  // Effects such as hit reactions may break off a dash at any time.
  if (next->GetActionType() == "EFFECT") return true;
  if (!bear && IsDashAttack(id)) {
    // The attack carries on the same movement: it takes over the current speed and measures its
    // reach from where the dash began. Index 8 means the reach in the attack but the server time
    // in the dash.
    next->SetParamFloat(DASH_SPEED, dash->GetParamFloat(DASH_SPEED));
    next->SetParamAsPoint(DASH_START_POSITION, dash->GetParamAsPoint(DASH_START_POSITION));
    next->SetParamFloat(kDashAttackDistance, MAX_DISTANCE);
    return true;
  }
  if (!bear && IsConvertibleAttack(id) && actor->GetEquippedWeaponType() != 0) {
    // The request itself is dropped; the dash ends into its attack.
    const std::string attack = ChooseDashAttack(actor, next);
    if (!attack.empty() && QdAction::CheckCanEnterByName(actor, attack, true)) {
      // Both values are needed: the state makes Update end the dash, and the name tells
      // QdAction::Update what to start. If the attack cannot be entered, the dash simply goes on.
      dash->SetParam(DASH_STATE, "ToDashAttack!");
      dash->SetNextActionName(attack.c_str());
    }
    return false;
  }
  if (dash->GetParam(DASH_STATE) == "end") {
    if (bear && jump) next->SetSlot(2);
    return true;
  }
  if (jump && !actor->IsJumping()) {
    if (next->GetParam(5) == "HiJump") {
      // A high jump goes ahead at once, in slot 1 instead of the slot 2 given to jumps above.
      next->SetSlot(1);
      dash->SetParam(DASH_END_NOW, "EndNow");
      return true;
    }
    if (!bear && QdAction::CheckCanEnterByName(actor, "a_dash_jump", false)) {
      // A plain jump request is dropped, and a_dash_jump starts when Update has ended the dash. It
      // then passes through Leave itself and is checked again below.
      dash->SetNextActionName("a_dash_jump");
      dash->SetParam(DASH_END_NOW, "EndNow");
    }
    return false;
  }
  if (!bear && id == "a_dash_jump") return QdAction::CheckCanEnterByName(actor, "a_dash_jump", false);
  // These moves may break off a dash in either form; what is not listed has to wait for its end.
  if (nativestate::IsOneOf(id, {"a_telejump", "a_lock_move", "a_teleport", "a_teleport_rocket"})) return true;
  return !bear && id == "a_trap";
}
