#pragma once
// A timed 32-bit value whose low 25 bits count hours (the game clock's
// seconds divided by 3600); the top 7 bits belong to other uses.
#include <cstdint>

struct SHourStamp {
  uint32_t GetHours() const { return dwValue & 0x01FFFFFFu; }

  uint32_t dwValue = 0;
};
