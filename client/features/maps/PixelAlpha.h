#pragma once
// The alpha of one pixel of an image, widened to 8 bits by repeating its
// bits from the top (4-bit 0xA gives 0xAA, 1-bit 1 gives 0xFF).
#include <cstdint>

class NiPixelData;

// 0 outside the image and for formats whose pixels are not whole words of
// at most 4 bytes; 255 for a format without alpha. Only the pixel's own
// bytes are read.
int32_t PixelAlpha(const NiPixelData& kData, int32_t x, int32_t y);
