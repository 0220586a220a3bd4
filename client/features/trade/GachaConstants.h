#pragma once
// Shared by the gacha windows.
#include <cstdint>

// An item in packet form takes at least its GUID, number, count, state,
// date and flag.
constexpr uint64_t kLeastItemPacketBytes = 28;
// The costume grade of an item definition (1 normal to 5 legend).
constexpr uint16_t kAbilCostumeGrade = 5042;
