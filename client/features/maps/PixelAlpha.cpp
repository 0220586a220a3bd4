/*
 * Reads one pixel's alpha by finding the alpha channel's place in the format, assembling the
 * pixel's bytes into a word, cutting the bits out and widening them to 8.
 */
#include "client/features/maps/PixelAlpha.h"

#include "engine/scene/NiPixelData.h"

namespace {

// Three bits 101 are placed at shifts 5, 2 and -1, giving 10110110. The width must not be 0, or
// the shift would never fall and the loop never end; PixelAlpha returns before that.
uint32_t WidenTo8Bits(uint32_t uiValue, uint32_t uiBits) {
  if (uiBits >= 8) return uiValue >> (uiBits - 8);
  uint32_t uiWide = 0;
  for (int32_t iShift = 8 - static_cast<int32_t>(uiBits); iShift > -static_cast<int32_t>(uiBits);
       iShift -= static_cast<int32_t>(uiBits))
    uiWide |= iShift >= 0 ? uiValue << iShift : uiValue >> -iShift;
  return uiWide & 0xFF;
}

}  // namespace

int32_t PixelAlpha(const NiPixelData& kData, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || static_cast<uint32_t>(x) >= kData.GetWidth() || static_cast<uint32_t>(y) >= kData.GetHeight())
    return 0;
  const NiPixelFormatDesc& kFormat = kData.GetPixelFormat();
  const uint32_t uiStride = kFormat.GetPixelStride();
  if (uiStride == 0 || uiStride > 4) return 0;
  // Channels lie from the low bits of the little-endian word up; a format
  // stored in the other byte order is that word byte-swapped.
  uint32_t uiShift = 0, uiBits = 0;
  // Adds up the widths of the slots before alpha; three 8-bit channels ahead of it give a shift of
  // 24.
  for (uint32_t i = 0; i < NiPixelFormatDesc::SLOT_COUNT && uiBits == 0; ++i) {
    const NiPixelFormatDesc::Slot& kSlot = kFormat.GetSlot(i);
    if (kSlot.m_eChannel == NiPixelFormatDesc::CHAN_ALPHA)
      uiBits = kSlot.m_ucBits;
    else
      uiShift += kSlot.m_ucBits;
  }
  if (uiBits == 0) return 255;
  const uint8_t* pucPixel =
      kData.GetPixels() + (static_cast<size_t>(y) * kData.GetWidth() + static_cast<size_t>(x)) * uiStride;
  uint32_t uiWord = 0;
  for (uint32_t i = 0; i < uiStride; ++i) {
    const uint32_t uiByte = kFormat.IsLittleEndian() ? i : uiStride - 1 - i;
    uiWord |= static_cast<uint32_t>(pucPixel[uiByte]) << (8 * i);
  }
  // Shifting a 32-bit value by 32 or more is undefined in C++, hence both guards.
  const uint32_t uiValue = uiShift >= 32 ? 0 : (uiWord >> uiShift) & (uiBits >= 32 ? 0xFFFFFFFFu : (1u << uiBits) - 1);
  return static_cast<int32_t>(WidenTo8Bits(uiValue, uiBits));
}
