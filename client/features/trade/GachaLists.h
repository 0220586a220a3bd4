#pragma once
// The gacha packets' counted lists.
#include <cstdint>
#include <utility>
#include <vector>

#include "base/text/Stream.h"

// An item in packet form takes at least its GUID, number, count, state,
// date and flag.
constexpr uint64_t kLeastItemPacketBytes = 28;

// False when the list is cut; the records read whole stay.
template <typename T>
bool PopGachaList(Kt::Stream& kPacket, uint64_t uiLeast, std::vector<T>& kOut) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, uiLeast)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    T kEntry;
    if (!kEntry.ReadFromPacket(kPacket)) return false;
    kOut.push_back(std::move(kEntry));
  }
  return true;
}
