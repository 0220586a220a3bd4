/*
 * Both look-ups ignore their number and leave the caller's row untouched.
 */
#include "rules/units/JobSkillGathering.h"

bool JobSkill_FindGatherRecord(int32_t /*recordNo*/, SJobSkillGatherRecord& /*out*/) { return false; }

bool JobSkill_FindGatherReward(int32_t /*rewardNo*/, SJobSkillGatherReward& /*out*/) { return false; }
