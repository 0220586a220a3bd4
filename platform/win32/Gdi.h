#pragma once
// The GDI calls the native windows draw bitmaps with: memory device
// contexts, DIB sections in real memory, bitmaps loaded from ".bmp" files or
// from a resource table that programs and tests fill, and blits. Every blit
// is recorded with its rectangles and raster operation; the copy, AND and
// OR operations also change the destination's pixels (stretching by nearest
// pixel), the others are recorded only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/GdiBitmap.h"
#include "platform/win32/MemoryDC.h"

namespace win32 {

using HDC = MemoryDC*;
using HBITMAP = GdiBitmap*;
using HINSTANCE = const void*;

constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t DIB_RGB_COLORS = 0;
constexpr uint32_t IMAGE_BITMAP = 0;
constexpr uint32_t LR_LOADFROMFILE = 0x0010;
constexpr uint32_t LR_CREATEDIBSECTION = 0x2000;

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  uint32_t bmiColors[1];
};

struct GdiBlit {
  const MemoryDC* pkDest;
  int32_t x, y, iWidth, iHeight;
  int32_t xSource, ySource, iSourceWidth, iSourceHeight;
  uint32_t uiRop;
  bool bStretch;
};

// The blits done so far, oldest first.
std::vector<GdiBlit>& GdiBlits();

// A context compatible with the screen (the device is ignored).
HDC CreateCompatibleDC(HDC hDevice);
bool DeleteDC(HDC hDC);
// The bitmap selected before.
HBITMAP SelectObject(HDC hDC, HBITMAP hBitmap);
bool DeleteObject(HBITMAP hBitmap);
// The bytes written: sizeof(BITMAP) for a bitmap, 0 otherwise.
int GetObject(HBITMAP hBitmap, int iSize, void* pvOut);
// The header, and after it the colour table its depth needs, are read from
// pkInfo; the pixel memory comes back in *ppvBits.
HBITMAP CreateDIBSection(HDC hDC, const BITMAPINFO* pkInfo, uint32_t uiUsage, void** ppvBits, void* pvSection,
                         uint32_t uiOffset);
bool BitBlt(HDC hDest, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, HDC hSource, int32_t xSource,
            int32_t ySource, uint32_t uiRop);
bool StretchBlt(HDC hDest, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, HDC hSource, int32_t xSource,
                int32_t ySource, int32_t iSourceWidth, int32_t iSourceHeight, uint32_t uiRop);
// A bitmap from a ".bmp" file (LR_LOADFROMFILE, IMAGE_BITMAP); null when
// the file is missing or its bytes are refused.
HBITMAP LoadImage(HINSTANCE hModule, const char* pcName, uint32_t uiType, int32_t cx, int32_t cy, uint32_t uiFlags);
// A bitmap resource of the module, from the resource table.
HBITMAP LoadBitmap(HINSTANCE hModule, uint32_t uiResourceID);
// Puts the bytes of a ".bmp" file into the resource table; empty bytes take
// the resource out.
void SetBitmapResource(HINSTANCE hModule, uint32_t uiResourceID, const std::vector<uint8_t>& kBmpBytes);

}  // namespace win32
