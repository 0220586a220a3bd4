#pragma once
// How far the league has come: its current level, 0 when none runs.
#include <cstdint>

namespace Kt {
class Stream;
}

struct SPvPLeagueLevel {
  uint32_t level = 0;

  // The level, three values and a 16-byte time stamp the client does not
  // use; false and nothing changed when the body is short.
  bool ReadFromPacket(Kt::Stream& packet);
};
