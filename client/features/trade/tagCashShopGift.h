#pragma once
// A gift the player received or sent, in its wire order.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"

namespace Kt {
class Stream;
}

struct tagCashShopGift {
  bool ReadFromPacket(Kt::Stream& kPacket);
  void WriteToPacket(Kt::Stream& kPacket) const;

  Kt::GUID kGiftGuid;
  std::wstring kName;  // the other party's character
  Kt::TimeStamp kSendTime;
  int32_t iGoodsNo = 0;
  std::wstring kMessage;
  uint8_t byReceived = 0;  // 0: the player sent it
  uint8_t byFlag = 0;
  int32_t iValue = 0;
};
