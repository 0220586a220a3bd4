#include "platform/win32/Gdi.h"

#include <cstring>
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
  std::map<std::pair<HINSTANCE, uint32_t>, std::vector<uint8_t>> kResources;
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

}  // namespace

std::vector<GdiBlit>& GdiBlits() { return Tables().kBlits; }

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

HBITMAP LoadImage(HINSTANCE, const char* pcName, uint32_t uiType, int32_t, int32_t, uint32_t uiFlags) {
  if (!pcName || uiType != IMAGE_BITMAP || !(uiFlags & LR_LOADFROMFILE)) return nullptr;
  File kFile;
  if (kFile.Open(FromUtf8(pcName), FileAccess::Read, FileCreation::OpenExisting) != 0) return nullptr;
  const int64_t llSize = kFile.Size();
  if (llSize <= 0) return nullptr;
  std::vector<uint8_t> kBytes(static_cast<size_t>(llSize));
  if (kFile.Read(kBytes.data(), kBytes.size()) != llSize) return nullptr;
  return CreateBitmapFromBmp(kBytes);
}

HBITMAP LoadBitmap(HINSTANCE hModule, uint32_t uiResourceID) {
  std::vector<uint8_t> kBytes;
  {
    std::lock_guard<std::mutex> kGuard(Tables().kLock);
    auto kFound = Tables().kResources.find({hModule, uiResourceID});
    if (kFound == Tables().kResources.end()) return nullptr;
    kBytes = kFound->second;
  }
  return CreateBitmapFromBmp(kBytes);
}

void SetBitmapResource(HINSTANCE hModule, uint32_t uiResourceID, const std::vector<uint8_t>& kBmpBytes) {
  std::lock_guard<std::mutex> kGuard(Tables().kLock);
  if (kBmpBytes.empty())
    Tables().kResources.erase({hModule, uiResourceID});
  else
    Tables().kResources[{hModule, uiResourceID}] = kBmpBytes;
}

}  // namespace win32
