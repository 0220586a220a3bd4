#pragma once
// A gift the player received or sent, in its wire order.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "client/features/community/GuildTextLimits.h"

namespace Kt {
class Stream;
}

struct tagCashShopGift {
  static constexpr uint32_t kNameUnits = GuildTextLimits::kCharacterName;
  static constexpr uint32_t kMessageUnits = GuildTextLimits::kFreeText;
  // The identifier, the two texts' counts, the send time and the numbers.
  static constexpr uint64_t kLeastBytes = 16 + 4 + sizeof(Kt::TimeStamp) + 4 + 4 + 1 + 1 + 4;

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
