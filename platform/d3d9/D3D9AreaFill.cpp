/*
 * Writes a clear's value into a rectangle of pixels, keeping the bits the keep mask names. When
 * the mask keeps nothing, only the first row is computed and the others are copied from it;
 * otherwise each row is merged with its old pixels.
 */
#include "platform/d3d9/D3D9AreaFill.h"

#include <cstring>

void D3D9FillPixels(const D3D9FillArea& kArea, const uint8_t* pucKeep, const uint8_t* pucSet) {
  // An empty width must stop here, as right minus left is unsigned and would wrap to a huge row.
  if (kArea.uiBytes == 0 || kArea.uiBytes > 16 || kArea.uiRight <= kArea.uiLeft) return;
  bool bKeeps = false;
  for (uint32_t i = 0; i < kArea.uiBytes; ++i) bKeeps = bKeeps || pucKeep[i] != 0;
  const size_t uiRowBytes = static_cast<size_t>(kArea.uiRight - kArea.uiLeft) * kArea.uiBytes;
  uint8_t* pucFirst = kArea.pucBits + static_cast<size_t>(kArea.uiTop) * kArea.uiPitch +
                      static_cast<size_t>(kArea.uiLeft) * kArea.uiBytes;
  for (uint32_t y = kArea.uiTop; y < kArea.uiBottom; ++y) {
    uint8_t* pucRow = pucFirst + static_cast<size_t>(y - kArea.uiTop) * kArea.uiPitch;
    if (!bKeeps && y > kArea.uiTop) {
      // Nothing of the old pixels stays: every row is the first one's copy.
      std::memcpy(pucRow, pucFirst, uiRowBytes);
      continue;
    }
    // Four-byte pixels are merged as one word. memcpy allows any alignment, and the bitwise result
    // is the same in either byte order.
    if (kArea.uiBytes == 4) {
      uint32_t uiKeep = 0, uiSet = 0;
      std::memcpy(&uiKeep, pucKeep, 4);
      std::memcpy(&uiSet, pucSet, 4);
      for (size_t uiAt = 0; uiAt < uiRowBytes; uiAt += 4) {
        uint32_t uiPixel = 0;
        std::memcpy(&uiPixel, pucRow + uiAt, 4);
        uiPixel = (uiPixel & uiKeep) | uiSet;
        std::memcpy(pucRow + uiAt, &uiPixel, 4);
      }
      continue;
    }
    for (size_t uiAt = 0; uiAt < uiRowBytes; uiAt += kArea.uiBytes) {
      for (uint32_t i = 0; i < kArea.uiBytes; ++i) {
        pucRow[uiAt + i] = static_cast<uint8_t>((pucRow[uiAt + i] & pucKeep[i]) | pucSet[i]);
      }
    }
  }
}
