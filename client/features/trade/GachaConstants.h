#pragma once
// Shared by the gacha windows.
#include <cstdint>

// The costume grade of an item definition (1 normal to 5 legend).
constexpr uint16_t kAbilCostumeGrade = 5042;
