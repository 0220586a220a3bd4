#pragma once
// Small rules the hit results consult: blockable effects, fixed skill
// damage, chance-then-value rolls on unit abilities and the effective type
// and level of a unit acting for a player.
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
