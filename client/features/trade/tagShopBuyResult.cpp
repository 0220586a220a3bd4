/*
 * Reads the fields in the order they arrive and stops at the first one that fails.
 */
#include "client/features/trade/tagShopBuyResult.h"

#include "base/text/Stream.h"

bool tagShopBuyResult::ReadFromPacket(Kt::Stream& kPacket) {
  return kPacket.Pop(byResult) && kPacket.Pop(kItemGuid) && kPacket.Pop(wBoughtCount);
}
