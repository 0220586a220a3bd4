#pragma once
// A value of N bytes that the tables move as it stands and whose members
// have no names of their own.
#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
template <std::size_t N>
struct RawValue {
  uint8_t bytes[N] = {};

  // Byte order, for the maps keyed by such a value.
  bool operator<(const RawValue& other) const { return std::memcmp(bytes, other.bytes, N) < 0; }
};
#pragma pack(pop)
