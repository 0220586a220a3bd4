#pragma once
// The local player's pet skills made again for its class and level: the
// pet nodes of the skill tree and the skills the pet actor picks from.
#include <cstdint>

class CUnit;

namespace PetSkillRebuild {

// Nothing without the class's definition or the player's pet actor; the
// old pet skills go before the skill row of the level is read.
void RebuildPetSkills(int32_t classNo, int16_t level);
// The unit's pet-slot item: false without one carrying pet information.
bool RefreshPetSkillsOfUnit(CUnit& unit);

}  // namespace PetSkillRebuild
