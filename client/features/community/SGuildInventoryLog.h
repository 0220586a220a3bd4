#pragma once
// One line of the guild inventory's log: who moved which item or how much
// gold, and when.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"

struct SGuildInventoryLog {
  // Two GUIDs, the date, an empty name, the type, the item and the amount.
  static constexpr uint64_t MIN_WIRE_SIZE = 16 + 16 + 16 + 4 + 1 + 4 + 8;

  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID first;
  Kt::GUID second;
  Kt::TimeStamp date{};
  std::wstring name;
  uint8_t type = 0;
  int32_t itemNo = 0;
  // An item count, or gold in copper.
  int64_t amount = 0;
};
