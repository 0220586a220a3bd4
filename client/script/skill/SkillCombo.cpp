/*
 * Picks the action that follows a running skill from the pilot's recorded keys and arranges the
 * change. UpdateCombo is the frame path: ContinueCombo tries a charge release, the input window or
 * the finished animation, then a chained skill, and a direction cancel is the last resort.
 * FindNextComboActionNo supplies a number, the actor reserves that action, and HandOver schedules
 * the change and marks the old skill's end. The steps share parameters stored on the action, such
 * as USE_COMBO_CHARGE and COMBO_INPUT_OPEN, and the pilot's keys, which the enter, event and
 * clean-up functions reset at their own moments.
 */
#include "client/script/skill/SkillCombo.h"

#include <list>

#include "client/actor/QdPilot.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/actor/lwActorCombatMethods.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillServices.h"
#include "client/script/values/lwActor.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "rules/skills/CSkillDef.h"

namespace skilllib {

namespace {

// Ability of a skill that the sub-player performs.
constexpr uint16_t kAbilSubPlayerSkill = 660;
constexpr int32_t kChargeGaugeWindowStart = 2000;
// Actions of a sub-player that leave it free for a combo's sub skill.
constexpr int32_t kSubPlayerFreeActions[] = {100000101, 100000201, 400000005, 400000001};

// The key serves twice: to ask whether it is held and to look up the pilot's action for it. Only
// the winning entry's bits reach the reservation, so two held keys are not combined into a
// diagonal.
struct SDirectionKey {
  uint32_t key;
  uint8_t bits;
};
// Checked in this order: the first held key with a bound action wins.
constexpr SDirectionKey kCancelKeys[] = {{1046, 16}, {1123, 1}, {1124, 2}, {1121, 4}, {1126, 8}};

// Null for a missing actor and also for a pilot of another type, so callers treat both as having
// no combo.
QdPilot* PilotOf(const IActionActor* actor) {
  return actor != nullptr ? dynamic_cast<QdPilot*>(actor->GetPilot()) : nullptr;
}

// Either the action has a combo of its own or it connects through the equipped weapon type. Both
// pointers must be checked by the caller.
bool IsComboAction(const IActionActor* actor, const QdPilot& pilot, const QdAction* action) {
  const int32_t number = action->GetActionNo();
  return pilot.IsHaveComboAction(number) || pilot.IsConnectCombo(actor->GetEquippedWeaponType(), number);
}

void CloseChargeGauge(IActionActor* actor) { lwActorCombatMethods::CloseComboChargeGauge(lwActor(actor)); }

// Sets only the end marker; the change of action is scheduled separately. ReleaseCharge uses it
// alone to end a skill with no follower.
void EndSkill(QdAction* action) { skillparam::SetText(action, skillparam::END_MARKER, "end"); }

// A missing sub-player, or one without an action, counts as free, as does one whose current action
// itself allows combos.
bool IsSubPlayerBusy(const IActionActor* actor) {
  const IActionActor* sub = actor->GetSubPlayer();
  const QdAction* current = sub != nullptr ? sub->GetAction() : nullptr;
  if (current == nullptr || Text(current, "USE_COMBO") == "TRUE") return false;
  for (int32_t freeAction : kSubPlayerFreeActions) {
    if (current->GetActionNo() == freeAction) return false;
  }
  return true;
}

// The reserved action takes over from the next update on.
bool HandOver(IActionActor* actor, QdAction* action, QdAction* reserved, int32_t subSkill) {
  // The flag is read from the outgoing action, because the gauge belongs to the charge that is
  // ending.
  if (skillparam::GetInt(action, skillparam::USE_COMBO_CHARGE) != 0) CloseChargeGauge(actor);
  lwActionMethods::ChangeToNextActionOnNextUpdate(lwAction(action), false, true);
  // The follower has to begin at its first slot, whatever slot it held before.
  reserved->SetSlot(0);
  EndSkill(action);
  // The sub-player's skill travels on the follower, since the outgoing action is over; 0 leaves
  // the follower's parameter untouched.
  if (subSkill != 0) skillparam::SetInt(reserved, skillparam::SUB_PLAYER_SKILL, subSkill);
  return true;
}

// The next action reserved in the actor's facing takes over while the
// combo window is open.
bool HandOverTo(IActionActor* actor, QdAction* action, int32_t next, int32_t subSkill) {
  QdAction* reserved = actor->ReserveTransitActionByActionNo(next, actor->GetDirection());
  // The reservation comes before the delay check, so a false result can mean that the action is
  // reserved but the handover has not happened. Neither action's parameters are written here in
  // that case.
  return reserved != nullptr && IsComboDelay(actor) && HandOver(actor, action, reserved, subSkill);
}

// The action bound to the first recorded attack key, reserved facing
// nowhere; its number, or 0.
int32_t ReserveByAttackKey(IActionActor* actor, const QdPilot& pilot) {
  const char* name = pilot.GetActionNameByKey(pilot.GetChargeKey());
  if (name == nullptr) return 0;
  // Reserving by name is how the name becomes a number. Callers then reserve again by that number,
  // this time with the actor's facing.
  const QdAction* reserved = actor->ReserveTransitAction(name, 0);
  return reserved != nullptr ? reserved->GetActionNo() : 0;
}

// The release of a held charge: the matching action, or the end.
bool ReleaseCharge(IActionActor* actor, QdAction* action) {
  int32_t subSkill = 0;
  const int32_t next = FindNextComboActionNo(actor, action, true, subSkill);
  // With no match the skill ends without a follower, and true keeps the caller from trying the
  // other continuations.
  if (next == 0) {
    CloseChargeGauge(actor);
    EndSkill(action);
    return true;
  }
  // A match on a skill without USE_COMBO gives false and leaves the gauge open, so ContinueCombo
  // goes on to its next step.
  return skillparam::GetInt(action, skillparam::USE_COMBO) != 0 && HandOverTo(actor, action, next, subSkill);
}

// A recorded attack key inside the open input window continues the combo;
// a key that leads nowhere is forgotten unless a charge is building.
bool ContinueInWindow(IActionActor* actor, QdAction* action, QdPilot& pilot, bool charge) {
  if (skillparam::GetInt(action, skillparam::COMBO_INPUT_OPEN) == 0 || !pilot.HasChargeKey()) return false;
  const bool useCombo = skillparam::GetInt(action, skillparam::USE_COMBO) != 0;
  int32_t subSkill = 0;
  int32_t next = FindNextComboActionNo(actor, action, charge, subSkill);
  // The key's own action is a fallback for plain combos only; a charge waits for its combo match.
  if (useCombo && next == 0 && !charge) next = ReserveByAttackKey(actor, pilot);
  if (useCombo && next != 0) {
    QdAction* reserved =
        IsComboDelay(actor) ? actor->ReserveTransitActionByActionNo(next, actor->GetDirection()) : nullptr;
    // Until the combo delay allows it, this returns false with the keys kept, so the same input
    // can be tried again next frame. The clearing below is reached only without a usable follower.
    return reserved != nullptr && HandOver(actor, action, reserved, subSkill);
  }
  if (!charge) pilot.ClearInputKeys();
  return false;
}

// The same once the animation finished: the key's own action counts
// whether or not the skill combos.
bool ContinueAtEnd(IActionActor* actor, QdAction* action, QdPilot& pilot, bool charge) {
  int32_t subSkill = 0;
  int32_t next = 0;
  if (pilot.HasChargeKey()) {
    next = FindNextComboActionNo(actor, action, charge, subSkill);
    // This runs even when USE_COMBO is 0: the key's action is then reserved, but the handover
    // below is skipped.
    if (next == 0 && !charge) next = ReserveByAttackKey(actor, pilot);
  }
  if (skillparam::GetInt(action, skillparam::USE_COMBO) != 0 && next != 0) {
    return HandOverTo(actor, action, next, subSkill);
  }
  if (pilot.HasChargeKey() && !charge) pilot.ClearInputKeys();
  return false;
}

// A skill the windows chained while the input window was open. A
// sub-player's skill is the sub-player's: it ends nothing here and the
// sub-player takes the rest of the frame.
bool ContinueByChain(IActionActor*& actor, QdAction* action, bool charge) {
  const int32_t chained = skillparam::GetInt(action, skillparam::COMBO_NEXT_SKILL);
  if (chained <= 0) return false;
  const CSkillDef* def = ActionSkillDef(chained);
  const bool forSub = def != nullptr && def->GetAbil(kAbilSubPlayerSkill) != 0;
  IActionActor* performer = forSub ? actor->GetSubPlayer() : actor;
  if (performer == nullptr) return true;
  // The pointer is a reference all the way up to UpdateCombo's caller, so it changes there too,
  // even if the reservation below fails. A direction cancel later in the same call also gets this
  // actor.
  actor = performer;
  QdAction* reserved = performer->ReserveTransitActionByActionNo(chained, performer->GetDirection());
  if (reserved == nullptr || !IsComboDelay(performer)) return false;
  if (charge) CloseChargeGauge(performer);
  reserved->SetSlot(0);
  // The caster's own action carries on: no change is scheduled and no end marker is set for it.
  if (forSub) return false;
  lwActionMethods::ChangeToNextActionOnNextUpdate(lwAction(action), false, false);
  EndSkill(action);
  return true;
}

bool CancelByDirection(IActionActor* actor, QdAction* action, const QdPilot& pilot) {
  if (skillparam::GetInt(action, skillparam::COMBO_DIRECTION_CANCEL) == 0) return false;
  for (const SDirectionKey& entry : kCancelKeys) {
    if (!ActionSeams::BoundKeyDown(entry.key)) continue;
    const char* name = pilot.GetActionNameByKey(static_cast<int32_t>(entry.key));
    QdAction* reserved = name != nullptr ? actor->ReserveTransitAction(name, entry.bits) : nullptr;
    // A held key without a bound action, or whose reservation fails, gives way to the next entry.
    // With 1046 held but unbound and 1124 held and bound, the action is reserved with bits 2.
    if (reserved == nullptr) continue;
    // Closing the window stops ContinueInWindow from replacing the cancel with an attack before
    // the change takes effect.
    skillparam::SetInt(action, skillparam::COMBO_INPUT_OPEN, 0);
    lwActionMethods::ChangeToNextActionOnNextUpdate(lwAction(action), false, false);
    reserved->SetSlot(0);
    EndSkill(action);
    return true;
  }
  return false;
}

// The release of a charge is tried before the window, because only it can end the skill when
// nothing matches. The chain comes last in both branches, so recorded input wins over it.
bool ContinueCombo(IActionActor*& actor, QdAction* action, QdPilot& pilot, bool animationDone) {
  const bool charge = skillparam::GetInt(action, skillparam::USE_COMBO_CHARGE) != 0;
  if (animationDone) {
    if (ContinueAtEnd(actor, action, pilot, charge)) return true;
  } else {
    if (charge && pilot.HasReleasedChargeKey() && pilot.HasChargeKey() && ReleaseCharge(actor, action)) return true;
    if (ContinueInWindow(actor, action, pilot, charge)) return true;
  }
  return ContinueByChain(actor, action, charge);
}

void AdvisorHintBlink(bool blink) {
  if (SkillServices::Get().comboHintBlink) SkillServices::Get().comboHintBlink(blink);
}

}  // namespace

// Tries up to three sources in order: the combo of the action or its parent skill, the combo of
// the action it came from, and on the floor the weapon's connecting combo. The early return leaves
// subSkill as it was, so callers start it at 0.
int32_t FindNextComboActionNo(IActionActor* actor, QdAction* action, bool charge, int32_t& subSkill) {
  const QdPilot* pilot = PilotOf(actor);
  if (pilot == nullptr || action == nullptr) return 0;
  int32_t base = action->GetActionNo();
  const CSkillDef* def = ActionSkillDef(base);
  // Child skills share the parent's combo entry: action 5003 with parent 5001 is looked up as
  // 5001. The floor check below still uses 5003.
  if (def != nullptr && def->ParentSkill != 0) base = def->ParentSkill;
  int32_t next = pilot->GetNextComboAction(base, charge, subSkill);
  const int32_t from = skillparam::GetInt(action, skillparam::COMBO_FROM_ACTION);
  if (next == 0 && from > 0) next = pilot->GetNextComboAction(from, charge, subSkill);
  if (next == 0 && actor->IsMeetFloor() && pilot->IsHaveComboAction(action->GetActionNo())) {
    next = pilot->GetConnectComboAction(actor->GetEquippedWeaponType());
  }
  // A busy sub-player voids the whole match, not just its own part, so the caster does not go on
  // alone.
  if (subSkill != 0 && IsSubPlayerBusy(actor)) {
    subSkill = 0;
    return 0;
  }
  return next;
}

bool UpdateCombo(IActionActor*& actor, QdAction* action, bool animationDone) {
  QdPilot* pilot = PilotOf(actor);
  if (pilot == nullptr || action == nullptr) return false;
  if (IsComboAction(actor, *pilot, action) && ContinueCombo(actor, action, *pilot, animationDone)) return true;
  // The direction cancel is open to actions outside any combo too, but not once the animation has
  // finished.
  return !animationDone && CancelByDirection(actor, action, *pilot);
}

void EnterCombo(IActionActor* actor, QdAction* action, bool charge) {
  if (actor == nullptr || action == nullptr) return;
  if (charge) lwActorCombatMethods::ShowComboChargeGauge(lwActor(actor));
  const QdPilot* pilot = PilotOf(actor);
  if (pilot == nullptr) return;
  SkillServices& services = SkillServices::Get();
  std::list<int32_t> next;
  // False means nothing can follow, so the combo is reported as final and no next actions are
  // listed.
  if (!pilot->GetComboNextSkills(action->GetActionNo(), next)) {
    if (services.comboFinal) services.comboFinal(true);
    return;
  }
  const auto& addNext = ActionSeams::Get().comboAddNextAction;
  for (int32_t number : next) {
    const std::string name = ActionNameOfSkill(number);
    if (!name.empty() && addNext) addNext(name);
  }
  AdvisorHintBlink(false);
}

void ComboEvent(IActionActor* actor, QdAction* action, const std::string& key) {
  if (actor == nullptr || action == nullptr) return;
  const bool charge = skillparam::GetInt(action, skillparam::USE_COMBO_CHARGE) != 0;
  QdPilot* pilot = PilotOf(actor);
  // When the window opens, a charge keeps its key and starts the gauge time, while a plain combo
  // drops earlier presses so that only those inside the window count.
  if (key == "tat_start") {
    if (pilot != nullptr && charge) {
      pilot->RefreshInputKey();
      lwActorCombatMethods::SetComboChargeGaugeStartTime(lwActor(actor), kChargeGaugeWindowStart);
    } else if (pilot != nullptr) {
      pilot->ClearInputKeys();
    }
    AdvisorHintBlink(true);
  } else if (key == "tat_end") {
    // The end of the window puts a charge's key into the released state; a plain combo needs
    // nothing here.
    if (pilot != nullptr && charge) pilot->SetInputKeyState_Release();
  } else if (key == "combo_cancel") {
    if (pilot != nullptr && !charge) pilot->ClearInputKeys();
  }
}

void CleanUpCombo(IActionActor* actor, QdAction* current, QdAction* next) {
  if (actor == nullptr || current == nullptr) return;
  QdPilot* pilot = PilotOf(actor);
  if (pilot != nullptr && next != nullptr) {
    // Recorded keys survive only into a charge action, which still needs the held key.
    if (Text(next, "USE_COMBO_CHARGE") != "TRUE") pilot->ClearInputKeys();
    if (pilot->IsConnectCombo(actor->GetEquippedWeaponType(), next->GetActionNo())) {
      // Remembers where a connecting action came from, so that FindNextComboActionNo can fall back
      // to that action's combo when the new one has none.
      skillparam::SetInt(next, skillparam::COMBO_FROM_ACTION, current->GetActionNo());
    }
  }
  SkillServices& services = SkillServices::Get();
  if (skillparam::GetInt(current, skillparam::USE_COMBO_CHARGE) != 0 && SkillServices::WorldLoaded() &&
      services.showWorldFocusFilter) {
    services.showWorldFocusFilter(0, 1.0f, 0.0f, 0.4f, true, true, false);
  }
  // Connecting by weapon is not enough to keep the gauge: the next action needs a combo of its
  // own. Without a next action the gauge is left alone.
  if (pilot != nullptr && next != nullptr && !pilot->IsHaveComboAction(next->GetActionNo())) CloseChargeGauge(actor);
}

}  // namespace skilllib
