#pragma once
// One league match: the two teams and the bracket group it is drawn in.
#include <cstdint>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SPvPLeagueBattle {
  static constexpr uint32_t kBytes = 80;

  Kt::GUID matchId;
  Kt::GUID teamA;
  Kt::GUID teamB;
  uint32_t group = 0;

  // The 80 bytes whole, or false and nothing changed.
  bool ReadFromPacket(Kt::Stream& packet);
};
