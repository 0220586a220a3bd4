/*
 * Checks a BMP image held in memory and turns it into a DIB section. ReadBmpParts only points into
 * the caller's bytes, so they must stay alive while the parts are used; CreateBitmapFromBmp relies
 * on its checks before copying pixels.
 */
#include "platform/win32/BmpFile.h"

#include <cstdlib>
#include <cstring>

namespace win32 {

bool ReadBmpParts(const uint8_t* pucBytes, size_t stSize, BmpParts& kParts) {
  constexpr size_t kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  if (!pucBytes || stSize < kHeaders || pucBytes[0] != 'B' || pucBytes[1] != 'M') return false;
  BITMAPFILEHEADER kFile;
  std::memcpy(&kFile, pucBytes, sizeof kFile);
  // Copied because the headers may lie unaligned in the bytes. A refusal further down leaves
  // kParts partly filled.
  std::memcpy(&kParts.kInfo, pucBytes + sizeof kFile, sizeof kParts.kInfo);
  const BITMAPINFOHEADER& kInfo = kParts.kInfo;
  // The offset is tested against kHeaders first, so the subtraction that follows cannot wrap.
  if (kFile.bfOffBits < kHeaders || kFile.bfOffBits > stSize || kInfo.biSize < sizeof(BITMAPINFOHEADER) ||
      kInfo.biSize > kFile.bfOffBits - sizeof kFile)
    return false;
  const uint16_t usBits = kInfo.biBitCount;
  if (!(usBits == 1 || usBits == 4 || usBits == 8 || usBits == 24 || usBits == 32) || kInfo.biCompression != BI_RGB ||
      kInfo.biWidth <= 0 || kInfo.biHeight == 0 || kInfo.biHeight == INT32_MIN)
    return false;
  kParts.pucInfoBlock = pucBytes + sizeof kFile;
  kParts.stInfoBytes = kFile.bfOffBits - sizeof kFile;
  // A zero count means the full table: at 8 bits 256 entries, or 1024 bytes. Depths over 8 need
  // none.
  const size_t stColours = kInfo.biClrUsed ? kInfo.biClrUsed : (usBits <= 8 ? size_t{1} << usBits : 0);
  if (kInfo.biSize + stColours * 4 > kParts.stInfoBytes) return false;
  const size_t stAvailable = stSize - kFile.bfOffBits;
  // A negative height is allowed, so its magnitude counts the rows: 3 pixels at 24 bits take 12
  // bytes, times 2 rows is 24.
  const uint64_t ulRows = static_cast<uint64_t>(GdiBitmap::RowBytes(kInfo.biWidth, usBits)) *
                          static_cast<uint64_t>(std::abs(static_cast<int64_t>(kInfo.biHeight)));
  if (kInfo.biSizeImage > stAvailable || ulRows > stAvailable) return false;
  kParts.pucPixels = pucBytes + kFile.bfOffBits;
  kParts.stPixelBytes = static_cast<size_t>(ulRows);
  return true;
}

GdiBitmap* CreateBitmapFromBmp(const std::vector<uint8_t>& kBytes) {
  BmpParts kParts;
  if (!ReadBmpParts(kBytes.data(), kBytes.size(), kParts)) return nullptr;
  // The colour table starts after biSize, which may exceed the basic header.
  GdiBitmap* pkBitmap = GdiBitmap::CreateSection(kParts.kInfo, kParts.pucInfoBlock + kParts.kInfo.biSize,
                                                 kParts.stInfoBytes - kParts.kInfo.biSize);
  if (pkBitmap) std::memcpy(pkBitmap->Bits(), kParts.pucPixels, kParts.stPixelBytes);
  return pkBitmap;
}

}  // namespace win32
