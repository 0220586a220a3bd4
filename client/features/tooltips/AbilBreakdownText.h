#pragma once
// One ability of a character explained as what its equipment adds, source
// by source, under a total line.
#include <cstdint>
#include <string>

class CUnit;

// A null unit is the local player; false without one. A companion lists
// only its definition, plus-level and rarity-option lines, though its
// total counts every source.
bool MakeAbilBreakdownText(uint16_t type, std::wstring& text, CUnit* unit, int32_t* outTotal);
