#pragma once
// The other names the damage and hit code uses for the combat helpers, each
// bound to the one definition it names.
#include "rules/skills/CombatChecks.h"
#include "rules/skills/CombatRates.h"
#include "rules/skills/DamageRules.h"
#include "rules/skills/EffectDamageRules.h"

inline constexpr auto& CS_IsBlockBreakingAction = CS_IsBlockableEffect;
inline constexpr auto& CS_GetUnitLevelAndKind = CS_GetEffectiveTypeAndLevel;
inline constexpr auto& CS_IsForcedDamageAction = CS_CheckTargetFlags;
inline constexpr auto& CS_CanDamageAction = CS_CheckTargetState;
inline constexpr auto& CS_GetProcValue = CS_RollAbilRate;
inline constexpr auto& CS_GetProcValue2 = CS_RollAbilValue;
inline constexpr auto& CS_GetRateValue = CS_GetAbilRateValue;
inline constexpr auto& CS_GetAbilCap = CS_LimitValue;
inline constexpr auto& CS_GetHitSuccessRate = CS_GetHitRate;
inline constexpr auto& CS_GetBlockedDamage = CS_ReduceByRate;
inline constexpr auto& CS_GetEffectSkillValue = CS_ApplyEffectMod;
inline constexpr auto& CS_AddLearnedSkillPower = CS_AddLinkedSkillBonus;
inline constexpr auto& CS_GetItemReflectDamage = CS_CalcItemReflectDamage;
// The after-damage step records the reflection (526, 552) in the result.
inline constexpr auto& CS_AfterDamage = CS_GetReflectDamage;
