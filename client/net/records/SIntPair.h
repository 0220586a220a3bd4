#pragma once
// Two signed 32-bit values (a result and a value).
#include <cstdint>

#include "base/text/Stream.h"

struct SIntPair {
  void ReadFromPacket(Kt::Stream& stream) {
    stream.Pop(iFirst);
    stream.Pop(iSecond);
  }

  int32_t iFirst = 0;
  int32_t iSecond = 0;
};
