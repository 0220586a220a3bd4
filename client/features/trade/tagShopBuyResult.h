#pragma once
// The answer to a purchase: result, article and how many were bought.
#include <cstdint>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct tagShopBuyResult {
  uint8_t byResult = 0;
  Kt::GUID kItemGuid;
  uint16_t wBoughtCount = 0;

  bool ReadFromPacket(Kt::Stream& kPacket);
};
