#pragma once
// Points and rectangles of the Windows user interface, with the helpers the
// window code uses (PtInRect, SetRect).
#include <cstdint>

namespace win32 {

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
};

struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Inside means left <= x < right and top <= y < bottom.
inline bool PtInRect(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

inline void SetRect(RECT& rect, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  rect = RECT{left, top, right, bottom};
}

}  // namespace win32
