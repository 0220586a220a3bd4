#pragma once
// The clocks the buff list counts down by: the game clock in milliseconds
// and its date. The program's read the game clock; tests set their own.
#include <cstdint>
#include <functional>

#include "base/text/TimeStamp.h"

struct BuffClock {
  static BuffClock GameClock();

  std::function<uint32_t()> elapsedMs;
  std::function<Kt::TimeStamp()> date;
};
