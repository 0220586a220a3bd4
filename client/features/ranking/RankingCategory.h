#pragma once
// How a ranking type filters by class and shows its value: 0 no class
// filter, 1 any class of the class table, 2 a base class 0 to 4 with the
// value a duration in seconds.
#include <cstdint>

int32_t GetRankingCategory(int32_t iType);
