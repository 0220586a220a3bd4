#include "platform/win32/MemoryDC.h"

namespace win32 {

MemoryDC::MemoryDC(int32_t width, int32_t height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

COLORREF MemoryDC::SetPixel(int32_t x, int32_t y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = colour & 0x00FFFFFF;
  return colour & 0x00FFFFFF;
}

COLORREF MemoryDC::GetPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

}  // namespace win32
