#pragma once
// A GDI bitmap for the native windows that draw with GDI (the separate chat
// window, the push buttons): loaded from a ".bmp" file, its bytes or a
// program resource, optionally seen as a grid of equal cells, and drawn
// whole, in part or one cell at a time into a device context. Bytes from
// files are checked before anything is copied.
#include <cstdint>
#include <vector>

#include "platform/win32/Gdi.h"

class CHBitmap {
 public:
  CHBitmap() = default;
  virtual ~CHBitmap();
  CHBitmap(const CHBitmap&) = delete;
  CHBitmap& operator=(const CHBitmap&) = delete;

  // Each false, without a bitmap, when the file or bytes are refused. A
  // grid of fewer than one column or row counts as one.
  bool LoadFromFile(const char* pcPath, int32_t iColumns, int32_t iRows);
  bool LoadImageFile(const char* pcPath, int32_t iColumns, int32_t iRows);
  bool LoadFromMemory(const std::vector<uint8_t>& kBytes, int32_t iColumns, int32_t iRows);
  bool LoadFromResource(win32::HMODULE hModule, uint32_t uiResourceID, int32_t iColumns, int32_t iRows);

  void Draw(win32::HDC hDC, int32_t x, int32_t y, uint32_t uiRop) const;
  // The left fFraction of the width (truncated), whole height.
  void DrawFraction(win32::HDC hDC, int32_t x, int32_t y, float fFraction, uint32_t uiRop) const;
  void DrawCell(win32::HDC hDC, int32_t x, int32_t y, int32_t iCell, uint32_t uiRop) const;
  void StretchDraw(win32::HDC hDC, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, uint32_t uiRop,
                   bool bUseCell, int32_t iCell) const;

  int32_t GetCellWidth() const;
  int32_t GetCellHeight() const;
  int32_t GetWidth() const { return m_iWidth; }
  int32_t GetHeight() const { return m_iHeight; }
  win32::HBITMAP GetBitmap() const { return m_hBitmap; }

 private:
  bool Take(win32::HBITMAP hBitmap, int32_t iColumns, int32_t iRows);
  void Blit(win32::HDC hDC, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, int32_t xSource, int32_t ySource,
            int32_t iSourceWidth, int32_t iSourceHeight, uint32_t uiRop, bool bStretch) const;

  win32::HBITMAP m_hBitmap = nullptr;
  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  int32_t m_iColumns = 1;
  int32_t m_iRows = 1;
};
