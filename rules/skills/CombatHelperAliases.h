#pragma once
// The other names the damage and hit code uses for the combat helpers, each
// bound to the one definition it names. Helpers whose rule differs from the
// one defined here (the hit-success rate, the reflect damage, the effect
// skill value) are not aliases and keep their own definitions.
#include "rules/skills/CombatChecks.h"
#include "rules/skills/CombatRates.h"

inline constexpr auto& CS_IsBlockBreakingAction = CS_IsBlockableEffect;
inline constexpr auto& CS_GetUnitLevelAndKind = CS_GetEffectiveTypeAndLevel;
inline constexpr auto& CS_IsForcedDamageAction = CS_CheckTargetFlags;
inline constexpr auto& CS_CanDamageAction = CS_CheckTargetState;
inline constexpr auto& CS_GetProcValue = CS_RollAbilRate;
inline constexpr auto& CS_GetProcValue2 = CS_RollAbilValue;
inline constexpr auto& CS_GetRateValue = CS_GetAbilRateValue;
inline constexpr auto& CS_GetAbilCap = CS_LimitValue;
