#pragma once
// The value of a 16-bit key in the small table of one value per key.
#include <cstdint>
#include <map>

using CONT_TABLE_VALUE16 = std::map<uint16_t, int32_t>;
// Installed once the tables are loaded; null reads as an empty table.
void SetTableValue16(const CONT_TABLE_VALUE16* table);
// 0 for a key without row.
int32_t GetTableValue16(uint16_t key);
