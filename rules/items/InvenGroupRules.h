#pragma once
// Bonuses a house's furniture gives by group: the value of a group from the
// furniture kept in the house bag, or from the group table, scaled by the
// number of item kinds there.
#include <array>
#include <cstdint>
#include <map>

class CUnit;

// Group number to its four values; installed once the tables are loaded,
// null reads as an empty table.
using CONT_INVEN_GROUP = std::map<int32_t, std::array<int32_t, 4>>;
void SetInvenGroupTable(const CONT_INVEN_GROUP* table);

// Ability 5024 of the first furniture item (category 95) of the house bag,
// by item number, whose definition names the group (5020) and kind (5023).
int32_t GetInvenGroupValue(int32_t group, int32_t kind, CUnit* unit);
// 1 - value / 10000 x kinds, at least 0; 1.0 without a unit or a value.
double GetInvenGroupRate1(int32_t group, CUnit* unit);
double GetInvenGroupRate2(int32_t group, CUnit* unit);
// Value x kinds; 0 without a unit.
int32_t GetInvenGroupAmount(int32_t group, CUnit* unit);
