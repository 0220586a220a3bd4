#pragma once
// An entry of the event view: an event with its period, title and text.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/PackedTime.h"

namespace Kt {
class Stream;
}

struct SCouponEvent {
  // Fewest bytes of one record in a list: both texts empty.
  static constexpr uint32_t kMinSize = 16;

  uint32_t iEventNo = 0;
  Kt::PackedTime kBegin;
  Kt::PackedTime kEnd;
  std::wstring kTitle;
  std::wstring kContent;

  // Begin <= now <= end, to the second.
  bool IsCurrent(const Kt::PackedTime& now) const;

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
  // A count and the records; the count is refused beyond the bytes left.
  static bool ReadList(Kt::Stream& stream, std::vector<SCouponEvent>& out);
  static void WriteList(Kt::Stream& stream, const std::vector<SCouponEvent>& events);
};
