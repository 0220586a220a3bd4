#pragma once
// Fields and single bits of the engine's 16-bit flag words.
#include <cstdint>

inline uint16_t NiGetFlagField(uint16_t usFlags, uint16_t usMask, uint16_t usShift) {
  return static_cast<uint16_t>((usFlags & usMask) >> usShift);
}

// Bits of the value beyond the field are dropped.
inline void NiSetFlagField(uint16_t& usFlags, uint16_t usMask, uint16_t usShift, uint32_t uiValue) {
  usFlags = static_cast<uint16_t>((usFlags & ~usMask) | ((uiValue << usShift) & usMask));
}

inline void NiSetFlagBit(uint16_t& usFlags, uint16_t usMask, bool bSet) {
  usFlags = static_cast<uint16_t>(bSet ? (usFlags | usMask) : (usFlags & ~usMask));
}
