#pragma once
// Count abilities (4204 and 4206): several small counters and flags packed
// into one 32-bit ability, each reached by its unit step.
#include <cstdint>

class CAbilObject;

// The bits of a step's field; 0 for a step that names none.
int32_t GetCountAbilMask(int32_t step);
// The step's bits of the ability; 0 for a null container, another ability or
// an unknown step.
int32_t GetCountAbil(const CAbilObject* abils, uint16_t type, int32_t step);
// Adds or takes one step; a full or empty field is logged and left as it is
// (still true). False for a null container, another ability or an unknown
// step (logged).
bool AddCountAbil(CAbilObject* abils, uint16_t type, int32_t step, bool add);
bool RemoveCountAbil(CAbilObject* abils, uint16_t type, int32_t step);
