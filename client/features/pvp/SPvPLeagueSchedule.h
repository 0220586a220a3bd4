#pragma once
// One entry of the league schedule the server sends: the day it is shown
// under, whether it counts, the league level and its time.
#include <cstdint>

namespace Kt {
class Stream;
}

struct SPvPLeagueSchedule {
  static constexpr uint32_t kBytes = 28;

  int32_t dayIndex = 0;
  uint32_t valid = 0;
  uint32_t level = 0;
  int64_t time = 0;

  // The 28 bytes whole, or false and nothing changed.
  bool ReadFromPacket(Kt::Stream& packet);
};
