#pragma once
// The share of a value a rate in ten-thousandths gives (10000 = 100 %):
// value x rate / 10000 in 64 bits, truncated toward zero, its low 32 bits.
#include <cstdint>

int32_t GetRateValue(int32_t value, int32_t rate);
