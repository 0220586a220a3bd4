#pragma once
// Numbers several handlers share: ground attributes of the loaded map and
// ability types with a fixed meaning.
#include <cstdint>

// Ground attributes: inside a house, and a town with houses.
constexpr uint32_t kHouseInteriorGround = 0x81;
constexpr uint32_t kHouseTownGround = 0x800;

// The map the character selection stands on.
constexpr const char* kCharacterSelectMap = "w_char_sel";

// The 64-bit experience ability.
constexpr uint16_t kExperienceAbil = 512;
