#pragma once
// A house's address: the housing town and the house in it. No house is both
// 0. Six bytes in every record that carries it: the town (16 bits), then
// the house (32 bits).
#include <cstdint>

#include "base/text/Stream.h"

struct SHomeAddr {
  static constexpr uint32_t kWireSize = 6;

  uint16_t Town = 0;
  uint32_t House = 0;

  void Clear() { *this = SHomeAddr(); }
  bool IsEmpty() const { return Town == 0 && House == 0; }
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
