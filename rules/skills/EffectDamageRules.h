#pragma once
// Pieces of the hit results: damage reflected back to the attacker, the
// critical multiplier, a capped reduction, what the effects on a unit make
// of a value, heal amounts with their bonus, the bonuses of linked skills
// and whether a target can block. Rolls are the unit's random number modulo
// 10000; rates are in ten-thousandths.
#include <cstdint>

class CEffect;
class CSkillDef;
class CUnit;
class QdActionResult;

// A negative rate ability (2080 physical, 2081 otherwise) scales the damage,
// at least 1; 0 for a damage of 0 or less.
int64_t CS_ApplyDamageRate(const CUnit* unit, int64_t damage, bool physical);
// What the target sends back to the attacker; recorded in the attacker's
// result (526 the sum, 552 the attacker's hit points left) when one is given.
int32_t CS_GetReflectDamage(CUnit* attacker, CUnit* target, int64_t damage, QdActionResult* result,
                            const CSkillDef* skill, bool physical, bool suspendOwnRandom, bool withoutSkill);
// Never below the damage itself.
int64_t CS_GetCriticalDamage(int64_t damage, CUnit* attacker, CUnit* target);
// The rate capped at 9900; at least 1.
int64_t CS_ReduceByRate(int64_t value, int32_t rate);
// Kinds 1 to 6: the effects' rate and flat changes to a value for a skill;
// kind 6 also carries an amount accumulated in each effect's arguments.
int64_t CS_ApplyEffectMod(int32_t kind, int32_t skillNo, CUnit* unit, int64_t value);
int64_t CS_GetEffectModValue(const CUnit* unit, uint16_t abil, CEffect* effect, int64_t value);
bool CS_IsEffectForSkill(int32_t skillNo, CEffect* effect);
bool CS_IsSkillInEffectList(int32_t skillNo, CEffect* effect);
int32_t CS_GetHealValue(CUnit* unit, const CSkillDef* skill);
int32_t CS_ApplyHealBonus(CUnit* unit, int32_t value);
// Adds the power, rate and random-bonus rate of the unit's learned skills of
// the families the skill names (580..589).
void CS_AddLinkedSkillBonus(bool physical, CUnit* unit, const CSkillDef* skill, int32_t& power, int32_t& rate,
                            int32_t& randomRate);
bool CS_CanBlock(const CUnit* target, const CSkillDef* skill);
