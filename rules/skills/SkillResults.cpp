/*
 * Works out what a skill does to each of its targets and writes it into one result per target. The
 * default routine reads the attack power once, then takes each target through dodge, hit, block,
 * critical and damage steps; the numbered routines extend it or replace it for particular skills.
 * Results are found by unit id, so a later step changes what an earlier one wrote.
 * CS_ApplyResultLinks must come after the values are set, because it moves damage from guarded
 * targets to their guardians.
 */
#include "rules/skills/SkillResults.h"

#include <algorithm>
#include <list>
#include <string>
#include <utility>

#include "base/util/Saturate.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CombatHelperAliases.h"
#include "rules/skills/DamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/units/CUnit.h"
#include "rules/units/RuleLog.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

constexpr uint32_t kDamageActionState = 0x11000D;
constexpr int32_t kHeavyBlockEffect = 100005457;
constexpr int32_t kCauseKindHit = 2;
constexpr int32_t kCauseKindDown = 6;

void LogNoSkillDef(const char* function, int32_t skillNo) {
  rulelog::VerifyInfo(0, function, __LINE__, L"Cannot Get SkillDef, SkillNo[" + std::to_wstring(skillNo) + L"]");
}

// The target's result, created when absent; logged when it cannot be had.
QdActionResult* ResultFor(QdActionResultVector& results, const CUnit& target, const char* function) {
  QdActionResult* result = results.GetResult(target.GetID(), true);
  if (result == nullptr) {
    rulelog::VerifyInfo(0, function, __LINE__,
                        L"ActionResult is NULL Unit Guid[" + target.GetID().str() + L"]");
  }
  return result;
}

// The action effect goes on unless a heavy block stops a breakable one;
// the target's skill filters decide whether it may take it at all.
bool ApplyActionEffect(CUnit& target, int32_t effectNo, QdActionResult& result) {
  // True does not mean that an effect was added: with no effect number, or when the filter check
  // fails, the action goes on and a block stays as it was.
  if (effectNo <= 0 || !target.CheckSkillFilter(effectNo, nullptr, 6)) return true;
  if (result.GetBlocked() == 2 && CS_IsBlockBreakingAction(effectNo)) return false;
  // An action that gets this far cancels the block, so DefaultHit, which reads the block again at
  // its end, no longer reduces the value.
  result.SetBlocked(0);
  result.AddEffect(effectNo);
  return true;
}

// Learned bonuses of the caster: a player its own, a summoned unit its
// owner's, an entity the skills its abilities 580..589 name.
void AddCasterBonuses(SAttackPower& power, CUnit& caster, const CSkillDef& skill, CUnit* owner) {
  if (caster.UnitType() == UT_PLAYER) {
    CS_AddLearnedSkillPower(power.bPhysical, &caster, &skill, power.iPower, power.iRate, power.iRandomRate);
  } else if (caster.UnitType() == UT_SUMMONED) {
    CS_AddLearnedSkillPower(power.bPhysical, owner, &skill, power.iPower, power.iRate, power.iRandomRate);
  } else if (caster.UnitType() == UT_ENTITY) {
    for (int i = 0; i < 10; ++i) {
      const int32_t skillNo = caster.GetAbil(static_cast<uint16_t>(580 + i));
      // The list ends at its first empty slot, while a number without a definition is only passed
      // over.
      if (skillNo <= 0) break;
      const CSkillDef* linked = DamageSkillDefOf(skillNo);
      if (linked == nullptr) continue;
      power.iPower += linked->GetAbil(power.bPhysical ? 7291 : 7281);
      power.iRate += linked->GetAbil(power.bPhysical ? 2080 : 2081);
      power.iRandomRate += linked->GetAbil(power.bPhysical ? 255 : 256);
    }
  }
}

// The effects' modifiers of the damage: kinds 3 and 6, limited by 4 and 5.
int64_t ApplyEffectLimits(int32_t skillNo, CUnit& caster, int64_t damage) {
  const int64_t x = CS_GetEffectSkillValue(3, skillNo, &caster, damage);
  const int64_t d = CS_GetEffectSkillValue(6, skillNo, &caster, x);
  const int64_t lower = CS_GetEffectSkillValue(4, skillNo, &caster, x);
  const int64_t upper = CS_GetEffectSkillValue(5, skillNo, &caster, x);
  int64_t result = d;
  // Both limits are judged against x, the value before kind 6, and 0 means no limit. With x 100, a
  // kind 6 result of 60 and a lower limit of 80, the answer is 80; were x itself 80 or less, the
  // 60 would stand. Likewise a result of 150 under an upper limit of 120 becomes 120.
  if (lower != 0 && x > lower && d < lower) result = lower;
  if (upper != 0 && x < upper && result > upper) result = upper;
  return result;
}

// Steps of one target of the default routine after its result was had.
void DefaultHit(int32_t skillNo, const CSkillDef& skill, const SAttackPower& power, CUnit& caster, CUnit& target,
                QdActionResult& result, int32_t hitBonus1, int32_t hitBonus2) {
  // This first roll is separate from the hit roll. Blocked state 1 ends the hit with the value at
  // 0, unlike the heavy block, state 2, which goes on to damage.
  if (DamageRollOf(caster) < target.GetAbil(3912)) {
    result.SetBlocked(1);
    return;
  }
  const int32_t hitRoll = DamageRollOf(caster);
  // One roll decides both hit and block. With a hit rate of 9000 and a block rate of 2000, a roll
  // of 1500 is blocked, 5000 is a plain hit and 9000 or more misses, so the block rate is a share
  // of all rolls and not of the hits.
  if (CS_GetHitSuccessRate(&caster, &target, &skill, hitBonus1, hitBonus2) <= hitRoll) {
    result.SetMissed(true);
    return;
  }
  if (CS_CanBlock(&target, &skill) && hitRoll < CS_GetRate(3, &caster, &target, nullptr, 0)) {
    result.SetBlocked(2);
    result.AddEffect(kHeavyBlockEffect);
  } else if (skill.GetAbil(3682) == 1) {
    target.SetAbil(3681, 1, true, true);
  }
  int32_t criticalChance = CS_GetRate(4, &caster, &target, &skill, 0);
  // Ability 4211 counts sure criticals. One is used up by each target that gets this far, so a
  // count of 2 covers the first two targets hit, and a miss costs nothing.
  if (const int32_t sure = caster.GetAbil(4211); sure > 0) {
    criticalChance = 10000;
    caster.SetAbil(4211, sure - 1, false, false);
  }
  int64_t damage = RollRawDamage(power, caster);
  damage = ApplyEffectLimits(skillNo, caster, damage);
  damage = ApplyOneShotBonus(caster, damage);
  // The check takes an unsigned amount, so a negative one is raised to 0 before the cast, which
  // would otherwise make it huge.
  damage = CS_CheckDamage(&caster, &target, static_cast<uint64_t>(std::max<int64_t>(damage, 0)), power.bPhysical,
                          &result, power.iRate, skill.IsSkillAtt(2), &skill);
  const bool critical = DamageRollOf(caster) < criticalChance;
  if (critical) {
    damage = CS_GetCriticalDamage(damage, &caster, &target);
    result.SetCritical(true);
  }
  damage = CS_AdjustFinalDamage(&caster, &target, critical, Kt::SaturateToInt32(damage));
  // This call gets the damage after the critical and final adjustments but before elements, the
  // cut below and the block reduction.
  CS_AfterDamage(&caster, &target, damage, &result, &skill, power.bPhysical, false, false);
  static const std::pair<uint16_t, int32_t> kElements[] = {
      {30020, 30060}, {30016, 30056}, {30017, 30057}, {30018, 30058}, {30019, 30059}};
  // Elemental attack is added after the critical, so it is not multiplied by it. An attack of 200
  // against a resist rate of 0.25 adds 150.
  for (const auto& [attack, resist] : kElements) {
    const float kept = 1.0f - GetTotalElementalResistRate(&caster, &target, resist);
    damage += static_cast<int64_t>(static_cast<float>(caster.GetAbil(attack)) * kept);
  }
  CS_SetDamageAction(&caster, &target, &skill, &result);
  const int32_t divisor = target.GetAbil(power.bPhysical ? 7773 : 7783);
  // Only the part above 10000 cuts: 1000 damage at 12500 loses 250 and leaves 750. From 20000 on,
  // the cut takes everything and 1 remains.
  if (divisor > 10000) {
    const int64_t cut =
        static_cast<int64_t>(static_cast<float>(damage) * static_cast<float>(divisor - 10000) / 10000.0f);
    damage = damage > cut ? damage - cut : 1;
  }
  // The value stays at the 0 set by the caller, though the effects, marks and counters changed
  // above remain.
  if (target.GetAbil(4204) != 0) return;
  // A target with ability 4200 takes a fixed amount, the caster's ability 4198 plus 1, whatever
  // the damage came to. A block still standing reduces that amount too.
  int32_t value = target.GetAbil(4200) != 0 ? caster.GetAbil(4198) + 1 : Kt::SaturateToInt32(damage);
  if (result.GetBlocked() == 2) value = Kt::SaturateToInt32(CS_GetBlockedDamage(value, target.GetAbil(7823)));
  result.SetValue(value);
}

}  // namespace

int32_t CS_GetSkillResultDefault(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                 QdActionResultVector& results, CUnit* owner) {
  if (targets.empty()) return 1;
  const CSkillDef* skill = DamageSkillDefOf(skillNo);
  if (skill == nullptr || caster == nullptr) {
    LogNoSkillDef("CS_GetSkillResultDefault", skillNo);
    return 0;
  }
  // Power and hit bonuses are read once before the loop, so changes a hit makes to the caster's
  // abilities do not alter them for later targets.
  SAttackPower power = ReadAttackPower(*skill, *caster);
  AddCasterBonuses(power, *caster, *skill, owner);
  ApplyAttackRate(power, *caster);
  const int32_t hitBonus1 = caster->GetAbil(122);
  const int32_t hitBonus2 = caster->GetAbil(123);
  for (const tagUNIT_PTR_HELPER& entry : targets) {
    if (entry.m_bFlag || entry.m_pkUnit == nullptr) continue;
    CUnit& target = *entry.m_pkUnit;
    QdActionResult* result = ResultFor(results, target, "CS_GetSkillResultDefault");
    if (result == nullptr) continue;
    caster->TouchTarget(target.GetID());
    // The ways out of DefaultHit for a dodge, a miss or an immune target set no value, so they
    // rely on this 0.
    result->SetValue(0);
    if (target.IsDead()) {
      result->SetInvalid(true);
      continue;
    }
    DefaultHit(skillNo, *skill, power, *caster, target, *result, hitBonus1, hitBonus2);
  }
  CS_ApplyResultLinks(targets, results);
  return 1;
}

int32_t CS_GetSkillResult103201201(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                   QdActionResultVector& results) {
  if (targets.empty()) return 1;
  int32_t answer = CS_GetSkillResultDefault(skillNo, caster, targets, results, nullptr);
  if (caster == nullptr) return answer;
  const int32_t chance = caster->GetAbil(532);
  // Comes to twice ability 579: 1500 gives 3000.
  const int32_t rate = static_cast<int32_t>(10000.0f * (static_cast<float>(caster->GetAbil(579)) * 2.0f / 10000.0f));
  for (const tagUNIT_PTR_HELPER& entry : targets) {
    if (entry.m_bFlag || entry.m_pkUnit == nullptr) continue;
    QdActionResult* result = ResultFor(results, *entry.m_pkUnit, "CS_GetSkillResult103201201");
    if (result == nullptr || result->GetInvalid() || result->GetMissed()) continue;
    if (DamageRollOf(*caster) >= chance) continue;
    result->SetAbil(108, 2);
    // The answer is that of the last target whose roll fell below the chance; if none did, the
    // default routine's answer stands.
    answer = CS_GetDmgResult(skillNo, caster, entry.m_pkUnit, rate, 0, *result) ? 1 : 0;
  }
  CS_ApplyResultLinks(targets, results);
  return answer;
}

int32_t CS_GetSkillResult106000101(int32_t /*skillNo*/, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                   QdActionResultVector& results) {
  if (targets.empty() || caster == nullptr) return 1;
  // One draw serves all targets, so they share the same outcome. The six outcomes are about
  // equally likely; a boundary belongs to the lower band, so a draw of 8000 gives 2 and 8001 gives
  // 1.
  const uint32_t draw = caster->GetRandom() % 12000;
  const int32_t outcome = draw > 10000 ? 0 : draw > 8000 ? 1 : draw > 6000 ? 2 : draw > 4000 ? 3 : draw > 2000 ? 4 : 5;
  for (const tagUNIT_PTR_HELPER& entry : targets) {
    if (entry.m_bFlag || entry.m_pkUnit == nullptr) continue;
    if (QdActionResult* result = results.GetResult(entry.m_pkUnit->GetID(), true)) result->SetAbil(525, outcome);
  }
  CS_ApplyResultLinks(targets, results);
  return 1;
}

int32_t CS_GetSkillResult105300501(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                   QdActionResultVector& results) {
  if (targets.empty()) return 1;
  const CSkillDef* skill = DamageSkillDefOf(skillNo);
  if (skill == nullptr || caster == nullptr) {
    LogNoSkillDef("CS_GetSkillResult105300501", skillNo);
    return 0;
  }
  // A skill with power of its own takes the full damage path. Without it, the loop below decides
  // only hit or miss and the damage action, and leaves the value alone.
  if (CS_HasSkillPower(skill)) return CS_GetSkillResultDefault(skillNo, caster, targets, results, nullptr);
  for (const tagUNIT_PTR_HELPER& entry : targets) {
    if (entry.m_bFlag || entry.m_pkUnit == nullptr) continue;
    QdActionResult* result = ResultFor(results, *entry.m_pkUnit, "CS_GetSkillResult105300501");
    if (result == nullptr) continue;
    const int32_t roll = DamageRollOf(*caster);
    if (roll < CS_GetHitSuccessRate(caster, entry.m_pkUnit, skill, caster->GetAbil(122), caster->GetAbil(123))) {
      CS_SetDamageAction(caster, entry.m_pkUnit, skill, result);
    } else {
      result->SetMissed(true);
    }
  }
  CS_ApplyResultLinks(targets, results);
  return 1;
}

int32_t CS_GetSkillResult1100028011(int32_t skillNo, CUnit* /*caster*/, const UNIT_PTR_ARRAY& targets,
                                    QdActionResultVector& results) {
  if (targets.empty()) return 1;
  const CSkillDef* skill = DamageSkillDefOf(skillNo);
  if (skill == nullptr) {
    LogNoSkillDef("CS_GetSkillResult1100028011", skillNo);
    return 0;
  }
  for (const tagUNIT_PTR_HELPER& entry : targets) {
    if (entry.m_pkUnit == nullptr) continue;
    QdActionResult* result = ResultFor(results, *entry.m_pkUnit, "CS_GetSkillResult1100028011");
    if (result == nullptr) continue;
    const float share = static_cast<float>(entry.m_pkUnit->GetAbil(7023)) * static_cast<float>(skill->GetAbil(2075));
    // Ability 7023 of the target times the skill's rate in ten-thousandths, then halved: 5000 at a
    // rate of 3000 gives 1500 and a value of 750. A negative share becomes 0.
    result->SetValue(std::max(0, static_cast<int32_t>(share / 10000.0f)) / 2);
  }
  CS_ApplyResultLinks(targets, results);
  return 1;
}

void CS_SetDamageAction(CUnit* caster, CUnit* target, const CSkillDef* skill, QdActionResult* result) {
  if (caster == nullptr || target == nullptr || skill == nullptr || result == nullptr) return;
  const int32_t chance = target->GetAbil(3092);
  // Drawn before the cases are told apart, so each call that passes the null check uses one random
  // number, needed or not.
  const uint32_t draw = caster->GetRandom();
  // The target's ability 3034 picks which of the skill's effect numbers applies: 2 reads skill
  // ability 2073.
  const int32_t effectNo = skill->GetAbil(static_cast<uint16_t>(2071 + target->GetAbil(3034)));
  bool action = false;
  if (CS_IsForcedDamageAction(target, skill)) {
    action = ApplyActionEffect(*target, effectNo, *result);
  } else if ((skill->IsSkillAtt(2) && skill->GetAbil(3039) != 0) || chance == 0 ||
             target->GetAbil(3039) >= 0x40000000 || !CS_CanDamageAction(target)) {
    // A chance of 3000 acts on draws 0 to 2999. The delay and state are set even if a heavy block
    // then stops the effect.
    action = false;
  } else if (chance > static_cast<int32_t>(draw % 10000)) {
    action = ApplyActionEffect(*target, effectNo, *result);
    SetDamageDelay(skill, caster, target);
  } else {
    // An attacker already recorded is not replaced.
    if (target->GetAttackerGuid() == Kt::GUID()) target->SetAttackerGuid(caster->GetID());
    result->SetNoDamageAction(true);
  }
  // Written on every path past the null check, so a mark left by an earlier hit is cleared when no
  // action follows.
  target->SetInDamageAction(action);
  result->SetDamageAction(action);
}

int32_t SetDamageDelay(const CSkillDef* skill, CUnit* caster, CUnit* target) {
  if (skill == nullptr || caster == nullptr || target == nullptr) {
    rulelog::VerifyInfo(0, "SetDamageDelay", __LINE__, L"Cannot Get SkillDef");
    return 0;
  }
  const Kt::GUID attacker = caster->GetCaller();
  target->SetState(kDamageActionState);
  int32_t delay = 0;
  // Ability 522 chooses whose delay counts: 1 the skill's, 2 both added, otherwise the target's.
  // With 300 on the skill and 200 on the target that is 300, 500 or 200; a total of 0 becomes 450.
  switch (skill->GetAbil(522)) {
    case 1: delay = skill->GetAbil(2042); break;
    case 2: delay = skill->GetAbil(2042) + target->GetAbil(2042); break;
    default: delay = target->GetAbil(2042); break;
  }
  if (delay == 0) delay = 450;
  target->SetDelay(static_cast<uint32_t>(delay));
  SUnitStateRecord& cause = target->GetStateRecord();
  // A record of kind 6 outlasts a hit: its kind, guid and value are left as they are.
  if (cause.iKind != kCauseKindDown) {
    cause.iKind = kCauseKindHit;
    cause.kGuid = attacker;
    cause.iValue = 0;
  }
  return delay;
}

bool CS_HasSkillPower(const CSkillDef* skill) {
  if (skill == nullptr) return false;
  // These are the physical and the other power, rate and random rate abilities that
  // AddCasterBonuses reads; one above 0 is enough.
  for (uint16_t abil : {7291, 2080, 255, 7281, 2081, 256}) {
    if (skill->GetAbil(abil) > 0) return true;
  }
  return false;
}

// Works in two passes: the first empties the guarded targets and notes what to hand over, the
// second writes it to the guardians. If amounts were written at once, a guardian standing later in
// the list with a guardian of its own would pass them on again.
void CS_ApplyResultLinks(const UNIT_PTR_ARRAY& targets, QdActionResultVector& results) {
  std::list<std::pair<int32_t, Kt::GUID>> handed;
  for (const tagUNIT_PTR_HELPER& entry : targets) {
    if (entry.m_bFlag || entry.m_pkUnit == nullptr) continue;
    CUnit& target = *entry.m_pkUnit;
    QdActionResult* result = results.GetResult(target.GetID(), false);
    if (entry.m_bRestore) {
      if (result == nullptr) continue;
      // A restored target loses whatever was worked out for it; its result carries only its
      // current ability 101 as remaining HP and the restore mark.
      result->Init();
      result->SetRemainHP(target.GetAbil(101));
      result->SetRestoreHP(true);
      continue;
    }
    const Kt::GUID& guardian = target.GetGuardianGuid();
    // A unit named as its own guardian counts as unguarded and keeps its value.
    if (guardian == Kt::GUID() || guardian == target.GetID() || result == nullptr) continue;
    const int32_t value = result->GetValue();
    result->SetValue(0);
    result->AddAbil(3060, 1);
    if (value > 0) {
      // With a value of 1000 and ability 3061 at 3000, 300 is held back and 700 goes to the
      // guardian; the target's own value is 0 either way. The product is 64-bit because a large
      // value times the rate would overflow 32 bits.
      const int32_t kept = static_cast<int32_t>(int64_t{value} * target.GetAbil(3061) / 10000);
      handed.emplace_back(value - kept, guardian);
    }
  }
  for (const auto& [amount, guardian] : handed) {
    // Created when absent, since a guardian need not be among the skill's targets.
    QdActionResult* result = results.GetResult(guardian, true);
    if (result == nullptr) continue;
    result->SetGuardianDamage(true);
    result->SetValue(amount);
    result->AddAbil(3039, 101);
  }
}
