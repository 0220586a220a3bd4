#pragma once
// A memory device context with a bitmap selected into it: SetPixel writes
// the bitmap's 0x00BBGGRR pixels, which tests read back. Pixels outside the
// bitmap are refused, as GDI refuses them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace win32 {

using COLORREF = uint32_t;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

inline COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

class MemoryDC {
 public:
  // A bitmap of the size, all black.
  MemoryDC(int32_t width, int32_t height);

  // The colour set, or CLR_INVALID outside the bitmap.
  COLORREF SetPixel(int32_t x, int32_t y, COLORREF colour);
  COLORREF GetPixel(int32_t x, int32_t y) const;
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

 private:
  int32_t width_;
  int32_t height_;
  std::vector<COLORREF> pixels_;
};

}  // namespace win32
