#pragma once
// What a summoned unit's record says of its state: its GUID, class,
// position, hit points, maximum hit points and move speed (42 bytes).
#include <cstdint>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"

namespace Kt {
class Stream;
}

struct SSummonedStatus {
  Kt::GUID kGuid;
  int32_t iClass = 0;
  POINT3 kPos;
  int32_t iHP = 0;
  int32_t iMaxHP = 0;
  uint16_t wAbil7081 = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  // Stops at the first field the stream does not hold; what was read stays.
  bool ReadFromPacket(Kt::Stream& stream);
};
