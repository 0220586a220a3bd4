#pragma once
// Hit, evasion, block and critical rates in ten-thousandths: ratings turned
// into rates against the other unit's level, flat rates added, both capped.
#include <cstdint>

class CSkillDef;
class CUnit;

// The class table's ability of (class, level): caps 140..143, factors 144..146
// in ten-thousandths. Installed by the class definitions; without it every
// class value reads 0.
using ClassAbilFunc = int32_t (*)(int32_t classNo, int16_t level, uint16_t type);
void SetClassAbilFunc(ClassAbilFunc func);

float CS_LimitValue(int32_t abil, float value, int32_t levelA, int32_t levelB, CUnit* unit);
float CS_GetClassLimit(float* value, const int32_t* number, CUnit* unit);
float CS_ConvertRate(int32_t abil, float rating, int32_t levelA, int32_t levelB, CUnit* unit);
int32_t CS_CalcRate(int32_t ratingAbil, int32_t rating, int32_t rateAbil, int32_t flat, int32_t levelA, int32_t levelB,
                    CUnit* unit);
// Kind 1 hit, 2 evasion, 3 block, 4 critical.
int32_t CS_GetRate(int32_t kind, CUnit* acting, CUnit* other, const CSkillDef* skill, int32_t extra);
int32_t CS_GetHitRate(CUnit* acting, CUnit* other, const CSkillDef* skill, int32_t a, int32_t b);
int32_t CS_GetRateAbil(int32_t ratingAbil);
