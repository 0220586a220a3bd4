#pragma once
// The arithmetic of one hit: defence, reduction, absorbing shields, mana
// shield, critical hits and the final adjustments, with the parts that need
// nothing but the abilities of the two units. Random draws are the caster's.
#include <cstdint>

class CSkillDef;
class CUnit;
class QdActionResult;

// The target's resistance to element ability 30056..30060 as a fraction;
// 0 for a missing unit or another ability.
float GetTotalElementalResistRate(const CUnit* caster, const CUnit* target, int32_t element);
// A negative rate ability (2080 physical, 2081 otherwise) scales the value,
// at least 1; 0 for a value of 0 or less.
int32_t CS_ApplyReflectRate(const CUnit* unit, int32_t value, bool physical);
int32_t CS_GetRemainHP(const CUnit* unit, int32_t damage);
// The damage code's hit rate from the target's evasion (7133): at least 3000
// before the level rule, not capped above. Distinct from CS_GetHitRate,
// whose rule differs.
int32_t CS_GetEvasionHitRate(const CUnit* caster, const CUnit* target, int32_t base, int32_t t, int32_t x);

// Defence and damage modifiers applied to a raw damage; never below 1
// unless the target is invulnerable or a shield took it all.
int64_t CS_CheckDamage(CUnit* caster, CUnit* target, uint64_t damage, bool physical, QdActionResult* result,
                       int32_t skillRate, bool apply3918, const CSkillDef* skill);
// One complete single-target hit into the result; false only without a
// skill definition.
bool CS_GetDmgResult(int32_t skillNo, CUnit* caster, CUnit* target, int32_t rate, int32_t add,
                     QdActionResult& result);
int32_t CS_AdjustFinalDamage(CUnit* caster, CUnit* target, bool critical, int32_t damage);
// The target's default reflection: its reflect chance and rate, then its
// items'; never takes a player caster to a tenth of its hit points.
int32_t CS_CalcReflectDamage(CUnit* caster, CUnit* target, int32_t damage, bool physical);
// The target's item reflections (inventory 13001..13010 chances, +10 the
// amounts) that win their rolls.
int32_t CS_CalcItemReflectDamage(CUnit* caster, CUnit* target, int64_t damage, bool physical);

// A draw of 0..9999 from the unit's random sequence.
int32_t DamageRollOf(CUnit& unit);
// The skill's definition; null for an unknown skill.
const CSkillDef* DamageSkillDefOf(int32_t skillNo);

// The caster's and the skill's attack numbers of one skill use.
struct SAttackPower {
  bool bPhysical = false;
  int32_t iMinAttack = 0;
  int32_t iMaxAttack = 0;
  int32_t iFlatBonus = 0;
  float fMultiplier = 1.0f;
  int32_t iPower = 0;
  int32_t iRate = 0;
  int32_t iRandomRate = 0;
  int32_t iRandomBonus = 0;
};
// The pairs chosen by the skill's physical bit.
SAttackPower ReadAttackPower(const CSkillDef& skill, const CUnit& caster);
// Rate 0 as 10000, the caster's rate modifier and bonus, and the random
// bonus from one draw.
void ApplyAttackRate(SAttackPower& power, CUnit& caster);
// Base (a draw within the attack range) + skill power + random bonus.
int64_t RollRawDamage(const SAttackPower& power, CUnit& caster);
// The one-shot bonus 527 and its remaining uses 627.
int64_t ApplyOneShotBonus(CUnit& caster, int64_t damage);
