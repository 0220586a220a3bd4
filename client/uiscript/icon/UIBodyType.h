#pragma once
// The player's gender and body type as the item windows choose their
// preview pictures by them. A gender choice of 1 or 2 is taken as it is;
// any other choice stands for the player's own gender.
#include <cstdint>

namespace UIBodyType {

// False without a player.
bool IsGenderTwo(int32_t genderChoice);
// 0 and 1 the two genders of the slender classes, 2 and 3 those of the
// sturdy ones; 0 without a player or for a gender that is neither.
int32_t GetBodyTypeIndex(int32_t genderChoice);

}  // namespace UIBodyType
