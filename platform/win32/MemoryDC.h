#pragma once
// A memory device context: a bitmap is selected into it (its own 32-bit one
// at first), SetPixel and GetPixel reach that bitmap's 0x00BBGGRR pixels,
// and blits copy between the bitmaps of two contexts. Pixels outside the
// bitmap are refused, as GDI refuses them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/win32/GdiBitmap.h"

namespace win32 {

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

inline COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

struct GdiFont;

class MemoryDC {
 public:
  // Its own bitmap of the size, all black (1 x 1 for a context made
  // compatible with the screen).
  MemoryDC(int32_t width, int32_t height);

  // The colour set, or CLR_INVALID outside the bitmap.
  COLORREF SetPixel(int32_t x, int32_t y, COLORREF colour);
  COLORREF GetPixel(int32_t x, int32_t y) const;
  int32_t Width() const { return selected_->Width(); }
  int32_t Height() const { return selected_->Height(); }

  // The bitmap selected before; null selects the context's own again.
  GdiBitmap* Select(GdiBitmap* bitmap);
  GdiBitmap* Selected() const { return selected_; }

  // What text drawing uses: the font, the colours and the background mode
  // (TRANSPARENT 1, OPAQUE 2).
  GdiFont* font = nullptr;
  COLORREF textColour = 0;
  COLORREF backColour = 0x00FFFFFF;
  int backMode = 2;

 private:
  std::unique_ptr<GdiBitmap> own_;
  GdiBitmap* selected_;
};

}  // namespace win32
