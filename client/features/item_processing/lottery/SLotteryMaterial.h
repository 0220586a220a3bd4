#pragma once
// One lottery slot: the bag item laid in, where it lies, how many pieces,
// and its GUID when it was laid in.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

struct SLotteryMaterial {
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  SItemPos kPos;
  int32_t iCount = 0;
  Kt::GUID kGuid;
};
