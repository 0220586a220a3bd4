#pragma once
// A result with a flag byte (5 bytes). Unread, the result is the failure
// E_FAIL, never success.
#include <cstdint>

#include "base/text/Stream.h"
#include "base/util/HResult.h"

#pragma pack(push, 1)
struct SResultWithFlag {
  // A field the packet does not hold keeps its value.
  void ReadFromPacket(Kt::Stream& stream) {
    int32_t result = iResult;
    stream.Pop(result);
    iResult = result;
    stream.Pop(byFlag);
  }

  int32_t iResult = Kt::E_FAIL;
  uint8_t byFlag = 0;
};
#pragma pack(pop)
static_assert(sizeof(SResultWithFlag) == 5);
