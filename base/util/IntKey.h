#pragma once
// A number used as the key of the ordered definition maps.
#include <cstdint>

namespace Kt {
class Stream;
}

struct IntKey {
  int32_t value = 0;

  IntKey() = default;
  explicit IntKey(int32_t v) : value(v) {}

  bool operator<(const IntKey& other) const { return value < other.value; }

  // Pops the 32-bit key; false, keeping the value, when fewer than 4 bytes remain.
  bool ReadFromPacket(Kt::Stream& stream);
};
