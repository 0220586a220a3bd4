/*
 * Turns a landed blow into what the player sees and hears, then has the target list apply its
 * results. The entry points differ in who strikes (player skill, monster, projectile) but share
 * one course: WalkTargets visits the entries that count, PlayWeaponSound and DefaultDoDamage add
 * sound, effect and hold, and only afterwards are the results applied. The state lives in the
 * action or projectile, mainly its target list, and whether that list is cleared at the end varies
 * by entry point. Outside services are optional and are tested before use.
 */
#include "client/script/skill/SkillHits.h"

#include <algorithm>

#include "base/text/TextConvert.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillActors.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillDispatch.h"
#include "client/script/skill/SkillEffects.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/projectile/QdProjectile.h"
#include "rules/skills/CSkillDef.h"

namespace skilllib {

namespace {

constexpr int32_t kHitEffectSlot = 12;
constexpr int32_t kMonsterTargetEffectSlot = 124;

// The entries that count (a result that is not a miss) whose pilot exists,
// with the pilot's actor (which may be null).
template <typename F>
void WalkTargets(QdActionTargetList& list, F&& visit) {
  // Without a registry no pilot can be found, so nobody is visited; callers still go on to apply
  // the list.
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  if (registry == nullptr) return;
  // Marks the first visited entry, not the first in the list: with miss, hit, hit the second entry
  // gets true. It is used up even if that entry's actor is null.
  bool first = true;
  for (QdActionTargetInfo& entry : list.GetTargets()) {
    if (entry.kResult.IsMissed()) continue;
    IActionPilot* pilot = registry->FindPilot(entry.kTarget);
    if (pilot == nullptr) continue;
    visit(entry, pilot->GetActor(), first);
    first = false;
  }
}

void PlaySound(IActionActor* actor, const std::string& sound) {
  if (actor != nullptr && !sound.empty()) actor->AttachSound(0, sound, 0.0f, 80.0f, 100.0f);
}

// The one spelling of a full application. Effects and sounds of the targets are meant to come
// before it, as in each function that walks the list.
void ApplyInFull(QdActionTargetList& list) { list.ApplyActionEffects(false, false, 0.0f, false); }

// Shared by both monster attacks. It adds effects and sounds only; applying and clearing the list
// stays with the callers. Both pointers must have been tested before.
void MeleeHit(IActionActor* monster, QdAction* action, bool withTargetEffect) {
  QdActionTargetList& list = action->GetTargetList();
  bool soundPlayed = false;
  WalkTargets(list, [&](QdActionTargetInfo& entry, IActionActor* target, bool first) {
    if (withTargetEffect && target != nullptr) {
      const int32_t actionNo = action->GetActionNo();
      const std::string node = monster->GetAnimationInfo("TARGET_EFFECT_NODE", actionNo);
      const std::string effect = monster->GetAnimationInfo("TARGET_EFFECT", actionNo);
      if (!node.empty() && !effect.empty()) target->AttachParticle(kMonsterTargetEffectSlot, node, effect);
    }
    // With target effects the sound waits for the first target that has an actor, hence the
    // separate soundPlayed; without them it goes with the first counted entry, whatever its actor.
    const bool soundHere = withTargetEffect ? (!soundPlayed && target != nullptr) : first;
    if (soundHere) {
      soundPlayed = true;
      if (monster->IsUnitType(kUnitSummoned)) {
        PlaySound(target, GetSummonedHitSound(monster));
      } else {
        SkillHelpFunc_PlayWeaponSound(monster, action, entry.kResult.GetCritical(), target, entry);
      }
    }
    SkillHelpFunc_DefaultDoDamage(monster, target, entry);
  });
}

}  // namespace

// Despite its name it changes no hit points: it raises event 13, shows the hit effect and holds
// caster and target for a moment. The results are applied by the callers through the target list.
void SkillHelpFunc_DefaultDoDamage(IActionActor* caster, IActionActor* target, const QdActionTargetInfo& entry) {
  if (caster == nullptr || target == nullptr) return;
  // Parameters come from the caster's current action, which for a projectile may no longer be the
  // one that fired it. A caster with no action gets no effect, and neither does a caster who is
  // his own target.
  QdAction* action = caster->GetAction();
  if (action == nullptr || target->GetPilotGuid() == caster->GetPilotGuid()) return;
  NiPoint3 at = target->GetABVShapeWorldPos(entry.byABVIndex);
  ProcessEtc(caster, action, 13);
  if (!IsTrue(action, "NO_DEFAULT_HIT_EFFECT")) {
    // The clamp also keeps the negation below in range, since negating the smallest int32 would
    // overflow.
    const int32_t spread = std::clamp(Int(action, "HIT_TARGET_EFFECT_RANDOM_OFFSET"), -100000, 100000);
    SkillServices& services = SkillServices::Get();
    if (spread != 0 && services.randomInRange) {
      // The parameter may be negative, so the ends are sorted: both 30 and -30 give the range -30
      // to 30. Each axis draws its own number.
      const int32_t low = std::min(-spread, spread);
      const int32_t high = std::max(-spread, spread);
      at.x += static_cast<float>(services.randomInRange(low, high));
      at.y += static_cast<float>(services.randomInRange(low, high));
      at.z += static_cast<float>(services.randomInRange(low, high));
    }
    std::string effect;
    if (entry.kResult.GetCritical()) {
      effect = Text(action, "CRITICAL_HIT_TARGET_EFFECT_ID");
      if (effect.empty()) effect = "e_dmg_cri";
    } else {
      effect = Text(action, "HIT_TARGET_EFFECT_ID");
      if (effect.empty()) effect = "e_dmg";
    }
    const std::string node = Text(action, "HIT_TARGET_EFFECT_TARGET_NODE");
    // A named node replaces the hit point altogether, so the random offset shows only when no node
    // is set.
    target->AttachParticleToPoint(kHitEffectSlot, node.empty() ? at : target->GetNodeWorldPos(node), effect);
  }
  // Not the mirror of the test above: the effect is skipped when its switch is true, while the
  // hold runs only when its switch counts as false. A value that is neither would give the effect
  // without the hold.
  if (!IsFalse(action, "NO_DAMAGE_HOLD")) return;
  float hold = Float(action, "DAMAGE_HOLD_TIME");
  if (hold <= 0.0f) hold = 0.145f;
  const int32_t ms = Milliseconds(hold);
  SkillServices& services = SkillServices::Get();
  if (services.animSpeedInPeriod) services.animSpeedInPeriod(caster, 0.01f, ms);
  if (services.shakeInPeriod) {
    // The caster shakes for half the time by whole-number division, so 145 ms gives him 72 and the
    // target 145.
    services.shakeInPeriod(caster, 5.0f, ms / 2);
    services.shakeInPeriod(target, 5.0f, ms);
  }
}

void SkillHelpFunc_DefaultHitOneTime(IActionActor* actor, QdAction* action, bool fullApply) {
  if (actor == nullptr || action == nullptr) return;
  SkillHelpFunc_PlayHitSound(actor, action);
  QdActionTargetList& list = action->GetTargetList();
  // The action decides once for all targets whether they get effects; sounds and results do not
  // depend on it.
  const bool damage = skillparam::GetInt(action, skillparam::USE_DMG_EFFECT) == 1;
  WalkTargets(list, [&](QdActionTargetInfo& entry, IActionActor* target, bool first) {
    if (first) SkillHelpFunc_PlayWeaponSound(actor, action, entry.kResult.GetCritical(), target, entry);
    if (damage) SkillHelpFunc_DefaultDoDamage(actor, target, entry);
  });
  // The locally controlled actor applies its results with other flags unless the caller asks for
  // the full form. Only the full form also clears the ignored effects, and neither clears the
  // target list.
  if (actor->IsUnderMyControl() && !fullApply) {
    list.ApplyActionEffects(true, true, 0.0f, false);
  } else {
    ApplyInFull(list);
    if (SkillServices::Get().clearIgnoreEffects) SkillServices::Get().clearIgnoreEffects(actor);
  }
}

// One blow of several that share a single result. hitIndex counts from 0, so with 3 hits index 2
// is the last; it should come once per list, because it rewrites the stored values.
void SkillHelpFunc_DoDividedDamage(IActionActor* actor, QdAction* action, int32_t hitIndex) {
  if (actor == nullptr || action == nullptr) return;
  const int32_t hits = lwActionMethods::GetAbil(lwAction(action), 2089);
  // Also protects the division below from zero. Nothing at all happens then, not even a sound.
  if (hits < 1) return;
  QdActionTargetList& list = action->GetTargetList();
  // Adds in 64 bits so that the largest index cannot overflow.
  const bool last = static_cast<int64_t>(hitIndex) + 1 == hits;
  const bool damage = skillparam::GetInt(action, skillparam::USE_DMG_EFFECT) == 1;
  for (QdActionTargetInfo& entry : list.GetTargets()) {
    if (!last || entry.kResult.IsMissed()) continue;
    const int32_t value = entry.kResult.GetValue();
    const int32_t share = value / hits;
    // The last blow takes what rounding left over: 100 in 3 hits has a share of 33, so 100 - 2 *
    // 33 = 34 remains. This runs before the walk, so sounds and effects see the reduced value as
    // well.
    entry.kResult.SetValue(static_cast<int32_t>(value - static_cast<int64_t>(hits - 1) * share));
  }
  WalkTargets(list, [&](QdActionTargetInfo& entry, IActionActor* target, bool first) {
    if (first) SkillHelpFunc_PlayWeaponSound(actor, action, entry.kResult.GetCritical(), target, entry);
    if (damage) SkillHelpFunc_DefaultDoDamage(actor, target, entry);
  });
  if (last) {
    ApplyInFull(list);
  } else {
    // Earlier blows pass the hit count and leave the stored values whole, which the remainder sum
    // of the last blow relies on.
    list.ApplyOnlyDamage(hits, false, 0.0f);
  }
}

bool SkillFunc_ProcessHitMsg(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr || actor->GetPilot() == nullptr || actor->GetUnit() == nullptr) {
    return false;
  }
  // Goes on only for the actor under local control or for a summon of the local player; for others
  // it answers false and leaves the list alone.
  if (!actor->IsUnderMyControl()) {
    IPilotRegistry* registry = IPilotRegistry::GetCurrent();
    if (!actor->IsUnitType(kUnitSummoned) || registry == nullptr || !registry->IsMySummon(actor->GetUnit())) {
      return false;
    }
  }
  // Called before the other conditions, since it may start a timer. When it does, the search below
  // is left out.
  const bool timerStarted = StartAttackTimer(action, 6);
  if (!timerStarted && skillparam::GetInt(action, skillparam::ATTACK_TIMER_EVENT) <= 0 &&
      skillparam::GetInt(action, skillparam::USE_TARGET_LIST_MODIFY) > 0 && !IsHitCountReached(action)) {
    // Counted before the search, so a search that finds nobody still uses up one hit.
    IncreaseHitCount(action);
    // The search answers 0 whatever it found: the list tells.
    action->CreateActionTargetList(actor, action, false, false);
    if (!action->GetTargetList().empty()) {
      ProcessLinkageEffect(actor, action, 6);
      action->BroadCastTargetListModify(actor->GetPilot(), false);
    }
  }
  // Cleared on every path that gets this far, with or without a search. True means the message was
  // handled, not that something was hit.
  action->ClearTargetList();
  return true;
}

void Act_Mon_Melee_DoDamage(IActionActor* monster, QdAction* action) {
  if (monster == nullptr || action == nullptr || action->GetTargetList().empty()) return;
  MeleeHit(monster, action, true);
  // The parameter can hold back the results while effects and sounds have already been shown.
  if (skillparam::GetInt(action, skillparam::MONSTER_MELEE_NOT_APPLIED) != 1) ApplyInFull(action->GetTargetList());
  // An actor whose "lightning" parameter is "true" keeps its targets for later use.
  if (monster->GetParam("lightning") != "true") action->ClearTargetList();
}

// The plain form: it acts only for action parameter 2, shows no target effect, and always applies
// and then clears.
void Actor_Mob_Base_DoDefaultMeleeAttack(IActionActor* monster, QdAction* action) {
  if (monster == nullptr || action == nullptr || action->GetTargetList().empty() || action->GetActionParam() != 2) {
    return;
  }
  MeleeHit(monster, action, false);
  ApplyInFull(action->GetTargetList());
  action->ClearTargetList();
}

bool SkillFunc_ProjectileHitOneTime(QdProjectile* projectile) {
  if (projectile == nullptr) return false;
  const CSkillDef* skill = ActionSkillDef(projectile->GetParentActionNo());
  QdActionTargetList& list = projectile->GetTargetList();
  // The applied test keeps one list from taking effect twice, as the list is not cleared here.
  if (skill == nullptr || list.empty() || list.IsActionEffectApplied()) return false;
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionPilot* casterPilot = registry != nullptr ? registry->FindPilot(projectile->GetParentPilotGuid()) : nullptr;
  if (casterPilot == nullptr) {
    // With the caster gone the targets still take the results, but without effects or sound, and
    // the answer is false whatever the penetration count.
    ApplyInFull(list);
    return false;
  }
  IActionActor* caster = casterPilot->GetActor();
  const std::string name = MB(skill->GetActionName());
  SkillServices& services = SkillServices::Get();
  WalkTargets(list, [&](QdActionTargetInfo& entry, IActionActor* target, bool first) {
    if (first && target != nullptr && services.playWeaponSound) services.playWeaponSound(target, caster, name, entry);
    SkillHelpFunc_DefaultDoDamage(caster, target, entry);
  });
  ApplyInFull(list);
  // Any count other than 0 answers true, a negative one included.
  return projectile->GetPenetrationCount() != 0;
}

void SkillHelpFunc_PlayHitSound(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return;
  PlaySound(actor, Text(action, "HIT_SOUND_ID"));
  // The sound by sex is added to the general one above, not played instead of it.
  if (actor->GetAbil(3) != 1) return;
  // A male character takes the female sound when no male one is set.
  const std::string male = Text(action, "HIT_SOUND_ID_MALE");
  PlaySound(actor, male.empty() ? Text(action, "HIT_SOUND_ID_FEMALE") : male);
}

void SkillHelpFunc_PlayWeaponSound(IActionActor* caster, QdAction* action, bool critical, IActionActor* target,
                                   const QdActionTargetInfo& entry) {
  if (caster == nullptr || action == nullptr || target == nullptr) return;
  SkillServices& services = SkillServices::Get();
  // A critical hit replaces the action's ID with one fixed name, so all actions share the same
  // critical sound key.
  if (services.playWeaponSound) services.playWeaponSound(target, caster, critical ? "Critical_dmg" : action->GetID(), entry);
}

std::string GetSummonedHitSound(IActionActor* actor) {
  const QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  if (current == nullptr) return std::string();
  // The cast removes only the const added to the local pointer; GetAction hands out a non-const
  // action.
  return lwActionMethods::GetParentSkillNo(lwAction(const_cast<QdAction*>(current))) == 1 ? "sum_pet-hit-01"
                                                                                          : "sum_pet-hit-02";
}

// Answers true only if a sound was really attached. Kinds without a parameter name here, such as 3
// and 5, answer false.
bool ProcessEventSound(IActionActor* actor, QdAction* action, int32_t kind) {
  const char* name = nullptr;
  switch (kind) {
    case 1: name = "FIRE_SOUND_ID"; break;
    case 2: name = "CLEANUP_SOUND_ID"; break;
    case 4: name = "FIRE_MSG_SOUND_ID"; break;
    case 6: name = "HIT_MSG_SOUND_ID"; break;
    default: return false;
  }
  const std::string sound = Text(action, name);
  if (sound.empty() || actor == nullptr) return false;
  IActionActor* player = actor;
  // On clean-up an entity lets its caller play the sound; without a caller there is none.
  if (kind == 2 && actor->IsUnitType(kUnitEntity)) player = actor->GetCallerActor();
  if (player == nullptr) return false;
  player->AttachSound(0, sound, 0.0f, 0.0f, 0.0f);
  return true;
}

}  // namespace skilllib
