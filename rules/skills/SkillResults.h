#pragma once
// The outcome of a skill on each of its targets: the default routine for
// ordinary skills, the routines of a few particular skills, the damage
// action (stagger) with its delay, and the closing pass that hands the
// damage of linked units to their guardian.
#include <cstdint>

class CSkillDef;
class CUnit;
class QdActionResult;
class QdActionResultVector;

class UNIT_PTR_ARRAY;

// The targets of a skill: an element's flag skips it (no result from these
// routines); its restore flag makes the closing pass restore the target's
// hit points.

// 1 when done or the list is empty, 0 without a skill definition.
int32_t CS_GetSkillResultDefault(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                 QdActionResultVector& results, CUnit* owner);
// A skill that may strike twice (caster 532 the chance, 579 the rate).
int32_t CS_GetSkillResult103201201(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                   QdActionResultVector& results);
// A roulette: one draw gives every target the same outcome (525).
int32_t CS_GetSkillResult106000101(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                   QdActionResultVector& results);
// A stagger without damage, unless the skill has power.
int32_t CS_GetSkillResult105300501(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                   QdActionResultVector& results);
// Half the skill's rate of each target's maximum MP.
int32_t CS_GetSkillResult1100028011(int32_t skillNo, CUnit* caster, const UNIT_PTR_ARRAY& targets,
                                    QdActionResultVector& results);
inline int32_t CS_GetSkillPower() { return 0; }

void CS_SetDamageAction(CUnit* caster, CUnit* target, const CSkillDef* skill, QdActionResult* result);
// The delay set on the target in milliseconds; 0 (logged) with a null argument.
int32_t SetDamageDelay(const CSkillDef* skill, CUnit* caster, CUnit* target);
bool CS_HasSkillPower(const CSkillDef* skill);
void CS_ApplyResultLinks(const UNIT_PTR_ARRAY& targets, QdActionResultVector& results);
