#pragma once
// A 32-bit result code read alone (0 success, 0x8000xxxx refusals).
#include <cstdint>

#include "base/text/Stream.h"

struct SResult32 {
  void ReadFromPacket(Kt::Stream& stream) { stream.Pop(iResult); }

  int32_t iResult = 0;
};
