/*
 * Reads and writes a gift in one field order, which both methods must keep identical.
 */
#include "client/features/trade/tagCashShopGift.h"

#include "base/text/Stream.h"

// The chain stops at the first Pop that fails, so after false the earlier fields are already
// overwritten.
bool tagCashShopGift::ReadFromPacket(Kt::Stream& kPacket) {
  return kPacket.Pop(kGiftGuid) && kPacket.Pop(kName) && kPacket.Pop(kSendTime) && kPacket.Pop(iGoodsNo) &&
         kPacket.Pop(kMessage) && kPacket.Pop(byReceived) && kPacket.Pop(byFlag) && kPacket.Pop(iValue);
}

void tagCashShopGift::WriteToPacket(Kt::Stream& kPacket) const {
  kPacket.Push(kGiftGuid);
  kPacket.Push(kName);
  kPacket.Push(kSendTime);
  kPacket.Push(iGoodsNo);
  kPacket.Push(kMessage);
  kPacket.Push(byReceived);
  kPacket.Push(byFlag);
  kPacket.Push(iValue);
}
