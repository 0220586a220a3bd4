#pragma once
// A class's bit in a 64-bit class mask; none for a class the mask cannot
// hold.
#include <cstdint>

inline uint64_t ClassBit(int32_t iClass) { return iClass > 0 && iClass < 64 ? uint64_t{1} << iClass : 0; }
