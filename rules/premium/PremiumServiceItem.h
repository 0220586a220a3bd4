#pragma once
// Whether an item grants a premium service: its definition names, in
// ability 5020, the number of a defined service.
#include <cstdint>

bool IsPremiumServiceItem(int32_t itemNo);
