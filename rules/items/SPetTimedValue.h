#pragma once
// A pet's timed value as its item holds it: bits 0-24 the end in whole
// hours of the game clock, bits 25-31 the value (0..127).
#include <cstdint>

struct SPetTimedValue {
  uint32_t dwPacked = 0;

  uint32_t GetHour() const { return dwPacked & 0x1FFFFFF; }
  int32_t GetValue() const { return static_cast<int32_t>(dwPacked >> 25); }
};
