#pragma once
#include <cstdint>

namespace Kt {

// True when a stored byte is a valid bool (0 or 1), checked before it is used.
inline bool IsBoolByte(const uint8_t* byte) { return *byte <= 1; }

}  // namespace Kt
