/*
 * Pixel calls go to whichever bitmap is selected, and that bitmap's refusal becomes CLR_INVALID.
 */
#include "platform/win32/MemoryDC.h"

namespace win32 {

MemoryDC::MemoryDC(int32_t width, int32_t height)
    : own_(std::make_unique<GdiBitmap>(width, height)), selected_(own_.get()) {}

COLORREF MemoryDC::SetPixel(int32_t x, int32_t y, COLORREF colour) {
  // The top byte is cleared in the stored and the returned colour, so a successful call cannot
  // return CLR_INVALID.
  return selected_->SetPixel(x, y, colour & 0x00FFFFFF) ? colour & 0x00FFFFFF : CLR_INVALID;
}

COLORREF MemoryDC::GetPixel(int32_t x, int32_t y) const {
  COLORREF colour = 0;
  return selected_->GetPixel(x, y, colour) ? colour : CLR_INVALID;
}

GdiBitmap* MemoryDC::Select(GdiBitmap* bitmap) {
  GdiBitmap* previous = selected_;
  selected_ = bitmap ? bitmap : own_.get();
  return previous;
}

}  // namespace win32
