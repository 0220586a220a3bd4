#pragma once
// One material line of the plus-upgrade window as last drawn: its kind
// (the line's index), item, needed and held counts.
#include <cstdint>

struct SPlusNeedSlot {
  int32_t iKind = 0;
  int32_t iItemNo = 0;
  int32_t iNeed = 0;
  int32_t iHeld = 0;

  // Lines 1 to 3 never hold the upgrade back.
  bool IsSatisfied() const { return (iKind >= 1 && iKind <= 3) || iHeld >= iNeed; }
};
