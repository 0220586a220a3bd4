#pragma once
// A class number as a bit of the 64-bit class masks: class 0 and numbers
// outside 1..63 have no bit, so no mask holds them.
#include <cstdint>

inline uint64_t ClassBit(int32_t classNo) { return classNo > 0 && classNo < 64 ? uint64_t{1} << classNo : 0; }
