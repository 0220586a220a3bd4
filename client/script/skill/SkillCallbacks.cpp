/*
 * Runs a skill action through its callbacks, keeping its state in parameters of the action itself.
 * Entering sets that state up, animation events and the timer change it, and leaving and clean-up
 * read it to decide on the next action and to undo what is still in force. Leaving and clean-up
 * work on the actor's current action, so they must run before the next one replaces it. Target
 * search, hit counting and transits run only where the actor is under local control; camera and
 * combo work is kept to the local player's own actor. Hooks in SkillServices may be unset and are
 * tested before use.
 */
#include "client/script/skill/SkillCallbacks.h"

#include "base/text/Stream.h"
#include "client/script/ScriptCall.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillActors.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillDispatch.h"
#include "client/script/skill/SkillEffects.h"
#include "client/script/skill/SkillHits.h"
#include "client/script/skill/SkillMovement.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillReactions.h"
#include "client/script/skill/SkillServices.h"
#include "client/script/skill/SkillSettings.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/script/RuntimeGlobals.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "rules/skills/CombatChecks.h"

namespace skilllib {

namespace {

// First value of the packet built in SendToggleEnded; its 16-bit type is part of the layout.
constexpr uint16_t kToggleSkillEnded = 4137;
constexpr int32_t kCoolTimeText = 235;
// Transits and their conditions are both numbered from 1, so these limits are the last numbers
// tried, not one past the end.
constexpr int32_t kMaxTransits = 10;
constexpr int32_t kMaxTransitConditions = 10;

// The marker is text on the action, written by SkillFunc_OnLeave on one attempt to leave and found
// again on a later one.
bool IsEnded(const QdAction* action) { return skillparam::GetText(action, skillparam::END_MARKER) == "end"; }

void SetEnded(QdAction* action) { skillparam::SetText(action, skillparam::END_MARKER, "end"); }

// The name is stored first because the scheduled change goes to whatever next action name the
// action holds. Nothing switches inside this call, so callers can go on using the action.
void ChangeOnNextUpdate(QdAction* action, const std::string& name) {
  action->SetNextActionName(name.c_str());
  lwActionMethods::ChangeToNextActionOnNextUpdate(lwAction(action), true, true);
}

// Condition 1 of a transit: an action of that name finds a target.
bool TrialFindsTarget(IActionActor* actor, const std::string& name) {
  // The trial action exists only for the search and is never made the actor's action. If it can't
  // be created, the condition counts as met.
  QdAction* trial = actor->CreateAction(name, false, nullptr, 0, 0);
  if (trial == nullptr) return true;
  trial->CreateActionTargetList(actor, trial, true, false);
  const bool found = !trial->GetTargetList().empty();
  // The result is taken before this, since the list is emptied before the action goes back to the
  // pool. Every path that created a trial must release it.
  trial->ClearTargetList();
  QdActionPool::Instance().ReleaseAction(trial);
  return found;
}

// All conditions of transit i must hold, and the first 0 ends them. With conditions 1, 10, 0 the
// named action must find a target and the actor must be a player whose current action already
// names next as its follower. A transit without conditions always applies, and an unknown
// condition number rules it out.
bool TransitApplies(IActionActor* actor, QdAction* current, QdAction* next, int32_t i, const std::string& name) {
  for (int32_t j = 1; j <= kMaxTransitConditions; ++j) {
    const int32_t condition = Int(current, Indexed("TRANSIT_ACTION_CONDITION", i, "_", j));
    if (condition == 0) return true;
    if (condition == 1) {
      if (!TrialFindsTarget(actor, name)) return false;
    } else if (condition == 10) {
      if (!actor->IsUnitType(kUnitPlayer) || current->GetNextActionName() != next->GetID()) return false;
    } else {
      return false;
    }
  }
  return true;
}

// The receiver has to read the fields in the order pushed: number, pilot GUID, action number.
// Without a pilot or a send hook nothing goes out.
void SendToggleEnded(IActionActor* actor, QdAction* current) {
  const IActionPilot* pilot = actor->GetPilot();
  SkillServices& services = SkillServices::Get();
  if (pilot == nullptr || !services.send) return;
  Kt::Stream packet;
  packet.Push(kToggleSkillEnded);
  packet.Push(pilot->GetGuid());
  packet.Push(current->GetActionNo());
  services.send(packet);
}

// Goes through all slots of the action, not just the current one, because effects of earlier slots
// may still be attached.
void DetachAllSlotEffects(IActionActor* actor, QdAction* current) {
  const int32_t slots = static_cast<int32_t>(current->GetSlotCount());
  for (int32_t s = 0; s < slots; ++s) DetachAniSlotEffect(actor, current, s, 2);
}

// The local player's combo at clean-up: its input and gauge go to the
// pilot's side; when the next action continues no combo, the combo advisor
// starts over and the camera zoom may be restored.
void EndOwnCombo(IActionActor* actor, QdAction* current, QdAction* next) {
  SkillServices& services = SkillServices::Get();
  if (services.comboCleanUp) services.comboCleanUp(actor, current, next);
  const IActionPilot* pilot = actor->GetPilot();
  // A null next action also stops here, so the advisor and the zoom are reset only when a known
  // action takes over.
  if (pilot == nullptr || next == nullptr || pilot->IsHaveComboAction(next->GetActionNo())) return;
  if (ActionSeams::Get().comboReset) ActionSeams::Get().comboReset();
  RestoreCameraZoom(actor, current, 14);
}

}  // namespace

// The check reads its type and name list from the new action's parameters, so InitTransitCheck has
// to come first. The actor may have no current action; CheckTransitAction handles that case.
bool SkillFunc_OnCheckCanEnter(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return false;
  InitTransitCheck(action);
  return CheckTransitAction(actor, action, actor->GetAction());
}

// Reads back what SkillFunc_OnOverridePacket appends: a 32-bit marker of 1, then a direction byte.
// Reading stops at the first record that doesn't fit. With several records, such as directions 3
// and then 5, the last one stays, here 5.
void ApplySyncedInputDir(QdAction* action) {
  // Read in place: what the skill's own script reads next follows the records.
  Kt::Stream* packet = action != nullptr ? action->GetParamAsPacket() : nullptr;
  if (packet == nullptr) return;
  for (;;) {
    int32_t marker = 0;
    uint8_t direction = 0;
    if (!packet->Pop(marker) || marker != 1 || !packet->Pop(direction)) return;
    action->SetDirection(direction);
  }
}

// Sets up the state that the later callbacks rely on. Several parameters are written even when
// their value is 0, so that each run of the skill starts from a known state.
bool SkillFunc_OnEnter(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return false;
  actor->ResetAnimation();
  InitAutoBroadCast(action);
  InitAniSpeedFactor(actor, action);
  InitSeeFront(actor, action);
  SetStartDirection(actor, action, "WHEN_START_DIRECTION");
  InitHitCount(action);
  SkillFunc_InitSpinDegPerSec(action);
  SkillFunc_InitUseTrail(action);
  const std::string useTlm = Text(action, "USE_TLM");
  // A missing USE_TLM counts as TRUE, so skills take part in the timed target search unless they
  // say otherwise. Any other text, such as FALSE, gives 0 and SkillFunc_OnTimer then skips the
  // search.
  skillparam::SetInt(action, skillparam::USE_TARGET_LIST_MODIFY, useTlm.empty() || useTlm == "TRUE" ? 1 : 0);
  InitAttackTimerStart(action);
  // Starts the timer now only if the action's ATTACK_TIMER_EVENT is 5. It must follow
  // InitHitCount, as the timer's ticks count against the hit limit.
  if (actor->IsUnderMyControl()) StartAttackTimer(action, 5);
  skillparam::SetInt(action, skillparam::SLOT_START_DUE, 0);
  InitMeetFloorThenNextAniSlot(action);
  SkillFunc_InitUseDmgEffect(action);
  InitRepeatAniSlot(action);
  if (IsTrue(action, "USE_SAVE_PRE_TARGET_LIST")) SavePreTargetList(actor, action);
  InitCancelType(action);
  InitMoveSyncInputDir(actor, action);
  // An actor controlled elsewhere takes its direction from the packet; the controlled one already
  // has its own input.
  if (!actor->IsUnderMyControl()) ApplySyncedInputDir(action);
  InitDecoActor(actor, action);
  InitOrderAction(action);
  InitWorldFocusFilter(action);
  InitDrawActorFilter(action);
  InitCCamMsgKeep(action);
  InitHideNameTitle(actor, action);
  InitHideSubActor(actor, action);
  ProcessEtc(actor, action, 5);
  InitBanUserInputSCSkill(action);
  SkillServices& services = SkillServices::Get();
  if (actor->IsMyActor()) {
    const int32_t subSkill = skillparam::GetInt(action, skillparam::SUB_PLAYER_SKILL);
    IActionActor* sub = actor->GetSubPlayer();
    // The sub player follows with its own skill only if it exists and is controlled here as well.
    // A skill number without an action name changes nothing.
    if (subSkill != 0 && sub != nullptr && sub->IsUnderMyControl()) {
      const std::string name = ActionNameOfSkill(subSkill);
      if (!name.empty()) TryMustChangeActorAction(sub, name);
    }
    skillparam::SetInt(action, skillparam::USE_MOVE_CONTROL, IsTrue(action, "USE_MOVE_CONTROL") ? 1 : 0);
    skillparam::SetInt(action, skillparam::COMBO_INPUT_OPEN, 0);
    skillparam::SetInt(action, skillparam::USE_COMBO, IsTrue(action, "USE_COMBO") ? 1 : 0);
    // Cleared first and raised again only for a charge skill, so the value never depends on an
    // earlier use.
    skillparam::SetInt(action, skillparam::USE_COMBO_CHARGE, 0);
    const bool charge = IsTrue(action, "USE_COMBO_CHARGE");
    if (charge) {
      skillparam::SetInt(action, skillparam::USE_COMBO_CHARGE, 1);
      if (SkillServices::WorldLoaded() && services.showWorldFocusFilter) {
        services.showWorldFocusFilter(0, 0.0f, 0.4f, 0.4f, false, true, false);
      }
    }
    if (ActionSeams::Get().comboNewActionEnter) ActionSeams::Get().comboNewActionEnter(action->GetID(), charge);
    if (services.comboEnter) services.comboEnter(actor, action, charge);
  }
  if (IsTrue(action, "SAVE_CAMERA_POS") && SkillServices::WorldLoaded() && services.saveCameraPos) {
    services.saveCameraPos();
  }
  // Restarts the count that picks the zoom parameter at each camera_zoom event.
  skillparam::SetInt(action, skillparam::CAMERA_ZOOM_STEP, 0);
  return true;
}

// Moves on to the next slot when the action has more than one and either loops its slots or has
// finished the animation. From slot 0 of 3 it sets slot 1 and stores 1 as the due slot start. If
// SetSlot refuses, as it may past the last slot, the current animation is left alone. The step for
// kind 1 runs either way.
bool SkillFunc_OnCastingCompleted(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return false;
  if (action->GetSlotCount() > 1 && (action->IsSlotLoop() || actor->IsAnimationDone())) {
    const uint32_t next = action->GetCurrentSlot() + 1;
    if (action->SetSlot(next)) {
      skillparam::SetInt(action, skillparam::SLOT_START_DUE, static_cast<int32_t>(next));
      actor->PlayCurrentSlot(false);
    }
  }
  ProcessEtc(actor, action, 1);
  return true;
}

// Decides whether the current action gives way to nextAction, and may redirect what follows. The
// order matters: an actor not controlled here always gives way, then the cancel rules are asked,
// then the stored end, then the transits. The flag set by an earlier end only counts if none of
// these answered first.
bool SkillFunc_OnLeave(IActionActor* actor, QdAction* nextAction, bool) {
  QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  if (current == nullptr || nextAction == nullptr) return false;
  bool result = false;
  if (IsEnded(current)) {
    result = true;
    // A jump that follows an ended skill begins at its slot 2 and isn't broadcast.
    if (nextAction->GetID() == "a_jump") {
      nextAction->SetSlot(2);
      nextAction->SetDoNotBroadCast(true);
    }
  }
  if (!actor->IsUnderMyControl()) return true;
  if (actor->IsUnitType(kUnitSubPlayer)) {
    // This schedules a change on the current action and doesn't return, so the checks below still
    // run; with none of them answering, the result is true.
    TryMustChangeActorAction(actor, "a_twin_sub_trace_ground");
    result = true;
  }
  if (CheckCancelAction(actor, current, nextAction)) return true;
  // Marks the action as ended and remembers its follower. If leaving is tried again, IsEnded is
  // already true at the top.
  if (current->GetActionParam() == 1) {
    SetEnded(current);
    current->SetNextActionName(nextAction->GetID().c_str());
    return true;
  }
  // The first transit that applies wins, so their order is their priority. An empty name ends the
  // list: with names 1, 2 and 4 filled, number 4 is never reached.
  for (int32_t i = 1; i <= kMaxTransits; ++i) {
    const std::string name = Text(current, Indexed("TRANSIT_ACTION", i));
    if (name.empty()) break;
    if (!TransitApplies(actor, current, nextAction, i, name)) continue;
    // The change is put on nextAction, not on the current one: nextAction is entered first and
    // then passes on to the named action at its update.
    ChangeOnNextUpdate(nextAction, name);
    return true;
  }
  return result;
}

// Undoes what the skill switched on, whether or not its closing events ever came. Most steps test
// the parameter that recorded the switch, so a skill that never used a feature doesn't disturb it.
// Without a loaded world nothing is undone and the answer is false.
bool SkillFunc_OnCleanUp(IActionActor* actor, QdAction* nextAction) {
  QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  if (current == nullptr || !SkillServices::WorldLoaded()) return false;
  SkillServices& services = SkillServices::Get();
  ProcessEtc(actor, current, 2);
  // Set by move_start, so only a movement that the skill itself began is stopped.
  if (skillparam::GetInt(current, skillparam::SKILL_MOVE_FIRST) != 0) SetSkillMoving(actor, current, false);
  // Covers a skill cut off between stopjump_start and stopjump_end, which would otherwise leave
  // the actor in free move.
  if (skillparam::GetInt(current, skillparam::STOP_JUMP) != 0) {
    actor->FreeMove(false);
    skillparam::SetInt(current, skillparam::STOP_JUMP, 0);
  }
  DetachEventEffects(actor, current);
  DetachAllSlotEffects(actor, current);
  SetHideWeapon(actor, current, false);
  if (services.restoreItemModel) services.restoreItemModel(actor, kItemModelPart);
  // Only the controlling side reports the end, and only while the toggle is still on and ability
  // 3812 is above 0; otherwise one end would be reported from several sides.
  if (actor->IsUnderMyControl() && services.actionToggleState &&
      services.actionToggleState(actor, current->GetActionNo()) &&
      lwActionMethods::GetAbil(lwAction(current), 3812) > 0) {
    SendToggleEnded(actor, current);
  }
  if (actor->IsUnitType(kUnitEntity) && IsTrue(current, "REMOVE_ON_NEXTUPDATE") && services.removeOnNextUpdate) {
    services.removeOnNextUpdate(actor->GetPilotGuid());
  }
  if (skillparam::GetInt(current, skillparam::SEE_FRONT) != 0 && services.lockBidirection) {
    services.lockBidirection(actor, true);
  }
  // Hands the camera type over to the next action, which can't read it once this one is gone.
  if (skillparam::GetInt(current, skillparam::CCAM_KEEP) == 1 && nextAction != nullptr) {
    skillparam::SetInt(nextAction, skillparam::CCAM_TYPE, skillparam::GetInt(current, skillparam::CCAM_TYPE));
  }
  if (actor->IsMyActor()) EndOwnCombo(actor, current, nextAction);
  if (skillparam::GetInt(current, skillparam::WORLD_FOCUS_KEEP) == 2 && services.clearWorldFocusFilter) {
    services.clearWorldFocusFilter();
  }
  if (Int(current, "HIDE_NAME_TITLE") > 0 && services.restoreNameTitle) services.restoreNameTitle(actor);
  if (Int(current, "HIDE_SUB_ACTOR") > 0) {
    if (IActionActor* sub = actor->GetSubPlayer()) sub->SetHide(false);
  }
  return true;
}

// Turns the text keys of the animation into steps of the skill. Plain keys map to a ProcessEtc
// kind, so "hit" runs kind 6 and "fire" kind 4; the others have their own branch. An unknown key
// does nothing and still answers true; false means that there was no action or no key.
bool SkillFunc_OnEvent(IActionActor* actor, const char* textKey, int32_t) {
  QdAction* action = actor != nullptr ? actor->GetAction() : nullptr;
  if (action == nullptr || textKey == nullptr) return false;
  const std::string key = textKey;
  struct SKindKey {
    const char* text;
    int32_t kind;
  };
  static const SKindKey kKinds[] = {{"hit", 6},    {"fire", 4},   {"sc_start", 8}, {"alpha_start", 11}, {"cam", 9},
                                    {"my_cam", 15}, {"effpos", 10}, {"c_cam", 12},   {"ui", 16}};
  for (const SKindKey& entry : kKinds) {
    if (key == entry.text) {
      ProcessEtc(actor, action, entry.kind);
      return true;
    }
  }
  SkillServices& services = SkillServices::Get();
  if (key == "move_start") {
    if (StartSkillMove(actor, action, key.c_str(), RuntimeGlobals::GetAccumTime())) {
      // Tells SkillFunc_OnCleanUp that there is a movement to stop. The ChaseActor path doesn't
      // set it.
      skillparam::SetInt(action, skillparam::SKILL_MOVE_FIRST, 1);
    } else if (actor->GetAbil(400) == 0) {
      // Called by name: nothing of the pack runs as code here.
      CallScript("ChaseActor", lwActor(actor), lwAction(action));
    }
    ProcessEventEffect(actor, action, 17);
  } else if (key == "move_stop") {
    // Move type 1 isn't stopped by this event and lasts until clean-up or its own end.
    if (skillparam::GetInt(action, kSkillMoveType) != 1) SetSkillMoving(actor, action, false);
    ProcessEventEffect(actor, action, 18);
  } else if (key == "stopjump_start") {
    actor->StopJump();
    actor->FreeMove(true);
    skillparam::SetInt(action, skillparam::STOP_JUMP, 1);
  } else if (key == "stopjump_end") {
    actor->FreeMove(false);
    skillparam::SetInt(action, skillparam::STOP_JUMP, 0);
  } else if (key == "camera_zoom") {
    if (!actor->IsMyActor()) return true;
    const int32_t n = skillparam::GetInt(action, skillparam::CAMERA_ZOOM_STEP);
    const float zoom = Float(action, WithPlaceholders("CAMERA_ZOOM_WHEN_Z_CAM_MSG_#COUNT#", 0, n));
    if (zoom != 0.0f && services.setCameraZoom) services.setCameraZoom(zoom);
    // Counts up even if no zoom was set, so the parameters stay in step with the events: the first
    // uses count 0, the second count 1, whether or not the first had a value.
    skillparam::SetInt(action, skillparam::CAMERA_ZOOM_STEP, n + 1);
  } else if (key == "tat_start" || key == "tat_end" || key == "combo_cancel") {
    if (!actor->IsMyActor()) return true;
    if (key == "tat_start") skillparam::SetInt(action, skillparam::COMBO_INPUT_OPEN, 1);
    if (key == "tat_end") {
      skillparam::SetInt(action, skillparam::COMBO_INPUT_OPEN, 0);
      if (ActionSeams::Get().comboClearNextAction) ActionSeams::Get().comboClearNextAction();
    }
    // Read by CheckCancelAction, which lets the action be left once the combo input is closed too.
    if (key == "combo_cancel") skillparam::SetInt(action, skillparam::COMBO_DIRECTION_CANCEL, 1);
    if (services.comboEvent) services.comboEvent(actor, action, key);
  }
  return true;
}

// Each tick of timer 0, the one StartAttackTimer starts, is one hit attempt. The count rises
// before the search, so a tick that finds nobody is used up as well. With a hit count of 3, ticks
// one to three search and later ticks only clear the list.
bool SkillFunc_OnTimer(IActionActor* actor, QdAction* action, float, int32_t timerID) {
  if (actor == nullptr || action == nullptr) return false;
  if (timerID != 0 || !actor->IsUnderMyControl()) return true;
  if (skillparam::GetInt(action, skillparam::USE_TARGET_LIST_MODIFY) > 0 && !IsHitCountReached(action)) {
    IncreaseHitCount(action);
    // The search answers 0 whatever it found: the list tells.
    action->CreateActionTargetList(actor, action, false, false);
    if (!action->GetTargetList().empty()) action->BroadCastTargetListModify(actor->GetPilot(), false);
  }
  // Runs on every tick handled here, so targets of one tick can't carry over into the next.
  action->ClearTargetList();
  return true;
}

// Leaves the given list untouched and reports 0; callers of the search have to look at the list.
int32_t SkillFunc_OnFindTarget(IActionActor*, QdAction*, QdActionTargetList*) { return 0; }

// Hits are dealt once the list has changed; the call made before the change is ignored.
void SkillFunc_OnTargetListModified(IActionActor* actor, QdAction* action, bool isBefore) {
  if (actor == nullptr || action == nullptr || isBefore) return;
  SkillHelpFunc_DefaultHitOneTime(actor, action, true);
}

void SkillFunc_OnOverridePacket(IActionActor* actor, QdAction* action, Kt::Stream& packet) {
  if (actor == nullptr || action == nullptr || !IsTrue(action, "MOVE_SYNC_INPUT_DIR")) return;
  // The type decides how many bytes are written, and ApplySyncedInputDir reads this marker as 32
  // bits. Skills without MOVE_SYNC_INPUT_DIR add nothing to the packet.
  packet.Push(static_cast<int32_t>(1));
  packet.Push(action->GetDirection());
}

// Schedules the change without asking whether the named action can be entered;
// TryMustChangeSubPlayerAction does ask.
bool TryMustChangeActorAction(IActionActor* actor, const std::string& actionName) {
  QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  if (current == nullptr) return false;
  ChangeOnNextUpdate(current, actionName);
  return true;
}

// All refusals come before any change, so a refused call starts no cool time and leaves the sub
// player's action as it was. The cool time belongs to the owner, not to the sub player. A skill
// number of 0 skips it, and a direction of 0 keeps the present one.
bool TryMustChangeSubPlayerAction(IActionActor* actor, const std::string& actionName, uint8_t direction,
                                  int32_t coolTimeSkillNo, bool allowSame) {
  if (actor == nullptr) return false;
  if (!IsSubPlayerClass(actor->GetAbil(2))) return false;
  IActionActor* sub = actor->GetSubPlayer();
  QdAction* subAction = sub != nullptr ? sub->GetAction() : nullptr;
  if (subAction == nullptr) return false;
  if (!allowSame && subAction->GetID() == actionName) return false;
  if (!QdAction::CheckCanEnterByName(sub, actionName, false)) return false;
  SkillServices& services = SkillServices::Get();
  if (coolTimeSkillNo > 0) {
    if (services.isInCoolTime && services.isInCoolTime(actor, coolTimeSkillNo)) {
      if (services.chatLogText) services.chatLogText(kCoolTimeText);
      return false;
    }
    actor->StartSkillCoolTime(coolTimeSkillNo);
  }
  if (direction != 0) subAction->SetDirection(direction);
  ChangeOnNextUpdate(subAction, actionName);
  return true;
}

}  // namespace skilllib
