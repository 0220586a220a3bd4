#pragma once
// One material of a mix (also the recipe, the insurance and the rate-up
// item): what the making definition asks and what the bags hold of it.
#include <cstdint>

#include "rules/items/SItemPos.h"

struct SMixMaterial {
  int32_t iItemNo = 0;  // 0: an empty record
  SItemPos kPos;        // the first position holding the item number
  int32_t iHeld = 0;    // total count in the bags
  int32_t iNeeded = 0;  // count one mix asks for

  bool IsEmpty() const { return iItemNo == 0; }
  void Clear() { *this = SMixMaterial(); }
};
