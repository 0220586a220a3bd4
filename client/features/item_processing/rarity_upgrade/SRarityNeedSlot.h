#pragma once
// One material line of the rarity upgrade: its type (the line's index),
// item, needed and held counts.
#include <cstdint>

struct SRarityNeedSlot {
  int32_t iType = 0;
  int32_t iItemNo = 0;
  int32_t iNeed = 0;
  int32_t iHeld = 0;

  // Lines 1 and 3 are optional; the element line passes while no element
  // is attached.
  bool IsSatisfied(bool bElementFree) const {
    switch (iType) {
      case 0: return iHeld >= iNeed;
      case 1: case 3: return true;
      case 2: return iHeld >= iNeed || bElementFree;
      default: return false;
    }
  }
};
