#pragma once
// Small rules the hit results consult: blockable effects, fixed skill
// damage, chance-then-value rolls on unit abilities, the effective type and
// level of a unit acting for a player, whether a target may receive action
// effects, one four-value table row and putting a unit down.
#include <cstdint>

class CSkillDef;
class CUnit;

bool CS_IsBlockableEffect(int32_t effectNo);
bool IsSubPlayerClass(int32_t classNo);
int32_t CS_GetFixedSkillDamage(const CSkillDef* skill);
// The unit's chance ability against its roll (random modulo 10000); no roll
// is drawn for a chance below 1.
bool CS_RollChance(uint16_t chanceAbil, CUnit* unit);
int64_t CS_CalcAbilRate(int32_t unused, uint16_t abil, const CUnit* unit, int32_t base);
int64_t CS_GetUnitAbil(int32_t unused, uint16_t abil, const CUnit* unit, int32_t unusedLast);
uint32_t CS_RollAbilRate(uint16_t chanceAbil, CUnit* unit, int32_t base);
uint32_t CS_RollAbilValue(uint16_t chanceAbil, CUnit* unit, int32_t base);
int32_t CS_GetAbilRateValue(uint16_t abil, const CUnit* unit, int32_t base);
void CS_GetEffectiveTypeAndLevel(const CUnit* unit, int32_t& level, int32_t& type);
bool CS_IsFlagWordBelowLimit(const CUnit* target);
// The skill ignores the target's flags (3076), or the target's flag word
// (3039) and state allow action effects.
bool CS_CheckTargetFlags(const CUnit* target, const CSkillDef* skill);
bool CS_CheckTargetState(const CUnit* target);
// The four values of a row of the four-value table; false when it has none.
bool CS_GetTableRow(int32_t number, int32_t (&out)[4]);
// A positive value puts a monster, boss or summoned unit down (effects
// cleared, 3090 = value, 3039 = 101, one count of 4204, state entry kind 6,
// link values 0); ability 101 tells whether it did. With the flag, 516 is
// set to 1 and that result returned; else the flag.
bool CS_SetUnitDown(CUnit* unit, int32_t value, bool flag);
