#pragma once
// Small parts of the damage arithmetic that need nothing but the abilities of
// the two units: elemental resistance, the reflect-rate cut, the HP left and
// the evasion-based hit rate.
#include <cstdint>

class CUnit;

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
