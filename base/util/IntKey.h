#pragma once
// A number used as the key of the ordered definition maps.
#include <cstdint>

struct IntKey {
  int32_t value = 0;

  IntKey() = default;
  explicit IntKey(int32_t v) : value(v) {}

  bool operator<(const IntKey& other) const { return value < other.value; }
};
