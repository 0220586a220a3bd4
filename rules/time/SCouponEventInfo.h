#pragma once
// A coupon event as the event view lists it. The value, the extra bytes,
// the GUIDs and the three texts are carried whole but not used here.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"

namespace Kt {
class Stream;
}

struct SCouponEventInfo {
  // Fewest bytes of one record in a list: every text empty.
  static constexpr uint32_t kMinSize = 148;

  uint32_t iEventNo = 0;
  uint32_t iType = 0;
  std::wstring kTitle;
  std::wstring kContent;
  Kt::TimeStamp kStartTime;
  Kt::TimeStamp kEndTime;
  uint32_t iValue = 0;
  uint32_t aiItemNo[3] = {};
  uint8_t abyExtra[24] = {};
  Kt::GUID akGuid[3];
  std::wstring akText[3];

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
  static bool ReadList(Kt::Stream& stream, std::vector<SCouponEventInfo>& out);
};
