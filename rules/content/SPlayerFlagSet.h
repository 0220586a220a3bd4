#pragma once
// A thousand numbered on/off flags of a player and the game-clock time at
// which they were last cleared; 141 bytes on the wire.
#include <cstdint>

#include "base/text/TimeStamp.h"

namespace Kt {
class Stream;
}

struct SPlayerFlagSet {
  static constexpr int32_t kFlagCount = 1000;
  static constexpr uint32_t kWireSize = 125 + sizeof(Kt::TimeStamp);

  SPlayerFlagSet() { Clear(); }

  // Every flag off; the clear time is the game clock's date and time.
  void Clear();
  // Flags outside 0..999 are never on and cannot be changed.
  bool IsFlag(int32_t flag) const;
  bool SetFlag(int32_t flag);
  bool ResetFlag(int32_t flag);

  void WriteToPacket(Kt::Stream& stream) const;
  // A field the stream is too short for keeps its value.
  void ReadFromPacket(Kt::Stream& stream);

  uint8_t abyFlags[kFlagCount / 8] = {};
  Kt::TimeStamp kClearTime;
};
