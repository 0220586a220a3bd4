#pragma once
// The GDI calls the native windows draw bitmaps with: memory device
// contexts, DIB sections in real memory, bitmaps loaded from ".bmp" files or
// from a resource table that programs and tests fill, and blits. Every blit
// is recorded with its rectangles and raster operation; the copy, AND and
// OR operations also change the destination's pixels (stretching by nearest
// pixel), the others are recorded only.
#include <cstdint>
#include <string>
#include <string>
#include <vector>

#include "platform/win32/GdiBitmap.h"
#include "platform/win32/MemoryDC.h"
#include "platform/win32/Rect.h"
#include "platform/win32/WindowHandle.h"

namespace win32 {

using HDC = MemoryDC*;
using HBITMAP = GdiBitmap*;
// A module handle of the GDI calls: resources are kept by it.
using HMODULE = const void*;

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

// Fonts and brushes are records; text is not rasterised but recorded with
// the context's font and colours when drawn.
struct GdiFont {
  std::wstring face;
  int32_t height;
  int32_t weight;
  uint32_t charSet;
  uint32_t outPrecision;
  uint32_t clipPrecision;
  uint32_t quality;
  uint32_t pitchAndFamily;
};
using HFONT = GdiFont*;

struct GdiBrush {
  COLORREF colour;
  bool hollow;
};
using HBRUSH = GdiBrush*;

constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int32_t FW_DONTCARE = 0;
constexpr int32_t FW_NORMAL = 400;
constexpr uint32_t DEFAULT_CHARSET = 1;
constexpr uint32_t OUT_DEFAULT_PRECIS = 0;
constexpr uint32_t OUT_STROKE_PRECIS = 3;
constexpr uint32_t OUT_TT_PRECIS = 4;
constexpr uint32_t CLIP_DEFAULT_PRECIS = 0;
constexpr uint32_t CLIP_STROKE_PRECIS = 2;
constexpr uint32_t DEFAULT_QUALITY = 0;
constexpr uint32_t DRAFT_QUALITY = 1;
constexpr uint32_t DEFAULT_PITCH = 0;
constexpr uint32_t VARIABLE_PITCH = 2;
constexpr uint32_t FF_ROMAN = 0x10;
constexpr uint32_t FF_SWISS = 0x20;
constexpr uint32_t DT_CENTER = 0x01;
constexpr uint32_t DT_VCENTER = 0x04;
constexpr uint32_t DT_SINGLELINE = 0x20;

// What WM_DRAWITEM carries for an owner-drawn control.
struct DRAWITEMSTRUCT {
  uint32_t CtlType = 0;
  uint32_t CtlID = 0;
  uint32_t itemID = 0;
  uint32_t itemAction = 0;
  uint32_t itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
  uintptr_t itemData = 0;
};

// One text drawn: where (TextOutW's point, or DrawTextW's rectangle and
// format), what, and the context's state at the time.
struct GdiText {
  const MemoryDC* pkDest;
  int32_t x, y;
  RECT kRect;
  uint32_t uiFormat;
  std::wstring kText;
  COLORREF uiColour;
  int iBackMode;
  std::wstring kFace;
  int32_t iFontHeight;
};

// The blits done so far, oldest first.
std::vector<GdiBlit>& GdiBlits();
// The texts drawn so far, oldest first.
std::vector<GdiText>& GdiTexts();

// A context compatible with the screen (the device is ignored).
HDC CreateCompatibleDC(HDC hDevice);
bool DeleteDC(HDC hDC);
// The bitmap selected before.
HBITMAP SelectObject(HDC hDC, HBITMAP hBitmap);
bool DeleteObject(HBITMAP hBitmap);
// A 32-bit section of the size, all black.
HBITMAP CreateCompatibleBitmap(HDC hDC, int32_t iWidth, int32_t iHeight);

HFONT CreateFontW(int32_t iHeight, int32_t iWidth, int32_t iEscapement, int32_t iOrientation, int32_t iWeight,
                  uint32_t uiItalic, uint32_t uiUnderline, uint32_t uiStrikeOut, uint32_t uiCharSet,
                  uint32_t uiOutPrecision, uint32_t uiClipPrecision, uint32_t uiQuality, uint32_t uiPitchAndFamily,
                  const wchar_t* pcFace);
// The font selected before.
HFONT SelectObject(HDC hDC, HFONT hFont);
bool DeleteObject(HFONT hFont);
HBRUSH CreateSolidBrush(COLORREF uiColour);
// The white, black and null stock brushes; null for another index. Stock
// brushes are never deleted.
HBRUSH GetStockObject(int iIndex);
bool DeleteObject(HBRUSH hBrush);
// Each the previous value.
COLORREF SetTextColor(HDC hDC, COLORREF uiColour);
COLORREF SetBkColor(HDC hDC, COLORREF uiColour);
int SetBkMode(HDC hDC, int iMode);
bool TextOutW(HDC hDC, int32_t x, int32_t y, const std::wstring& kText);
int DrawTextW(HDC hDC, const std::wstring& kText, const RECT* pkRect, uint32_t uiFormat);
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
HBITMAP LoadImage(HMODULE hModule, const char* pcName, uint32_t uiType, int32_t cx, int32_t cy, uint32_t uiFlags);
// A bitmap resource of the module, from the resource table.
HBITMAP LoadBitmap(HMODULE hModule, uint32_t uiResourceID);
// Puts the bytes of a ".bmp" file into the resource table; empty bytes take
// the resource out.
void SetBitmapResource(HMODULE hModule, uint32_t uiResourceID, const std::vector<uint8_t>& kBmpBytes);

}  // namespace win32
