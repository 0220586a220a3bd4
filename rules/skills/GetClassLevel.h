#pragma once
// The grade of a class: 1 for classes 1-4, 2 for 5-12, 3 for 13-20, 4 for
// 21-28, 0 for any other number.
#include <cstdint>

int32_t GetClassLevel(int32_t iClass);
