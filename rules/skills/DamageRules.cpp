/*
 * Works out one hit from the abilities of caster and target. CS_GetDmgResult reads the attack
 * numbers, scales them, rolls the hit, draws the raw damage, passes it through CS_CheckDamage for
 * defence and shields, then applies the critical factor and CS_AdjustFinalDamage before the
 * reflection and action steps. Rates are in ten-thousandths. The rolls come from the caster's
 * random sequence, so adding, dropping or moving a draw changes the outcome of later ones.
 * Computing a hit also changes the units: shields, mana, charges and one-shot bonuses are spent on
 * the way.
 */
#include "rules/skills/DamageRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/util/Saturate.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CombatChecks.h"
#include "rules/skills/CombatHelperAliases.h"
#include "rules/skills/EffectDamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/SkillResults.h"
#include "rules/units/CUnit.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint32_t kAbsorbSendFlags = 16;

// (int)(d x r / 10000) with a 64-bit product.
int64_t RatePart(int64_t damage, int32_t rate) { return Kt::SaturateToInt32(damage * rate / 10000); }

// The player-target defence curve; no reduction when its denominator is 0.
int64_t ApplyPlayerDefence(int64_t damage, int32_t defence, int32_t level, int32_t kind) {
  // The level and kind are the caster's effective ones. For a player of level 10 against defence
  // 60, over is 50 and the denominator 50 + 100 + 5 = 155, so about 32% is cut and 1000 becomes
  // 677.
  const bool player = kind == UT_PLAYER;
  const float a = player ? 0.5f : 12.0f;
  const float b = player ? 1.0f : 1.2f;
  const float c = player ? 100.0f : 10.0f;
  const float d = static_cast<float>(std::max(defence, 0));
  const float l = static_cast<float>(level);
  const float over = d - l * b;
  const float denominator = over + c + l * a;
  const float ratio = denominator == 0.0f ? 0.0f : std::clamp(over / denominator, 0.0f, 1.0f);
  return static_cast<int64_t>(static_cast<float>(damage) * (1.0f - ratio));
}

// Hit-absorb counters, the absorb pool, else the mana shield and conversion.
int64_t Absorb(CUnit& target, int64_t damage, bool physical, QdActionResult* result) {
  QdUnitEffectMgr& effects = target.GetEffectMgr();
  // The stages exclude each other: a hit counter swallows the whole hit whatever its size and
  // leaves the pool and the mana shield untouched.
  if (const int32_t counter = target.GetAbil(3063); counter != 0) {
    const int32_t spent = target.GetAbil(3064);
    effects.AddAbil(3063, -1);
    effects.AddAbil(3064, counter - spent);
    target.NftChangedAbil(3063, kAbsorbSendFlags);
    target.NftChangedAbil(3064, kAbsorbSendFlags);
    return 0;
  }
  // A pool of 500 takes a hit of 300 whole. A pool of 300 against 500 is used up and lets 200
  // through; against exactly 300 it is used up and lets 0 through. The floor of 1 below does not
  // apply here.
  if (const int32_t pool = target.GetAbil(3062); pool != 0) {
    const bool whole = int64_t{pool} - damage > 0;
    const int64_t taken = whole ? std::min<int64_t>(damage, int64_t{1} << 31) : pool;
    effects.AddAbil(3062, Kt::SaturateToInt32(-taken));
    target.NftChangedAbil(3062, kAbsorbSendFlags);
    if (result != nullptr) result->SetAbsorbedDamage(Kt::SaturateToInt32(taken));
    return whole ? 0 : damage - pool;
  }
  // 1000 damage at 3000 converts 300. With 2088 at 2 that costs 150 mana; a target with only 100
  // drops to 0 mana, converts 200 and takes 800.
  int64_t converted = damage * target.GetAbil(physical ? 529 : 530) / 10000;
  if (const int32_t perPoint = target.GetAbil(2088); perPoint > 0) {
    const int32_t charges = target.GetAbil(554);
    // Only positive charges are counted down, so a negative count keeps the mana cost active
    // without running out.
    if (charges > 0) target.SetAbil(554, charges - 1, false, false);
    if (charges != 0) {
      const int64_t cost = converted / perPoint;
      const int32_t mp = target.GetAbil(105);
      if (mp >= cost) {
        target.SetAbil(105, static_cast<int32_t>(mp - cost), true, false);
      } else {
        target.SetAbil(105, 0, true, false);
        converted = int64_t{mp} * perPoint;
      }
    }
  }
  return std::max<int64_t>(damage - converted, 1);
}

}  // namespace

// The curve weighs resistance against the caster's level: 100 at level 10 gives 100 / (30 + 500 +
// 30), about 0.18. The extras are added on top, 500 being 0.05, and the sum is not clamped, so it
// can exceed 1. Ability 30312 counts for all five elements, 30311 for all but 30060.
float GetTotalElementalResistRate(const CUnit* caster, const CUnit* target, int32_t element) {
  if (caster == nullptr || target == nullptr || element < 30056 || element > 30060) return 0.0f;
  const float resist = static_cast<float>(target->GetAbil(static_cast<uint16_t>(element)));
  const float level = static_cast<float>(caster->GetLevel());
  const float denominator = resist * 0.3f + (level * 2.0f + 30.0f) * level + 30.0f;
  const float base = denominator == 0.0f ? 0.0f : resist / denominator;
  int32_t extra = target->GetAbil(static_cast<uint16_t>(element + 245)) + target->GetAbil(30312);
  if (element != 30060) extra += target->GetAbil(30311);
  return static_cast<float>(extra) * 0.0001f + base;
}

int32_t CS_ApplyReflectRate(const CUnit* unit, int32_t value, bool physical) {
  return static_cast<int32_t>(CS_ApplyDamageRate(unit, value, physical));
}

int32_t CS_GetRemainHP(const CUnit* unit, int32_t damage) {
  if (unit == nullptr) return 0;
  return static_cast<int32_t>(std::max<int64_t>(0, int64_t{unit->GetAbil(101)} - damage));
}

int32_t CS_GetEvasionHitRate(const CUnit* caster, const CUnit* target, int32_t base, int32_t t, int32_t x) {
  if (caster == nullptr || target == nullptr) return base;
  int32_t evasion = target->GetAbil(7133);
  // t is taken off evasion flat and x as a share of it. With evasion 4000, t 500 and x 2500, 1500
  // is removed; 2500 remains and a base of 10000 yields 7500.
  evasion -= static_cast<int32_t>(static_cast<float>(t) + static_cast<float>(evasion) / 10000.0f * static_cast<float>(x));
  int32_t rate = std::max(base - evasion, 3000);
  int32_t level = 0, kind = 0;
  CS_GetEffectiveTypeAndLevel(caster, level, kind);
  // Only casters that count as a player get the level rule. It runs after the floor of 3000, so it
  // can take the rate below that.
  if (kind != UT_PLAYER) return rate;
  const int32_t diff = level - target->GetLevel();
  if (target->UnitType() == UT_MONSTER && diff < 0) {
    rate -= static_cast<int32_t>((static_cast<float>(diff * diff) * 0.6f - 2.4f) * 100.0f);
  } else {
    rate += static_cast<int32_t>(static_cast<float>(diff) / 2.0f * 100.0f);
  }
  return rate;
}

int64_t CS_CheckDamage(CUnit* caster, CUnit* target, uint64_t damage, bool physical, QdActionResult* result,
                       int32_t skillRate, bool apply3918, const CSkillDef* skill) {
  // Ability 4200 replaces the whole calculation with a fixed amount, before defence, shields or
  // the caster's bonuses are looked at.
  if (target != nullptr && target->GetAbil(4200) != 0) return caster != nullptr ? caster->GetAbil(4198) + 1 : 1;
  int64_t d = static_cast<int64_t>(std::min<uint64_t>(damage, INT64_MAX));
  if (caster == nullptr || target == nullptr) return std::max<int64_t>(d, 1);
  int32_t level = 0, kind = 0;
  CS_GetEffectiveTypeAndLevel(caster, level, kind);
  int32_t defence = static_cast<int32_t>(static_cast<float>(target->GetAbil(physical ? 7093 : 7103)) *
                                         (physical ? 0.4f : 0.5f));
  int32_t reduction = target->GetAbil(physical ? 7353 : 7363);
  // The shared part 9133 is capped at 5000 before the physical or other part is added; that part
  // has no cap here.
  const float extraIgnore = CS_GetAbilCap(9133, static_cast<float>(caster->GetAbil(9133)), level,
                                          target->GetLevel(), caster);
  const int32_t ignore =
      static_cast<int32_t>(static_cast<float>(caster->GetAbil(physical ? 3910 : 3911)) + extraIgnore);
  // The roll is drawn only when there is a chance to ignore. Winning it drops both the defence and
  // the percentage reduction.
  if (ignore > 0 && DamageRollOf(*caster) < ignore) {
    defence = 0;
    reduction = 0;
    if (result != nullptr) result->SetIgnoreDefence(true);
  }
  // The percentage comes off before the defence. With 1000 damage, reduction 1000 and physical
  // defence 500, the cut is 100 and the defence counts as 200, so a target that is not a player is
  // left with 700.
  const int32_t cut = Kt::SaturateToInt32(static_cast<float>(d) * static_cast<float>(reduction) / 10000.0f);
  d = cut < 0 ? 1 : d - cut;
  d = target->UnitType() == UT_PLAYER ? ApplyPlayerDefence(d, defence, level, kind) : d - defence;
  d = std::max<int64_t>(d, 1);
  // A hit that defence has pushed down to 1 takes the skill's 2091 as its damage instead. This
  // must precede the skill rate so that the replacement is scaled as well.
  if (d == 1 && skill != nullptr && skill->GetAbil(2091) > 0) d *= skill->GetAbil(2091);
  // The steps compound: 700 at a skill rate of 15000 is 1050, and 2000 in ability 800 makes it
  // 1260. The flat bonuses follow, so neither rate scales them.
  d = Kt::SaturateToInt32(static_cast<float>(d) * static_cast<float>(skillRate) / 10000.0f);
  d += static_cast<int64_t>(static_cast<float>(d) * static_cast<float>(caster->GetAbil(800)) / 10000.0f);
  d += caster->GetAbil(physical ? 3908 : 3909) - target->GetAbil(physical ? 3916 : 3917);
  if (apply3918) d -= target->GetAbil(3918);
  const int32_t targetCategory = target->GetAbil(4007);
  if (target->UnitType() != UT_PLAYER && targetCategory >= 1 && targetCategory <= 4) {
    // Categories 1 to 4 select abilities 3920 to 3923 of the caster.
    const int32_t bonus = caster->GetAbil(static_cast<uint16_t>(3919 + targetCategory));
    if (bonus > 0) d += RatePart(d, bonus);
  }
  const int32_t casterCategory = caster->GetAbil(4007);
  if (caster->UnitType() == UT_MONSTER && casterCategory >= 1 && casterCategory <= 4) {
    // Categories 1 to 4 of a monster caster select the target's 3980 to 3983 for physical hits and
    // 3984 to 3987 for others.
    const int32_t resist = target->GetAbil(static_cast<uint16_t>((physical ? 3979 : 3983) + casterCategory));
    if (resist > 0) d -= RatePart(d, resist);
  }
  // The floor comes before the 4218 check and the shields, so those can still bring the hit to 0.
  d = std::max<int64_t>(d, 1);
  if (target->GetAbil(4218) != 0) d = 0;
  if (d > 0) d = Absorb(*target, d, physical, result);
  if (target->GetAbil(3550) > 0 && d > 0) target->SetAbil(3551, 1, false, false);
  // Applied after the shields, so it scales only what got through and a fully absorbed hit stays
  // 0. No floor follows: a bonus of -10000 yields 0.
  if (const int32_t finalBonus = caster->GetAbil(1000); finalBonus != 0) d += RatePart(d, finalBonus);
  return d;
}

SAttackPower ReadAttackPower(const CSkillDef& skill, const CUnit& caster) {
  SAttackPower power;
  power.bPhysical = skill.IsSkillAtt(0x1000000);
  const bool physical = power.bPhysical;
  power.iMinAttack = caster.GetAbil(physical ? 7233 : 7343);
  power.iMaxAttack = caster.GetAbil(physical ? 7223 : 7333);
  power.iFlatBonus = caster.GetAbil(physical ? 7493 : 7503);
  power.fMultiplier = physical ? 1.0f : 1.5f;
  power.iPower = skill.GetAbil(physical ? 7291 : 7281);
  power.iRate = skill.GetAbil(physical ? 2080 : 2081);
  power.iRandomRate = skill.GetAbil(physical ? 255 : 256);
  return power;
}

// A positive modifier multiplies and a negative one is added: a rate of 12000 becomes 18000 with
// 15000, but 10000 with -2000. The bonus then adds its share, so 1000 turns 18000 into 19800.
void ApplyAttackRate(SAttackPower& power, CUnit& caster) {
  const bool physical = power.bPhysical;
  if (power.iRate == 0) power.iRate = 10000;
  const int32_t modifier = caster.GetAbil(physical ? 2080 : 2081);
  if (modifier > 0) {
    power.iRate = Kt::SaturateToInt32(static_cast<float>(power.iRate) * static_cast<float>(modifier) / 10000.0f);
  } else if (modifier < 0) {
    power.iRate += modifier;
  }
  int32_t bonus = caster.GetAbil(physical ? 2480 : 2481);
  if (caster.UnitType() == UT_SUB_PLAYER) bonus += caster.GetAbil(physical ? 2482 : 2483);
  if (bonus != 0) power.iRate = Kt::SaturateToInt32(int64_t{power.iRate} * bonus / 10000 + power.iRate);
  // Drawn before the early return, so a skill without a random rate uses up the same number of
  // draws here as one with it.
  const uint32_t draw = caster.GetRandom();
  if (power.iRandomRate == 0) return;
  const int32_t low = caster.GetAbil(physical ? 3201 : 3203);
  const int32_t high = caster.GetAbil(physical ? 3202 : 3204);
  // The upper end is exclusive: 10 and 20 give values from 10 to 19. The difference is formed in
  // 64 bits because it may not fit in 32.
  const uint32_t span = static_cast<uint32_t>(std::abs(int64_t{high} - low));
  const int64_t x = span != 0 ? draw % span : 0;
  power.iRandomBonus = Kt::SaturateToInt32(static_cast<float>(x + low) * static_cast<float>(power.iRandomRate) / 10000.0f);
}

int64_t RollRawDamage(const SAttackPower& power, CUnit& caster) {
  const int64_t roll = DamageRollOf(caster);
  // The maximum is never drawn, and equal ends or a maximum below the minimum always give the
  // minimum. For 100 to 150, a roll of 7342 leaves 42 and so 142; the multiplier 1.5 makes it 213,
  // and the flat bonus is added unscaled.
  const int64_t span = std::max<int64_t>(int64_t{power.iMaxAttack} - power.iMinAttack, 1);
  const int64_t base =
      Kt::SaturateToInt32(static_cast<float>(roll % span + power.iMinAttack) * power.fMultiplier) + int64_t{power.iFlatBonus};
  return base + power.iPower + power.iRandomBonus;
}

int64_t ApplyOneShotBonus(CUnit& caster, int64_t damage) {
  const int32_t bonus = caster.GetAbil(527);
  if (bonus == 0) return damage;
  damage += damage * bonus / 10000;
  const int32_t uses = caster.GetAbil(627);
  // A count of 1 or less marks the last use, after which the bonus itself is cleared. A bonus set
  // without a count therefore serves once.
  if (uses > 1) {
    caster.SetAbil(627, uses - 1, false, false);
  } else {
    caster.SetAbil(627, 0, false, false);
    caster.SetAbil(527, 0, false, false);
  }
  return damage;
}

// A missing caster or a missing or dead target still returns true, with the result marked invalid
// and its value 0, so callers must look at the result as well as the return.
bool CS_GetDmgResult(int32_t skillNo, CUnit* caster, CUnit* target, int32_t rate, int32_t add,
                     QdActionResult& result) {
  const CSkillDef* skill = DamageSkillDefOf(skillNo);
  if (skill == nullptr) {
    rulelog::VerifyInfo(0, "CS_GetDmgResult", __LINE__, L"Cannot Get SkillDef, SkillNo[" + std::to_wstring(skillNo) + L"]");
    return false;
  }
  if (caster == nullptr) {
    result.SetValue(0);
    result.SetInvalid(true);
    return true;
  }
  SAttackPower power = ReadAttackPower(*skill, *caster);
  // Must come before ApplyAttackRate, which turns a rate of 0 into 10000 and scales it, so that
  // the linked skill's share is scaled too.
  if (caster->UnitType() == UT_PLAYER) {
    CS_AddLearnedSkillPower(power.bPhysical, caster, skill, power.iPower, power.iRate, power.iRandomRate);
  }
  ApplyAttackRate(power, *caster);
  const int32_t criticalChance = CS_GetRate(4, caster, target, skill, 0);
  const int32_t criticalPower = caster->GetAbil(7153);
  result.SetValue(0);
  if (target == nullptr) {
    result.SetInvalid(true);
    return true;
  }
  caster->TouchTarget(target->GetID());
  if (target->IsDead()) {
    result.SetInvalid(true);
    return true;
  }
  const int32_t hitRoll = DamageRollOf(*caster);
  // The roll is 0 to 9999, so a rate of 0 always misses and 10000 never does.
  if (CS_GetHitSuccessRate(caster, target, skill, caster->GetAbil(122), caster->GetAbil(123)) <= hitRoll) {
    result.SetMissed(true);
    return true;
  }
  // Reached only after a hit, so a miss does not spend the one-shot bonus.
  int64_t damage = Kt::SaturateToInt32(RollRawDamage(power, *caster) * rate / 10000 + add);
  damage = Kt::SaturateToInt32(ApplyOneShotBonus(*caster, damage));
  // Negative damage is raised to 0 before the cast; as an unsigned number it would become
  // enormous.
  damage = CS_CheckDamage(caster, target, static_cast<uint64_t>(std::max<int64_t>(damage, 0)), power.bPhysical,
                          &result, power.iRate, skill->IsSkillAtt(2), skill);
  const bool critical = DamageRollOf(*caster) < criticalChance;
  if (critical) {
    // The factor replaces the normal 10000 instead of adding to it: 800 damage at 15000 becomes
    // 1200. Its cap is the class table's 143.
    const int64_t factor = static_cast<int64_t>(
        CS_GetAbilCap(7151, static_cast<float>(criticalPower), caster->GetLevel(), target->GetLevel(), caster));
    damage = Kt::SaturateToInt32(damage * factor / 10000);
    result.SetCritical(true);
  }
  damage = CS_AdjustFinalDamage(caster, target, critical, Kt::SaturateToInt32(damage));
  CS_AfterDamage(caster, target, damage, &result, skill, power.bPhysical, false, false);
  CS_SetDamageAction(caster, target, skill, &result);
  // Ability 4204 is read after the reflection and action steps; when it is set, the value stays at
  // the 0 stored earlier.
  if (target->GetAbil(4204) == 0) result.SetValue(Kt::SaturateToInt32(damage));
  return true;
}

int32_t CS_AdjustFinalDamage(CUnit* caster, CUnit* target, bool critical, int32_t damage) {
  // A hit that was absorbed to 0 ends here, so it triggers none of the rolls and burns no mana.
  if (damage <= 0 || caster == nullptr || target == nullptr) return damage;
  int64_t d = damage;
  const int32_t hp = target->GetAbil(101);
  if (critical) {
    // The second roll works on the damage with the first already added, so the two compound.
    const int64_t b = CS_GetProcValue2(10107, caster, damage);
    const int64_t c = CS_GetProcValue(10105, caster, Kt::SaturateToInt32(d + b));
    d += b + c;
  } else {
    // Rolled on the hit points that would remain, such as 800 after 200 damage on 1000, and
    // skipped when the hit already kills.
    if (d < hp) d += CS_GetProcValue(10101, caster, Kt::SaturateToInt32(int64_t{hp} - d));
    const int32_t mp = target->GetAbil(105);
    if (mp > 0) {
      const int32_t m = static_cast<int32_t>(CS_GetProcValue(10103, caster, mp));
      if (m > 0) target->SetAbil(105, std::max(0, mp - m), true, false);
    }
  }
  const int32_t guardRate = target->GetAbil(10109);
  const int32_t maxHp = target->GetAbil(7003);
  // Compares the share of hit points before this hit: with 10109 at 3000, a target at 250 of 1000
  // qualifies.
  if (guardRate > 0 && maxHp > 0 && guardRate / 10000.0 >= static_cast<double>(hp) / maxHp) {
    d -= CS_GetRateValue(10110, target, Kt::SaturateToInt32(d));
  }
  return Kt::SaturateToInt32(d);
}

int32_t CS_CalcReflectDamage(CUnit* caster, CUnit* target, int32_t damage, bool physical) {
  if (caster == nullptr || target == nullptr) return 0;
  int64_t reflected = 0;
  const int32_t chance = target->GetAbil(7463);
  if (chance > 0 && chance > DamageRollOf(*caster) && target->GetAbil(7453) > 0) {
    reflected = int64_t{damage} * target->GetAbil(7453) / 10000;
  }
  reflected += CS_CalcItemReflectDamage(caster, target, damage, physical);
  if (reflected > 0) reflected = CS_ApplyDamageRate(target, reflected, physical);
  if (caster->UnitType() == UT_PLAYER) {
    // Reflection never takes a player to a tenth of its hit points.
    const int32_t maxHp = caster->GetAbil(7003);
    // The reflection is dropped whole, not trimmed: with 5000 maximum and 800 left, 300 would
    // leave exactly a tenth and gives 0, while 299 passes.
    if (maxHp <= 0 || 1000 >= (int64_t{caster->GetAbil(101)} - reflected) * 10000 / maxHp) return 0;
  }
  return Kt::SaturateToInt32(reflected);
}

int32_t CS_CalcItemReflectDamage(CUnit* caster, CUnit* target, int64_t /*damage*/, bool physical) {
  if (caster == nullptr || target == nullptr) return 0;
  const QdInventory& inven = *target->GetInven();
  int64_t sum = 0;
  // Each positive chance takes its own draw, so several items can reflect on one hit. The amounts
  // 13011 to 13020 are fixed and do not depend on the damage.
  for (uint16_t abil = 13001; abil <= 13010; ++abil) {
    const int32_t chance = inven.GetAbil(abil);
    if (chance > 0 && DamageRollOf(*caster) < chance) sum += inven.GetAbil(static_cast<uint16_t>(abil + 10));
  }
  return sum > 0 ? Kt::SaturateToInt32(CS_ApplyDamageRate(target, sum, physical)) : 0;
}

int32_t DamageRollOf(CUnit& unit) { return static_cast<int32_t>(unit.GetRandom() % 10000); }

const CSkillDef* DamageSkillDefOf(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}
