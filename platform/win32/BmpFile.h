#pragma once
// The parts of a ".bmp" file in memory, checked before anything is copied:
// the "BM" signature, a pixel offset past the file header and a whole info
// header and inside the file, an uncompressed depth of 1, 4, 8, 24 or 32
// bits, a colour table inside the info block, an image size no larger than
// what follows the offset, and the rows the width, height and depth need
// (padded to four bytes) all present. The image-size field is not trusted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win32/GdiBitmap.h"

namespace win32 {

struct BmpParts {
  BITMAPINFOHEADER kInfo{};
  // The info header and colour table, as CreateDIBSection takes them.
  const uint8_t* pucInfoBlock = nullptr;
  size_t stInfoBytes = 0;
  const uint8_t* pucPixels = nullptr;
  size_t stPixelBytes = 0;
};

bool ReadBmpParts(const uint8_t* pucBytes, size_t stSize, BmpParts& kParts);
// A DIB section of the checked bytes, its pixels copied in; null when the
// bytes are refused.
GdiBitmap* CreateBitmapFromBmp(const std::vector<uint8_t>& kBytes);

}  // namespace win32
