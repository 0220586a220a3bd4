#pragma once
// The player's guild's emporia battle, read as one 27-byte block.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SGuildEmporiaInfo {
  static constexpr size_t WIRE_SIZE = 27;

  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);
  // Back to no emporia; the battle time stays as it was.
  void Reset();

  Kt::GUID emporia;
  // The emporia's grade, 1 to 5; also sent back with the join request.
  uint8_t joinValue = 0;
  // The client acts on 0, 2, 4 and 5.
  uint8_t state = 0;
  uint8_t value = 0;
  // In 100-nanosecond units, on the game clock's scale.
  int64_t battleTime = 0;
};
