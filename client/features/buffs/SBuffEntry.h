#pragma once
// One effect shown in the buff list. Times are on the game clock; the
// remaining time is counted in tenths of a second.
#include <cstdint>

struct SBuffEntry {
  uint32_t uiStartTime = 0;
  uint32_t uiDuration = 0;
  uint32_t uiRemaining = 0;
  int32_t iKey = -1;
  int32_t iEffectNo = -1;
  int32_t iValue = -1;
  bool bEndless = false;
};
