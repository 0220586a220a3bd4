#pragma once
// The total of one ability of a unit as the character window adds it up:
// a calculated type (ending in 3 within 7000 to 10000) from its decade's
// base and rate, other types as the unit holds them.
#include <cstdint>

class CUnit;

// Flags bit 1 counts the unit's extra abilities with its own base, bit 4
// what its inventory adds; a calculated type with neither flag totals 0.
// 0 without a unit.
float CalcAbilTotal(const CUnit* unit, uint16_t type, uint32_t flags);
