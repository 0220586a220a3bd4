#pragma once
// Which classes, from which level, the player's guild recruits as
// mercenaries. On the wire it is its 16-byte image: the mask, the level and
// six reserved bytes.
#include <cstdint>

#include "base/text/Stream.h"

struct SGuildMercenarySetting {
  static constexpr size_t WIRE_SIZE = 16;

  void WriteToPacket(Kt::Stream& stream) const;
  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);
  bool IsInUse() const { return classMask != 0 && level > 0; }

  // Bit n set: class n is recruited.
  uint64_t classMask = 0;
  int16_t level = 0;
};
