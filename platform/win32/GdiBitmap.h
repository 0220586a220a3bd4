#pragma once
// A GDI bitmap: a device-independent bitmap section in real memory (rows of
// 1, 4, 8, 24 or 32 bits per pixel padded to four bytes, bottom row first
// unless made top-down) with its colour table. Pixels read and write as
// 0x00BBGGRR; indexed pixels read through the colour table.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace win32 {

using COLORREF = uint32_t;

#pragma pack(push, 1)
struct BITMAPFILEHEADER {
  uint16_t bfType;
  uint32_t bfSize;
  uint16_t bfReserved1;
  uint16_t bfReserved2;
  uint32_t bfOffBits;
};
static_assert(sizeof(BITMAPFILEHEADER) == 14, "the file header is 14 bytes");

struct BITMAPINFOHEADER {
  uint32_t biSize;
  int32_t biWidth;
  int32_t biHeight;
  uint16_t biPlanes;
  uint16_t biBitCount;
  uint32_t biCompression;
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;
  uint32_t biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the info header is 40 bytes");
#pragma pack(pop)

// What GetObject tells of a bitmap.
struct BITMAP {
  int32_t bmType;
  int32_t bmWidth;
  int32_t bmHeight;
  int32_t bmWidthBytes;
  uint16_t bmPlanes;
  uint16_t bmBitsPixel;
  void* bmBits;
};

constexpr uint32_t BI_RGB = 0;

class GdiBitmap {
 public:
  // Null for a size of 0, an unknown depth, compression or a colour table
  // that does not fit the block.
  static GdiBitmap* CreateSection(const BITMAPINFOHEADER& kHeader, const uint8_t* pucColourTable,
                                  size_t stColourTableBytes);
  // A 32-bit section of the size, all black.
  GdiBitmap(int32_t iWidth, int32_t iHeight);

  int32_t Width() const { return m_iWidth; }
  int32_t Height() const { return m_iHeight; }
  uint16_t BitsPerPixel() const { return m_usBitsPerPixel; }
  size_t Stride() const { return m_stStride; }
  uint8_t* Bits() { return m_kBits.data(); }
  size_t ByteSize() const { return m_kBits.size(); }
  // The bytes of a row a width and depth need, padded to four.
  static size_t RowBytes(int32_t iWidth, uint16_t usBitsPerPixel);

  // Outside the bitmap: false, and nothing read or written.
  bool GetPixel(int32_t x, int32_t y, COLORREF& kColour) const;
  bool SetPixel(int32_t x, int32_t y, COLORREF kColour);

 private:
  GdiBitmap() = default;
  size_t RowOffset(int32_t y) const;

  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  uint16_t m_usBitsPerPixel = 32;
  bool m_bTopDown = true;
  size_t m_stStride = 0;
  std::vector<uint8_t> m_kBits;
  std::vector<COLORREF> m_kColourTable;
};

}  // namespace win32
