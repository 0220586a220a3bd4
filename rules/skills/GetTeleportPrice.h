#pragma once
// The price in copper of a paid teleport for a character level.
#include <cstdint>

// 0 when the price table has no row for the level.
int64_t GetTeleportPrice(int16_t sLevel);
