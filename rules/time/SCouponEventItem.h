#pragma once
// An item record of the event view, tied to an event by its number.
#include <cstdint>
#include <string>
#include <vector>

namespace Kt {
class Stream;
}

struct SCouponEventItem {
  // Fewest bytes of one record in a list: the text empty.
  static constexpr uint32_t kMinSize = 52;

  uint32_t iItemRecordNo = 0;
  uint32_t iEventNo = 0;
  std::wstring kText;
  uint32_t aiValue[10] = {};

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
  static bool ReadList(Kt::Stream& stream, std::vector<SCouponEventItem>& out);
  static void WriteList(Kt::Stream& stream, const std::vector<SCouponEventItem>& items);
};
