#pragma once
// The abilities that class and pet class definitions hold in 64 bits: a
// 32-bit query of one logs and reads 0.
#include <cstdint>

inline bool IsDef64BitAbil(uint16_t type) {
  return type == 512 || type == 513 || type == 567 || type == 2024 || type == 3033;
}
