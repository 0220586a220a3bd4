#include "platform/win32/GdiBitmap.h"

#include <algorithm>
#include <cstdlib>

namespace win32 {

size_t GdiBitmap::RowBytes(int32_t iWidth, uint16_t usBitsPerPixel) {
  return ((static_cast<size_t>(iWidth) * usBitsPerPixel + 31) / 32) * 4;
}

GdiBitmap* GdiBitmap::CreateSection(const BITMAPINFOHEADER& kHeader, const uint8_t* pucColourTable,
                                    size_t stColourTableBytes) {
  const uint16_t usBits = kHeader.biBitCount;
  const bool bKnownDepth = usBits == 1 || usBits == 4 || usBits == 8 || usBits == 24 || usBits == 32;
  if (kHeader.biWidth <= 0 || kHeader.biHeight == 0 || kHeader.biHeight == INT32_MIN || !bKnownDepth ||
      kHeader.biCompression != BI_RGB)
    return nullptr;
  auto* pkBitmap = new GdiBitmap;
  pkBitmap->m_iWidth = kHeader.biWidth;
  pkBitmap->m_iHeight = std::abs(kHeader.biHeight);
  pkBitmap->m_usBitsPerPixel = usBits;
  pkBitmap->m_bTopDown = kHeader.biHeight < 0;
  pkBitmap->m_stStride = RowBytes(kHeader.biWidth, usBits);
  pkBitmap->m_kBits.assign(pkBitmap->m_stStride * static_cast<size_t>(pkBitmap->m_iHeight), 0);
  if (usBits <= 8) {
    const size_t stEntries = std::min<size_t>(stColourTableBytes / 4, size_t{1} << usBits);
    for (size_t i = 0; i < stEntries; ++i) {
      const uint8_t* pucEntry = pucColourTable + i * 4;  // blue, green, red, reserved
      pkBitmap->m_kColourTable.push_back(pucEntry[2] | (pucEntry[1] << 8) | (pucEntry[0] << 16));
    }
  }
  return pkBitmap;
}

GdiBitmap::GdiBitmap(int32_t iWidth, int32_t iHeight)
    : m_iWidth(iWidth > 0 ? iWidth : 0), m_iHeight(iHeight > 0 ? iHeight : 0) {
  m_stStride = RowBytes(m_iWidth, m_usBitsPerPixel);
  m_kBits.assign(m_stStride * static_cast<size_t>(m_iHeight), 0);
}

size_t GdiBitmap::RowOffset(int32_t y) const {
  const int32_t iRow = m_bTopDown ? y : m_iHeight - 1 - y;
  return static_cast<size_t>(iRow) * m_stStride;
}

bool GdiBitmap::GetPixel(int32_t x, int32_t y, COLORREF& kColour) const {
  if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight) return false;
  const uint8_t* pucRow = m_kBits.data() + RowOffset(y);
  if (m_usBitsPerPixel >= 24) {
    const uint8_t* pucPixel = pucRow + static_cast<size_t>(x) * (m_usBitsPerPixel / 8);
    kColour = pucPixel[2] | (pucPixel[1] << 8) | (pucPixel[0] << 16);
    return true;
  }
  const size_t stBit = static_cast<size_t>(x) * m_usBitsPerPixel;
  const uint32_t uiIndex =
      (pucRow[stBit / 8] >> (8 - m_usBitsPerPixel - stBit % 8)) & ((1u << m_usBitsPerPixel) - 1);
  kColour = uiIndex < m_kColourTable.size() ? m_kColourTable[uiIndex] : 0;
  return true;
}

bool GdiBitmap::SetPixel(int32_t x, int32_t y, COLORREF kColour) {
  if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight || m_usBitsPerPixel < 24) return false;
  uint8_t* pucPixel = m_kBits.data() + RowOffset(y) + static_cast<size_t>(x) * (m_usBitsPerPixel / 8);
  pucPixel[0] = static_cast<uint8_t>(kColour >> 16);
  pucPixel[1] = static_cast<uint8_t>(kColour >> 8);
  pucPixel[2] = static_cast<uint8_t>(kColour);
  return true;
}

}  // namespace win32
