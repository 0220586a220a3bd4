#pragma once
// A share of an amount at a rate in 1/10000, truncated toward zero.
#include <cstdint>

inline int64_t ApplyRate(int64_t i64Amount, int32_t iRate) { return i64Amount * iRate / 10000; }
