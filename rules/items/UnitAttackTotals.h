#pragma once
// The attack totals a unit reports: attack abilities scaled by their rates,
// and the total of an attack kind through the calculated-ability families.
#include <cstdint>

class CUnit;

// Abilities 7223 and 7333 scaled by their rate abilities; a pet's and any
// other type's ability as stored. 0 without a unit.
int32_t GetRatedAttack(CUnit* unit, uint16_t type);
// The same scaling for any unit, a pet's as well.
int32_t ScaleByAttackRate(CUnit& unit, uint16_t type);
// Kinds 1 to 5 and 11 to 15; 0 for any other kind or without a unit. Flags
// bit 1 counts the unit's own abilities, bit 4 its inventory's.
int32_t GetAttackTotal(CUnit* unit, int32_t kind, uint32_t flags);
