#pragma once
// The running league: its id and state (3 and 4 show the league rooms).
#include <cstdint>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SPvPLeagueInfo {
  Kt::GUID leagueId;
  uint32_t state = 0;

  // Id, state, a value and a 16-byte time stamp the client does not use;
  // false and nothing changed when the body is short.
  bool ReadFromPacket(Kt::Stream& packet);
};
