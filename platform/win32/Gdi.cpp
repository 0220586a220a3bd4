#include "platform/win32/Gdi.h"

#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>

#include "platform/win32/BmpFile.h"
#include "platform/win32/File.h"
#include "platform/win32/Utf8.h"

namespace win32 {

namespace {

struct GdiTables {
  std::mutex kLock;
  std::vector<GdiBlit> kBlits;
  std::vector<GdiText> kTexts;
  std::map<std::pair<HMODULE, uint32_t>, std::vector<uint8_t>> kResources;
};

GdiTables& Tables() {
  static GdiTables s_kTables;
  return s_kTables;
}

COLORREF Combine(COLORREF kDest, COLORREF kSource, uint32_t uiRop) {
  if (uiRop == SRCAND) return kDest & kSource;
  if (uiRop == SRCPAINT) return kDest | kSource;
  return kSource;
}

void CopyPixels(const GdiBlit& kBlit, MemoryDC& kDest, const MemoryDC& kSource) {
  if (kBlit.uiRop != SRCCOPY && kBlit.uiRop != SRCAND && kBlit.uiRop != SRCPAINT) return;
  if (kBlit.iWidth <= 0 || kBlit.iHeight <= 0 || kBlit.iSourceWidth <= 0 || kBlit.iSourceHeight <= 0) return;
  for (int32_t j = 0; j < kBlit.iHeight; ++j) {
    const int32_t ySource =
        kBlit.ySource + static_cast<int32_t>(static_cast<int64_t>(j) * kBlit.iSourceHeight / kBlit.iHeight);
    for (int32_t i = 0; i < kBlit.iWidth; ++i) {
      const int32_t xSource =
          kBlit.xSource + static_cast<int32_t>(static_cast<int64_t>(i) * kBlit.iSourceWidth / kBlit.iWidth);
      const COLORREF kFrom = kSource.GetPixel(xSource, ySource);
      const COLORREF kTo = kDest.GetPixel(kBlit.x + i, kBlit.y + j);
      if (kFrom == CLR_INVALID || kTo == CLR_INVALID) continue;
      kDest.SetPixel(kBlit.x + i, kBlit.y + j, Combine(kTo, kFrom, kBlit.uiRop));
    }
  }
}

bool Blit(const GdiBlit& kBlit, HDC hDest, HDC hSource) {
  if (!hDest || !hSource) return false;
  {
    std::lock_guard<std::mutex> kGuard(Tables().kLock);
    Tables().kBlits.push_back(kBlit);
  }
  CopyPixels(kBlit, *hDest, *hSource);
  return true;
}

bool RecordText(HDC hDC, int32_t x, int32_t y, const RECT& kRect, uint32_t uiFormat, const std::wstring& kText) {
  if (!hDC) return false;
  const GdiFont* pkFont = hDC->font;
  GdiText kRecord{hDC,
                  x,
                  y,
                  kRect,
                  uiFormat,
                  kText,
                  hDC->textColour,
                  hDC->backMode,
                  pkFont ? pkFont->face : std::wstring(),
                  pkFont ? pkFont->height : 0};
  std::lock_guard<std::mutex> kGuard(Tables().kLock);
  Tables().kTexts.push_back(std::move(kRecord));
  return true;
}

GdiBrush s_kStockBrushes[] = {{0x00FFFFFF, false}, {0x00000000, false}, {0, true}};

bool IsStock(HBRUSH hBrush) {
  return hBrush >= std::begin(s_kStockBrushes) && hBrush < std::end(s_kStockBrushes);
}

}  // namespace

std::vector<GdiBlit>& GdiBlits() { return Tables().kBlits; }

std::vector<GdiText>& GdiTexts() { return Tables().kTexts; }

HBITMAP CreateCompatibleBitmap(HDC, int32_t iWidth, int32_t iHeight) {
  if (iWidth <= 0 || iHeight <= 0) return nullptr;
  return new GdiBitmap(iWidth, iHeight);
}

HFONT CreateFontW(int32_t iHeight, int32_t, int32_t, int32_t, int32_t iWeight, uint32_t, uint32_t, uint32_t,
                  uint32_t uiCharSet, uint32_t uiOutPrecision, uint32_t uiClipPrecision, uint32_t uiQuality,
                  uint32_t uiPitchAndFamily, const wchar_t* pcFace) {
  return new GdiFont{pcFace ? pcFace : L"", iHeight,         iWeight,  uiCharSet,
                     uiOutPrecision,       uiClipPrecision, uiQuality, uiPitchAndFamily};
}

HFONT SelectObject(HDC hDC, HFONT hFont) {
  if (!hDC) return nullptr;
  HFONT hPrevious = hDC->font;
  hDC->font = hFont;
  return hPrevious;
}

bool DeleteObject(HFONT hFont) {
  delete hFont;
  return hFont != nullptr;
}

HBRUSH CreateSolidBrush(COLORREF uiColour) { return new GdiBrush{uiColour & 0x00FFFFFF, false}; }

HBRUSH GetStockObject(int iIndex) {
  switch (iIndex) {
    case WHITE_BRUSH: return &s_kStockBrushes[0];
    case BLACK_BRUSH: return &s_kStockBrushes[1];
    case NULL_BRUSH: return &s_kStockBrushes[2];
    default: return nullptr;
  }
}

bool DeleteObject(HBRUSH hBrush) {
  if (!hBrush || IsStock(hBrush)) return false;
  delete hBrush;
  return true;
}

COLORREF SetTextColor(HDC hDC, COLORREF uiColour) {
  if (!hDC) return CLR_INVALID;
  return std::exchange(hDC->textColour, uiColour);
}

COLORREF SetBkColor(HDC hDC, COLORREF uiColour) {
  if (!hDC) return CLR_INVALID;
  return std::exchange(hDC->backColour, uiColour);
}

int SetBkMode(HDC hDC, int iMode) {
  if (!hDC) return 0;
  return std::exchange(hDC->backMode, iMode);
}

bool TextOutW(HDC hDC, int32_t x, int32_t y, const std::wstring& kText) {
  return RecordText(hDC, x, y, RECT{}, 0, kText);
}

int DrawTextW(HDC hDC, const std::wstring& kText, const RECT* pkRect, uint32_t uiFormat) {
  if (!pkRect || !RecordText(hDC, pkRect->left, pkRect->top, *pkRect, uiFormat, kText)) return 0;
  return pkRect->bottom - pkRect->top;
}

HDC CreateCompatibleDC(HDC) { return new MemoryDC(1, 1); }

bool DeleteDC(HDC hDC) {
  delete hDC;
  return hDC != nullptr;
}

HBITMAP SelectObject(HDC hDC, HBITMAP hBitmap) { return hDC ? hDC->Select(hBitmap) : nullptr; }

bool DeleteObject(HBITMAP hBitmap) {
  delete hBitmap;
  return hBitmap != nullptr;
}

int GetObject(HBITMAP hBitmap, int iSize, void* pvOut) {
  if (!hBitmap || !pvOut || iSize < static_cast<int>(sizeof(BITMAP))) return 0;
  const BITMAP kDescription = {0,
                               hBitmap->Width(),
                               hBitmap->Height(),
                               static_cast<int32_t>(hBitmap->Stride()),
                               1,
                               hBitmap->BitsPerPixel(),
                               hBitmap->Bits()};
  std::memcpy(pvOut, &kDescription, sizeof kDescription);
  return sizeof kDescription;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* pkInfo, uint32_t, void** ppvBits, void*, uint32_t) {
  if (!pkInfo) return nullptr;
  const BITMAPINFOHEADER& kHeader = pkInfo->bmiHeader;
  const uint16_t usBits = kHeader.biBitCount;
  const size_t stColours = kHeader.biClrUsed ? kHeader.biClrUsed : (usBits <= 8 ? size_t{1} << usBits : 0);
  GdiBitmap* pkBitmap = GdiBitmap::CreateSection(
      kHeader, reinterpret_cast<const uint8_t*>(pkInfo) + kHeader.biSize, stColours * 4);
  if (ppvBits) *ppvBits = pkBitmap ? pkBitmap->Bits() : nullptr;
  return pkBitmap;
}

bool BitBlt(HDC hDest, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, HDC hSource, int32_t xSource,
            int32_t ySource, uint32_t uiRop) {
  return Blit({hDest, x, y, iWidth, iHeight, xSource, ySource, iWidth, iHeight, uiRop, false}, hDest, hSource);
}

bool StretchBlt(HDC hDest, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, HDC hSource, int32_t xSource,
                int32_t ySource, int32_t iSourceWidth, int32_t iSourceHeight, uint32_t uiRop) {
  return Blit({hDest, x, y, iWidth, iHeight, xSource, ySource, iSourceWidth, iSourceHeight, uiRop, true}, hDest,
              hSource);
}

HBITMAP LoadImage(HMODULE, const char* pcName, uint32_t uiType, int32_t, int32_t, uint32_t uiFlags) {
  if (!pcName || uiType != IMAGE_BITMAP || !(uiFlags & LR_LOADFROMFILE)) return nullptr;
  File kFile;
  if (kFile.Open(FromUtf8(pcName), FileAccess::Read, FileCreation::OpenExisting) != 0) return nullptr;
  const int64_t llSize = kFile.Size();
  if (llSize <= 0) return nullptr;
  std::vector<uint8_t> kBytes(static_cast<size_t>(llSize));
  if (kFile.Read(kBytes.data(), kBytes.size()) != llSize) return nullptr;
  return CreateBitmapFromBmp(kBytes);
}

HBITMAP LoadBitmap(HMODULE hModule, uint32_t uiResourceID) {
  std::vector<uint8_t> kBytes;
  {
    std::lock_guard<std::mutex> kGuard(Tables().kLock);
    auto kFound = Tables().kResources.find({hModule, uiResourceID});
    if (kFound == Tables().kResources.end()) return nullptr;
    kBytes = kFound->second;
  }
  return CreateBitmapFromBmp(kBytes);
}

void SetBitmapResource(HMODULE hModule, uint32_t uiResourceID, const std::vector<uint8_t>& kBmpBytes) {
  std::lock_guard<std::mutex> kGuard(Tables().kLock);
  if (kBmpBytes.empty())
    Tables().kResources.erase({hModule, uiResourceID});
  else
    Tables().kResources[{hModule, uiResourceID}] = kBmpBytes;
}

}  // namespace win32
