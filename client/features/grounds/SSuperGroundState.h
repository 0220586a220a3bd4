#pragma once
// Where the player stands in a super ground: which one, its mode, the
// floor (counted from 1) of how many, and the monsters left on it.
#include <cstdint>

struct SSuperGroundState {
  int32_t iSuperGroundNo = 0;
  int32_t iMode = 0;
  int32_t iFloor = 0;
  uint32_t uiFloorCount = 0;
  int32_t iRemainMonsterCount = 0;
};
