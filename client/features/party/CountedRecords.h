#pragma once
// Records the party and expedition packets carry behind a 32-bit count.
// The count is checked against the bytes left, each record taking at least
// its smallest wire size, before anything is made from it.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"

// False, with the output emptied, when the count cannot be read, is larger
// than the bytes left can hold, or a record ends early.
template <typename T>
bool PopCountedRecords(Kt::Stream& kPacket, std::vector<T>& kOut, uint64_t uiMinSize = T::kMinWireSize) {
  kOut.clear();
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, uiMinSize)) return false;
  kOut.resize(uiCount);
  for (T& kRecord : kOut) {
    if (!kRecord.ReadFromPacket(kPacket)) {
      kOut.clear();
      return false;
    }
  }
  return true;
}
