#pragma once
// A house's address: the housing town and the house in it. Six bytes in
// every record that carries it: the town (16 bits), then the house (32 bits).
// An address is "no house" when town + house, both signed, sum to 0; the
// servers use the same test, so town 1 with house -1 is no house too.
#include <cstdint>

#include "base/text/Stream.h"

struct SHomeAddr {
  static constexpr uint32_t kWireSize = 6;

  uint16_t Town = 0;
  uint32_t House = 0;

  void Clear() { *this = SHomeAddr(); }
  // Summed at full width: the town is never cut to 16 bits with the house in it.
  bool IsEmpty() const {
    return static_cast<int64_t>(static_cast<int16_t>(Town)) + static_cast<int32_t>(House) == 0;
  }
  bool operator==(const SHomeAddr& other) const { return Town == other.Town && House == other.House; }
  bool operator!=(const SHomeAddr& other) const { return !(*this == other); }
  void WriteToPacket(Kt::Stream& stream) const {
    stream.Push(Town);
    stream.Push(House);
  }
  // Both parts or neither.
  bool ReadFromPacket(Kt::Stream& stream) {
    SHomeAddr read;
    if (!stream.Pop(read.Town) || !stream.Pop(read.House)) return false;
    *this = read;
    return true;
  }
};
