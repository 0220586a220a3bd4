#include "client/world/projectile/ProjectileSkillRange.h"

#include "client/world/actions/IActionActor.h"
#include "rules/skills/EffectDamageRules.h"

int32_t GetSkillRangeForActor(const CSkillDef* skill, IActionActor* actor) {
  CUnit* unit = actor != nullptr ? actor->GetUnit() : nullptr;
  if (skill == nullptr || unit == nullptr) return 0;
  // The range follows the heal value's rule: the range type (ability 2082)
  // picks the skill's, the weapon's or the unit's ability 7181, scaled by
  // the unit's and the inventory's bonuses.
  return CS_GetHealValue(unit, skill);
}
