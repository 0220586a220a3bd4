#pragma once
// A rectangle of pixels: left, right, top, bottom.
#include <cstdint>

struct NiRect {
  int32_t m_iLeft = 0;
  int32_t m_iRight = 0;
  int32_t m_iTop = 0;
  int32_t m_iBottom = 0;
};
