/*
 * Loads a bitmap from several sources and draws it whole, in part or by cell. Each loader that
 * obtains a handle passes it to Take, which owns it from then on and records its size and grid.
 * The drawing methods only work out source and target rectangles and leave the GDI work to Blit.
 */
#include "base/gdi/CHBitmap.h"

#include <algorithm>

#include "platform/win32/BmpFile.h"
#include "platform/win32/File.h"
#include "platform/win32/Utf8.h"

CHBitmap::~CHBitmap() { win32::DeleteObject(m_hBitmap); }

// Replaces the bitmap held so far, even when the new handle is null: the size is then 0 by 0,
// while the grid keeps its former values.
bool CHBitmap::Take(win32::HBITMAP hBitmap, int32_t iColumns, int32_t iRows) {
  win32::DeleteObject(m_hBitmap);
  m_hBitmap = hBitmap;
  m_iWidth = m_iHeight = 0;
  if (!hBitmap) return false;
  win32::BITMAP kDescription{};
  win32::GetObject(hBitmap, sizeof kDescription, &kDescription);
  m_iWidth = kDescription.bmWidth;
  m_iHeight = kDescription.bmHeight;
  // A grid of no cells would divide by zero.
  m_iColumns = std::max(iColumns, 1);
  m_iRows = std::max(iRows, 1);
  return true;
}

bool CHBitmap::LoadFromFile(const char* pcPath, int32_t iColumns, int32_t iRows) {
  win32::File kFile;
  if (!pcPath ||
      kFile.Open(win32::FromUtf8(pcPath), win32::FileAccess::Read, win32::FileCreation::OpenExisting) != 0)
    return false;
  const int64_t llSize = kFile.Size();
  // Stops before the cast below, which would turn a negative size into a huge allocation.
  if (llSize <= 0) return false;
  std::vector<uint8_t> kBytes(static_cast<size_t>(llSize));
  // A short read is refused, so the decoder never gets a buffer whose tail was not filled from the
  // file.
  if (kFile.Read(kBytes.data(), kBytes.size()) != llSize) return false;
  return LoadFromMemory(kBytes, iColumns, iRows);
}

bool CHBitmap::LoadImageFile(const char* pcPath, int32_t iColumns, int32_t iRows) {
  // The null module goes with loading by path, and zero width and height keep the size stored in
  // the file.
  return Take(win32::LoadImage(nullptr, pcPath, win32::IMAGE_BITMAP, 0, 0,
                               win32::LR_CREATEDIBSECTION | win32::LR_LOADFROMFILE),
              iColumns, iRows);
}

bool CHBitmap::LoadFromMemory(const std::vector<uint8_t>& kBytes, int32_t iColumns, int32_t iRows) {
  return Take(win32::CreateBitmapFromBmp(kBytes), iColumns, iRows);
}

bool CHBitmap::LoadFromResource(win32::HMODULE hModule, uint32_t uiResourceID, int32_t iColumns, int32_t iRows) {
  return Take(win32::LoadBitmap(hModule, uiResourceID), iColumns, iRows);
}

// Whole division: 100 pixels in 3 columns give cells of 33, and the last pixel belongs to none. A
// width below 2 is returned undivided, so 1 pixel in 4 columns stays 1 and does not become 0.
int32_t CHBitmap::GetCellWidth() const { return m_iWidth < 2 ? m_iWidth : m_iWidth / m_iColumns; }

int32_t CHBitmap::GetCellHeight() const { return m_iHeight < 2 ? m_iHeight : m_iHeight / m_iRows; }

// The source size matters only when stretching; a plain copy takes the target size for both sides.
// Without a bitmap or a target context nothing is drawn.
void CHBitmap::Blit(win32::HDC hDC, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, int32_t xSource,
                    int32_t ySource, int32_t iSourceWidth, int32_t iSourceHeight, uint32_t uiRop,
                    bool bStretch) const {
  if (!m_hBitmap || !hDC) return;
  win32::HDC hMemory = win32::CreateCompatibleDC(nullptr);
  win32::HBITMAP hPrevious = win32::SelectObject(hMemory, m_hBitmap);
  if (bStretch)
    win32::StretchBlt(hDC, x, y, iWidth, iHeight, hMemory, xSource, ySource, iSourceWidth, iSourceHeight, uiRop);
  else
    win32::BitBlt(hDC, x, y, iWidth, iHeight, hMemory, xSource, ySource, uiRop);
  // A bitmap can be selected into only one device context at a time, so it is released here for
  // the next call or other users of GetBitmap.
  win32::SelectObject(hMemory, hPrevious);
  win32::DeleteDC(hMemory);
}

void CHBitmap::Draw(win32::HDC hDC, int32_t x, int32_t y, uint32_t uiRop) const {
  Blit(hDC, x, y, m_iWidth, m_iHeight, 0, 0, m_iWidth, m_iHeight, uiRop, false);
}

void CHBitmap::DrawFraction(win32::HDC hDC, int32_t x, int32_t y, float fFraction, uint32_t uiRop) const {
  // Source and target share the shortened width, so the picture is cut off and not squeezed: 101
  // pixels at 0.5 show the left 50.
  const auto iWidth = static_cast<int32_t>(static_cast<float>(m_iWidth) * fFraction);
  Blit(hDC, x, y, iWidth, m_iHeight, 0, 0, iWidth, m_iHeight, uiRop, false);
}

void CHBitmap::DrawCell(win32::HDC hDC, int32_t x, int32_t y, int32_t iCell, uint32_t uiRop) const {
  const int32_t iWidth = GetCellWidth(), iHeight = GetCellHeight();
  // Cells count from 0, row by row. With 4 columns of 16 pixels, cell 6 is column 2 of row 1, so
  // its source x is 32 and its y is one cell height.
  Blit(hDC, x, y, iWidth, iHeight, (iCell % m_iColumns) * iWidth, (iCell / m_iColumns) * iHeight, iWidth, iHeight,
       uiRop, false);
}

void CHBitmap::StretchDraw(win32::HDC hDC, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, uint32_t uiRop,
                           bool bUseCell, int32_t iCell) const {
  if (!bUseCell) {
    // iCell is ignored here; the whole bitmap is scaled to the target size.
    Blit(hDC, x, y, iWidth, iHeight, 0, 0, m_iWidth, m_iHeight, uiRop, true);
    return;
  }
  const int32_t iCellWidth = GetCellWidth(), iCellHeight = GetCellHeight();
  // The cell is found as in DrawCell, but the target size is the caller's, so the cell is scaled
  // to fit.
  Blit(hDC, x, y, iWidth, iHeight, (iCell % m_iColumns) * iCellWidth, (iCell / m_iColumns) * iCellHeight, iCellWidth,
       iCellHeight, uiRop, true);
}
