#pragma once
// One player the character card match search found: sex comes before age
// here, unlike the card itself.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SMatchUserInfo {
  // The wire form with an empty name.
  static constexpr uint32_t MIN_WIRE_SIZE = 26;

  Kt::GUID kCharGuid;
  std::wstring kName;
  uint8_t bySex = 0;
  uint8_t byAge = 0;
  int32_t iMatchValue = 0;

  bool ReadFromPacket(Kt::Stream& kStream);
  // A counted list; false, the list untouched, when the count cannot fit in
  // what remains or an entry ends early.
  static bool ReadList(Kt::Stream& kStream, std::vector<SMatchUserInfo>& kOut);
};
