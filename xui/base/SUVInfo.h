#pragma once
// The cell grid of an image: U cells across, V cells down and the 1-based
// cell to draw.
#include <cstdint>

namespace XUI {

struct SUVInfo {
  int32_t U = 1;
  int32_t V = 1;
  int32_t Index = 1;

  SUVInfo() = default;
  SUVInfo(int32_t u, int32_t v, int32_t index) : U(u), V(v), Index(index) {}

  bool operator==(const SUVInfo& o) const { return U == o.U && V == o.V && Index == o.Index; }
  bool operator!=(const SUVInfo& o) const { return !(*this == o); }
};

}  // namespace XUI
