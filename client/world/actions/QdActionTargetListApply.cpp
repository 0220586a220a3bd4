/*
 * Turns the stored hit outcomes into changes of the scene, in three forms: the whole list once,
 * the entries of one target, or a fraction of the damage. Each form first needs a world, the
 * caster's actor and the skill, then walks a copy of the entries. EntryTarget resolves an entry to
 * pilot, unit and actor and settles revivals and units still loading; gauge, reaction, numbers and
 * effects follow for the targets it returns. Two pieces of state outlast a call: the applied flag
 * of the list, which guards the first form, and the hit point stamp on the pilot, which keeps an
 * older result from moving the gauge.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text/TextConvert.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

// Returns a temporary, so a c_str() taken from it is valid just to the end of that statement. The
// loops below that log a target several times hold the text in a named string instead.
std::string GuidText(const Kt::GUID& guid) { return MB(guid.str()); }

bool IsDeathEffect(int32_t effectNo) {
  return effectNo == QdActionTargetList::ACTIONEFFECT_DIE || effectNo == QdActionTargetList::ACTIONEFFECT_DIE2;
}

// The abilities of the target's pilot the effect filter reads.
struct SEffectFilter {
  // The three values are read when the filter is built, before the effects of the entry are added,
  // so an effect that changes these abilities does not alter the filtering of the ones after it.
  int32_t i3039 = 0;
  int32_t i3092 = 0;
  // Not used by Passes. The whole-list form tests it separately, and there a nonzero value holds
  // back all effects but the resurrection.
  int32_t i517 = 0;

  explicit SEffectFilter(const IActionPilot& pilot)
      : i3039(pilot.GetAbil(3039)), i3092(pilot.GetAbil(3092)), i517(pilot.GetAbil(517)) {}

  bool Passes(int32_t effectNo, const QdActionResult& result) const {
    // Death effects pass in any case. Otherwise ability 3039 decides: 0 lets everything through, 1
    // needs ability 3092 and a result without extension 0, 512 needs a nonzero effect number and a
    // result with a hit reaction. Any other value, 2 for example, leaves just the death effects.
    return IsDeathEffect(effectNo) || i3039 == 0 || (i3039 == 1 && i3092 != 0 && !result.GetExtension0()) ||
           (i3039 == 512 && effectNo != 0 && result.GetHitReaction());
  }
};

bool HasVisibleEffect(const QdActionResult& result) {
  for (int i = 0; i < result.GetEffectNum(); ++i) {
    // An effect number without a definition is skipped rather than treated as visible. One effect
    // with ability 2040 above 0 is enough for the whole result.
    const CEffectDef* def = ActionEffectDef(result.GetEffect(i));
    if (def != nullptr && def->GetAbil(2040) > 0) return true;
  }
  return false;
}

// The local player's own action: the caster is the player, its sub-player
// or its summon.
bool IsMyActionOf(const IPilotRegistry& registry, const Kt::GUID& caster, const CUnit* casterUnit) {
  Kt::GUID player;
  const bool hasPlayer = registry.GetPlayerPilotGuid(player);
  if (hasPlayer && player == caster) return true;
  if (casterUnit == nullptr) return false;
  // The caller is compared only when a player GUID was found; otherwise an empty caller could
  // match the default-constructed GUID.
  if (casterUnit->IsUnitType(0x1000)) return hasPlayer && casterUnit->GetCaller() == player;
  if (casterUnit->IsUnitType(0x40)) return registry.IsMySummon(casterUnit);
  return false;
}

// The target turns to the caster and shows a hit reaction.
void ShowHitReaction(IActionActor& target, const IActionPilot& pilot, const CUnit& unit, const NiPoint3& casterPoint,
                     const QdActionResult& result, const Kt::GUID& caster, int32_t instanceID,
                     const CSkillDef* skill) {
  // Players are not turned, nor are pilots with ability 3043 set. The turn does not depend on
  // IsHitReactionAllowed, so a blocked hit can still make the target face the caster.
  if (pilot.GetAbil(3043) == 0 && unit.UnitType() != UT_PLAYER) target.LookAt(casterPoint, true, true, true);
  if (QdActionTargetList::IsHitReactionAllowed(&pilot, &result)) {
    target.AddEffect(QdActionTargetList::ACTIONEFFECT_HIT_REACTION, 0, 0.0f, caster, instanceID, 0, true, skill);
  }
}

// Chain attacks count the skills that hit every target: of type 2, or with
// that bit of the type.
void ReportChainAttack(IActionActor& caster, const CSkillDef* skill, int32_t actionNo, bool byTypeBit = false) {
  if (skill == nullptr || !caster.IsUnderMyControl()) return;
  const uint8_t type = skill->GetType();
  // A skill of type 3 has bit 0x2 set but is not equal to 2, so it counts with byTypeBit and not
  // without it. Type 2 counts both ways.
  if (byTypeBit ? (type & 0x2) != 0 : type == 2) caster.AddChainAttack(actionNo);
}

// Adds the (number, second value) pairs attached to the result. They do not run through
// SEffectFilter, and neither ability 517 nor noReactions holds them back. The flag before the
// skill is true while the result is unconfirmed, as for the plain effects.
void AddPairEffects(IActionActor& target, const QdActionResult& result, const Kt::GUID& caster, int32_t instanceID,
                    uint32_t stamp, const CSkillDef* skill) {
  for (int i = 0; i < result.GetAttachedEffectCount(); ++i) {
    const std::pair<int32_t, int32_t>* pair = result.GetAttachedEffect(i);
    target.AddEffect(pair->first, pair->second, 0.0f, caster, instanceID, stamp, !result.GetConfirmed(), skill);
  }
}

}  // namespace

// A non-null return guarantees that a current registry exists and that casterPilot is set. The
// callers rely on this when they dereference the registry and the pilot without a test of their
// own.
IActionActor* QdActionTargetList::FindCasterActor(const char* noPilotLine, const char* noActorLine,
                                                 IActionPilot*& casterPilot) const {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  casterPilot = registry != nullptr ? registry->FindPilot(m_kCaster) : nullptr;
  if (casterPilot == nullptr) {
    NiLogger(12, noPilotLine, GuidText(m_kCaster).c_str());
    return nullptr;
  }
  IActionActor* caster = casterPilot->GetActor();
  if (caster == nullptr) NiLogger(12, noActorLine, GuidText(m_kCaster).c_str(), MB(casterPilot->GetName()).c_str());
  return caster;
}

// When an actor is returned, pilot and unit are both non-null; after a null return the caller must
// skip the entry, since either may be missing. With dieWhenLoading, an entry without a pilot is
// passed on to have its waiting unit dropped if the result is deadly.
IActionActor* QdActionTargetList::EntryTarget(const QdActionTargetInfo& entry, bool dieWhenLoading,
                                              IActionPilot*& pilot, CUnit*& unit) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  pilot = registry != nullptr ? registry->FindPilot(entry.kTarget) : nullptr;
  unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  if (pilot == nullptr && dieWhenLoading) ApplyDieEffectToStillLoadingPilot(entry.kTarget, &entry.kResult);
  if (unit == nullptr) return nullptr;
  if (entry.kResult.GetRevive()) {
    // A revived unit gets at least 1 hit point: a remaining value of 0 is raised to 1, while 350
    // stays 350. Nothing else of the entry is applied, neither numbers nor effects, and the sync
    // stamp is not taken.
    pilot->SetAbil(101, std::max(entry.kResult.GetRemainHP(), 1));
    // The qualified name calls CUnit's own SetState directly, so an override in a derived class
    // would not run here.
    unit->CUnit::SetState(4);
    return nullptr;
  }
  return pilot->GetActor();
}

bool QdActionTargetList::TakeHPStamp(IActionPilot& pilot) const {
  // A list without a stamp (0) is accepted and leaves the pilot's stamp as it was. With stamp 40
  // and a last stamp of 39 the call accepts and stores 40; a second entry for the same pilot then
  // finds 40 >= 40 and is refused. The call changes the pilot, so it must be made once per entry.
  if (m_uiSyncStamp != 0 && pilot.GetLastHPStamp() >= m_uiSyncStamp) return false;
  if (m_uiSyncStamp > 0) pilot.SetLastHPStamp(m_uiSyncStamp);
  return true;
}

void QdActionTargetList::ReactToSkill(IActionActor& caster, IActionActor& target, const IActionPilot& pilot,
                                      const CUnit& unit, const QdActionResult& result, const CSkillDef* skill,
                                      bool chainByTypeBit) const {
  // The skill must not be null here; both callers return early without one. A target that is
  // already down or blown up keeps its pose, but the chain attack below is still reported.
  if (!target.IsDownState() && !target.IsBlowUp() && skill->GetAbil(3039) == 0) {
    if (pilot.GetAbil(3043) == 0 && unit.UnitType() != UT_PLAYER) target.LookAt(caster.GetPos(), true, true, true);
    if (IsHitReactionAllowed(&pilot, &result)) {
      target.AddEffect(ACTIONEFFECT_HIT_REACTION, 0, 0.0f, m_kCaster, m_iInstanceID, 0, true, skill);
    }
  }
  ReportChainAttack(caster, skill, m_iActionNo, chainByTypeBit);
}

void QdActionTargetList::ApplyPartialDamage(IActionActor& caster, IActionActor& target, IActionPilot& pilot,
                                            CUnit& unit, const QdActionResult& result, const CSkillDef* skill,
                                            int32_t divisor, float jitter) const {
  // The reaction belongs to the hit and not to the amount, so it runs before the divisor is looked
  // at.
  ReactToSkill(caster, target, pilot, unit, result, skill, true);
  // A divisor of 0 gives no quotient: no damage and no drain.
  if (divisor == 0) return;
  if (result.GetValue() > 0) {
    // The quotient is cut toward zero: a value of 250 with divisor 4 shows 62. A value smaller
    // than the divisor gives 0 and shows no number.
    const int32_t part =
        static_cast<int32_t>(std::trunc(static_cast<float>(result.GetValue()) / static_cast<float>(divisor)));
    if (part > 0) {
      ShowDamageNumber(&caster, &target, part, jitter, result.GetCritical(), &result);
      const int32_t current = unit.GetAbil(101);
      // The gauge moves from the current to the lowered value, for instance 100 to 38 for a part
      // of 62. A part larger than the current hit points leaves the gauge alone, so this form does
      // not take it below zero.
      if (current - part >= 0 && result.HasRemainHP()) target.RefreshHPGaugeBar(current, current - part, &caster, true);
    }
  }
  // Ability 2091 multiplies ability 7691 and counts as at least 1. With 2091 at 0 and 7691 at 30
  // the amount is 30, and divisor 4 makes it 7. It is added to the pilot's ability 6331 if ability
  // 6330 is 2, and the sum is kept from going below 0.
  const int32_t drain = std::max(skill->GetAbil(2091), 1) * skill->GetAbil(7691);
  if (drain > 0 && pilot.GetAbil(6330) == 2) {
    const int32_t part = static_cast<int32_t>(std::trunc(static_cast<float>(drain) / static_cast<float>(divisor)));
    if (part != 0) pilot.SetAbil(6331, std::max(pilot.GetAbil(6331) + part, 0));
  }
}

void QdActionTargetList::ApplyActionEffects(bool noReactions, bool noDamageDisplay, float jitter, bool noReflection) {
  if (m_bActionEffectApplied || m_kTargets.empty() || IWorld::GetCurrent() == nullptr) return;
  IActionPilot* casterPilot = nullptr;
  IActionActor* caster =
      FindCasterActor("QdActionTargetList::ApplyActionEffects() No Caster Pilot. CasterGUID : %s\n",
                      "QdActionTargetList::ApplyActionEffects() No Caster Actor. CasterGUID : %s \n", casterPilot);
  if (caster == nullptr) return;
  // Set only once the caster was found, so a call that came too early can be repeated. It is set
  // before the skill lookup, so a list whose skill is unknown counts as applied too.
  m_bActionEffectApplied = true;
  const bool myAction = IsMyActionOf(*IPilotRegistry::GetCurrent(), m_kCaster, casterPilot->GetUnit());
  // The calls into actors and pilots below reach code that may change the list. Walking a copy
  // keeps the entry references valid if that happens.
  const std::vector<QdActionTargetInfo> targets = m_kTargets;
  const CSkillDef* skill = ActionSkillDef(m_iActionNo);
  if (skill == nullptr) return;
  if (skill->GetAbil(2086) > 0) {
    caster->MoveByDirection(caster->GetDirection(), static_cast<float>(skill->GetAbil(2086)), 1.0f, true);
  }
  // Read once after the move above, so all targets turn toward the same point.
  const NiPoint3 casterPoint = caster->GetPos();
  for (const QdActionTargetInfo& entry : targets) {
    const QdActionResult& result = entry.kResult;
    IActionPilot* pilot = nullptr;
    CUnit* unit = nullptr;
    IActionActor* target = EntryTarget(entry, true, pilot, unit);
    if (target == nullptr) continue;
    const SEffectFilter filter(*pilot);
    const bool missed = result.IsMissed();
    // TakeHPStamp stands first on purpose of order: the stamp is recorded even if a later
    // condition, such as a miss or a dead unit, leaves the gauge unchanged. A negative iRemainHP
    // means there is no value to show.
    if (TakeHPStamp(*pilot) && entry.iRemainHP >= 0 && !missed && result.HasRemainHP() && !unit->IsDead()) {
      target->RefreshHPGaugeBar(pilot->GetAbil(101), entry.iRemainHP, caster, entry.iRemainHP > 0);
    }
    if (!missed) {
      if (!noReactions) {
        if (!target->IsDownState() && !target->IsBlowUp() && result.GetHitReaction()) {
          ShowHitReaction(*target, *pilot, *unit, casterPoint, result, m_kCaster, m_iInstanceID, skill);
        }
        ReportChainAttack(*caster, skill, m_iActionNo);
      }
      // The element marks are rolled into the result, hence the cast. The result belongs to the
      // local copy, so the entry in m_kTargets keeps its marks as they were.
      AttachElementHitEffects(casterPilot->GetUnit(), target, const_cast<QdActionResult*>(&result));
    }
    // Not limited to hits, because ShowHitNumbers also draws the miss mark. Ability 6017 on the
    // target suppresses marks, numbers and reflected damage together.
    if (!noDamageDisplay && unit->GetAbil(6017) == 0) ShowHitNumbers(*caster, *target, result, jitter, noReflection);
    bool death = false;
    for (int i = 0; i < result.GetEffectNum(); ++i) {
      const int32_t effectNo = result.GetEffect(i);
      death = IsDeathEffect(effectNo);
      if (!filter.Passes(effectNo, result)) continue;
      // Resurrection ignores noReactions and ability 517, ACTIONEFFECT_DIE ignores just
      // noReactions, and any other effect needs noReactions off and ability 517 at 0. All of them
      // must have passed the filter first.
      const bool add = effectNo == ACTIONEFFECT_RESURRECTION01 ||
                       ((effectNo == ACTIONEFFECT_DIE || !noReactions) && filter.i517 == 0);
      if (add) {
        target->AddEffect(effectNo, 0, 0.0f, m_kCaster, m_iInstanceID, m_uiSyncStamp, !result.GetConfirmed(), skill);
      }
    }
    // The last attacker is recorded only for a result with both a visible effect and a hit
    // reaction. The one-target form asks for the visible effect alone.
    if (HasVisibleEffect(result) && result.GetHitReaction()) {
      unit->SetLastAttacker(m_kCaster);
      target->SetSendBlowStatus(myAction || target->IsMyActor(), 0, 0);
    }
    if (!death) AddPairEffects(*target, result, m_kCaster, m_iInstanceID, m_uiSyncStamp, skill);
  }
}

void QdActionTargetList::ShowHitNumbers(IActionActor& caster, IActionActor& target, const QdActionResult& result,
                                        float jitter, bool noReflection) const {
  // Integer division splits the value evenly: 100 over 3 hits shows 33 three times. With 250 hits
  // and a value of 1000 the part is still 1000 / 250 = 4, shown 100 times, because the bound
  // shortens the loop and not the divisor.
  const int32_t hits = result.GetAbil(108);
  if (hits > 0) {
    // The count comes from the server; the display stops at a bound.
    const int32_t part = result.GetValue() / hits;
    for (int32_t i = 0; i < std::min(hits, MAX_DISPLAYED_HITS); ++i) {
      ShowMissOrBlock(&result, &caster, &target);
      ShowDamageNumber(&caster, &target, part, jitter, result.GetCritical(), &result);
    }
  } else {
    ShowMissOrBlock(&result, &caster, &target);
    ShowDamageNumber(&caster, &target, result.GetValue(), jitter, result.GetCritical(), &result);
  }
  if (!noReflection) ShowReflectedDamage(&caster, &target, result.GetAbil(526), &result);
}

// Neither reads nor sets the applied flag, so it can run before or after the whole-list form; the
// hit point stamp alone keeps the gauge from being set twice. Several entries for the same target
// are all applied.
void QdActionTargetList::ApplyActionEffects(const Kt::GUID& targetGuid) {
  if (IWorld::GetCurrent() == nullptr) return;
  IActionPilot* casterPilot = nullptr;
  IActionActor* caster = FindCasterActor(
      "QdActionTargetList::ApplyActionEffects()[1] No Caster Pilot. CasterGUID : %s\n",
      "QdActionTargetList::ApplyActionEffects()[1] No Caster Actor. CasterGUID : %s CasterName : %s\n", casterPilot);
  if (caster == nullptr) return;
  const std::vector<QdActionTargetInfo> targets = m_kTargets;
  if (targets.empty()) return;
  const CSkillDef* skill = ActionSkillDef(m_iActionNo);
  if (skill == nullptr) return;
  client::OutputDebug(
      "QdActionTargetList::ApplyActionEffects[1] ActionInstanceID : %d Pilot : GUID %s NAME : %s EffectSize : %d\n",
      m_iInstanceID, GuidText(m_kCaster).c_str(), MB(casterPilot->GetName()).c_str(),
      static_cast<int>(targets.size()));
  const IPilotRegistry& registry = *IPilotRegistry::GetCurrent();
  for (const QdActionTargetInfo& entry : targets) {
    if (entry.kTarget != targetGuid) continue;
    const QdActionResult& result = entry.kResult;
    // This lookup serves the log line only. EntryTarget searches again and handles the missing
    // pilot.
    if (registry.FindPilot(entry.kTarget) == nullptr) client::OutputDebug("Target Pilot Not Found\n");
    IActionPilot* pilot = nullptr;
    CUnit* unit = nullptr;
    IActionActor* target = EntryTarget(entry, true, pilot, unit);
    if (target == nullptr) continue;
    const SEffectFilter filter(*pilot);
    const bool missed = result.IsMissed();
    ShowMissOrBlock(&result, caster, target);
    if (TakeHPStamp(*pilot) && entry.iRemainHP >= 0 && !missed && result.HasRemainHP()) {
      target->RefreshHPGaugeBar(pilot->GetAbil(101), entry.iRemainHP, caster, true);
    }
    if (!missed) ReactToSkill(*caster, *target, *pilot, *unit, result, skill, false);
    ShowDamageNumber(caster, target, result.GetValue(), 0.0f, result.GetCritical(), &result);
    ShowReflectedDamage(caster, target, result.GetAbil(526), &result);
    const std::string targetText = GuidText(entry.kTarget);
    const std::string targetName = MB(pilot->GetName());
    bool death = false;
    for (int i = 0; i < result.GetEffectNum(); ++i) {
      const int32_t effectNo = result.GetEffect(i);
      death = IsDeathEffect(effectNo);
      client::OutputDebug("iEffectID:%d Pilot : GUID %s NAME : %s\n", effectNo, targetText.c_str(),
                          targetName.c_str());
      if (!filter.Passes(effectNo, result)) continue;
      client::OutputDebug("pkActor->AddEffect iEffectID:%d Pilot : GUID %s NAME : %s\n", effectNo,
                          targetText.c_str(), targetName.c_str());
      target->AddEffect(effectNo, 0, 0.0f, m_kCaster, m_iInstanceID, m_uiSyncStamp, !result.GetConfirmed(), skill);
    }
    if (HasVisibleEffect(result)) {
      unit->SetLastAttacker(m_kCaster);
      target->SetSendBlowStatus(caster->IsUnderMyControl() || registry.IsMySummon(casterPilot->GetUnit()), 0, 0);
    }
    if (death) continue;
    for (int i = 0; i < result.GetAttachedEffectCount(); ++i) {
      client::OutputDebug("iEffectID:%d Pilot : GUID %s NAME : %s\n", result.GetAttachedEffect(i)->first,
                          targetText.c_str(), targetName.c_str());
    }
    AddPairEffects(*target, result, m_kCaster, m_iInstanceID, m_uiSyncStamp, skill);
  }
}

// Neither the applied flag nor the pilot's stamp is touched, so it can run several times for one
// action and leaves both free for a later full application.
void QdActionTargetList::ApplyOnlyDamage(int32_t divisor, bool withEffects, float jitter) {
  if (IWorld::GetCurrent() == nullptr || m_kTargets.empty()) return;
  IActionPilot* casterPilot = nullptr;
  IActionActor* caster = FindCasterActor(
      "QdActionTargetList::ApplyOnlyDamage() No Caster Pilot. CasterGUID : %s\n",
      "QdActionTargetList::ApplyOnlyDamage() No Caster Actor. CasterGUID : %s CasterName : %s\n", casterPilot);
  if (caster == nullptr) return;
  const std::vector<QdActionTargetInfo> targets = m_kTargets;
  const CSkillDef* skill = ActionSkillDef(m_iActionNo);
  if (skill == nullptr) return;
  for (const QdActionTargetInfo& entry : targets) {
    const QdActionResult& result = entry.kResult;
    IActionPilot* pilot = nullptr;
    CUnit* unit = nullptr;
    // Passing false leaves a unit that is still loading in place: a partial hit does not carry out
    // a death.
    IActionActor* target = EntryTarget(entry, false, pilot, unit);
    if (target == nullptr) continue;
    ShowMissOrBlock(&result, caster, target);
    if (!result.IsMissed()) ApplyPartialDamage(*caster, *target, *pilot, *unit, result, skill, divisor, jitter);
    if (!withEffects) continue;
    const std::string targetText = GuidText(entry.kTarget);
    const std::string targetName = MB(pilot->GetName());
    for (int i = 0; i < result.GetEffectNum(); ++i) {
      const int32_t effectNo = result.GetEffect(i);
      client::OutputDebug("iEffectID:%d Pilot : GUID %s NAME : %s\n", effectNo, targetText.c_str(),
                          targetName.c_str());
      // Death effects are held back here, and without a hit reaction no effect is added at all.
      // Attached pairs are not applied by this form either.
      if (IsDeathEffect(effectNo) || !result.GetHitReaction()) continue;
      client::OutputDebug("pkActor->AddEffect iEffectID:%d Pilot : GUID %s NAME : %s\n", effectNo,
                          targetText.c_str(), targetName.c_str());
      target->AddEffect(effectNo, 0, 0.0f, m_kCaster, m_iInstanceID, m_uiSyncStamp, !result.GetConfirmed(), skill);
    }
  }
}

void QdActionTargetList::ApplyDieEffectToStillLoadingPilot(const Kt::GUID& target, const QdActionResult* result) {
  const std::string targetText = GuidText(target);
  client::OutputDebug("QdActionTargetList::ApplyDieEffectToStillLoadingPilot() TargetGUID : %s\n",
                      targetText.c_str());
  if (result == nullptr) return;
  client::OutputDebug("EffectNum : %d\n", result->GetEffectNum());
  bool death = false;
  // The search ends at the first death effect, so a death counts wherever it stands in the result.
  // Without one the waiting unit is kept.
  for (int i = 0; i < result->GetEffectNum() && !death; ++i) {
    client::OutputDebug("iEffectID:%d Pilot : GUID %s\n", result->GetEffect(i), targetText.c_str());
    death = IsDeathEffect(result->GetEffect(i));
  }
  if (!death) return;
  if (IPilotRegistry* registry = IPilotRegistry::GetCurrent()) {
    registry->RemoveReservePilotUnit(target, "QdActionTargetList::ApplyDieEffectToStillLoadingPilot", __LINE__);
  }
}

bool QdActionTargetList::IsHitReactionAllowed(const IActionPilot* pilot, const QdActionResult* result) {
  if (pilot == nullptr || result == nullptr) return false;
  if (pilot->GetAbil(517) > 0 || result->GetBlocked() > 0) return false;
  // A hit without damage gets no reaction unless the result's ability 3060 is exactly 1.
  if (result->GetValue() <= 0 && result->GetAbil(3060) != 1) return false;
  const int32_t kind = pilot->GetAbil(3039);
  bool allowed = false;
  // The pilot's ability 3039 picks the rule. At 512 the result's own hit reaction flag decides;
  // otherwise ability 3092 without extension 0 allows it, and failing that just the kinds 0 and 10
  // do. Kind 1 with 3092 at 0 is therefore refused.
  if (kind == 512) {
    allowed = result->GetHitReaction();
  } else if (pilot->GetAbil(3092) != 0 && !result->GetExtension0()) {
    allowed = true;
  } else {
    allowed = kind == 0 || kind == 10;
  }
  // A nonzero ability 3039 on the result overrides whatever the pilot's side allowed.
  return allowed && result->GetAbil(3039) == 0;
}
