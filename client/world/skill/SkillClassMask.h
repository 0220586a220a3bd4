#pragma once
// Class masks of skills and combos: bit c allows class c; class 0 and
// classes past the mask match nothing.
#include <cstdint>

inline bool IsClassInMask(int64_t mask, int32_t classNo) {
  return classNo > 0 && classNo < 64 && (static_cast<uint64_t>(mask) >> classNo & 1u) != 0;
}
