#pragma once
// The level range a mission offers in one of its six level slots, read from
// its definition row (the mission definitions, keyed by mission number):
// 32-bit values 12 + slot the minimum, 18 + slot the maximum.
#include <cstdint>

// False without the definition or for a slot outside 0 to 5.
bool GetMissionLevelRange(int32_t iMissionNo, int32_t iSlot, int32_t& iMin, int32_t& iMax);
