#pragma once
// Whether the local player's summoned pet can use one of its skills now,
// for the skill icons' grey state.
#include <cstdint>

namespace PetSkillUsable {

// False for a negative number, a skill without definition or without a
// pet; else the pet must have learned the skill and hold its mana cost.
bool IsPetSkillUsable(int32_t skillNo);

}  // namespace PetSkillUsable
