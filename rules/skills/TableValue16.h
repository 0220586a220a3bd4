#pragma once
// The value of a 16-bit key in the table manager's table of one 32-bit
// value per 16-bit key (the teleport-card table).
#include <cstdint>

// 0 when the table has no row for the key.
int32_t GetTableValue16(uint16_t key);
