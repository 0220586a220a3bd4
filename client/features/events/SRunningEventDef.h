#pragma once
// The running event's row as the race reads it.
#include <cstdint>

struct SRunningEventDef {
  int16_t sRaceSpeed = 0;  // above 0: the player's move speed in the race
  uint8_t byActionFlag = 0;  // 1: every action is allowed in the race
  int16_t sRaceMP = 0;
};
