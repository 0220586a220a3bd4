#pragma once
// A purchase from a shop: the shop's owner, the article and the count.
#include <cstdint>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct tagShopBuyRequest {
  static constexpr uint16_t kPacketType = 16114;

  Kt::GUID kOwnerGuid;
  Kt::GUID kItemGuid;
  uint16_t wCount = 0;

  void WriteToPacket(Kt::Stream& kPacket) const;
};
