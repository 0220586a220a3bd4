#pragma once
// Who may apply to the player's guild, and at what fee.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

struct SGuildEntranceSetting {
  void WriteToPacket(Kt::Stream& stream) const;
  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);
  bool operator==(const SGuildEntranceSetting& other) const;
  bool operator!=(const SGuildEntranceSetting& other) const { return !(*this == other); }

  // 1 = the guild takes applications.
  uint8_t open = 0;
  // The lowest level that may apply; 0 is shown as 1.
  uint16_t level = 0;
  // Bit n set: class n may apply.
  uint64_t classMask = 0;
  // In copper.
  int64_t fee = 0;
  std::wstring prText;
};
