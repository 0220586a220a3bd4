#pragma once
// The parts of a date as the guild windows write them.
#include <cstdint>

#include "base/text/vstring.h"

class GuildDateText {
 public:
  // Two digits with a leading zero.
  static Kt::vstring TwoDigits(int16_t value);
};
