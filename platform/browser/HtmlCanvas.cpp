/*
 * Draws by first cutting a request down to its visible part and then blending pixel by pixel. Put
 * checks no bounds, so Fill and Blend must pass through Clipped before calling it. Reset gives the
 * canvas its size and drops all clips; until then, or after a refused size, everything is clipped
 * away.
 */
#include "platform/browser/HtmlCanvas.h"

#include <algorithm>

namespace {

uint32_t Mix(uint32_t uiOver, uint32_t uiUnder, uint32_t uiShift, uint32_t uiAlpha) {
  const uint32_t uiTop = (uiOver >> uiShift) & 0xFFu, uiBottom = (uiUnder >> uiShift) & 0xFFu;
  // Adding 127 rounds to the nearest value: 200 over 100 at alpha 128 gives 38427 / 255, which is
  // 150.
  return ((uiTop * uiAlpha + uiBottom * (255u - uiAlpha) + 127u) / 255u) << uiShift;
}

}  // namespace

void HtmlCanvas::Reset(int32_t iWidth, int32_t iHeight, uint32_t uiColour) {
  const bool bFits = iWidth >= 1 && iHeight >= 1 && iWidth <= kLargestSide && iHeight <= kLargestSide;
  m_iWidth = bFits ? iWidth : 0;
  m_iHeight = bFits ? iHeight : 0;
  m_kPixels.assign(static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight), uiColour | 0xFF000000u);
  m_kClips.clear();
}

HtmlCanvas::Rect HtmlCanvas::Clipped(const Rect& kRect) const {
  int64_t iLeft = kRect.iX, iTop = kRect.iY;
  // The edges are 64-bit so that a position plus a width cannot overflow. A rectangle at -5 with
  // width 20 spans -5 to 15 and is cut to 0 to 15.
  int64_t iRight = iLeft + std::max(kRect.iWidth, 0), iBottom = iTop + std::max(kRect.iHeight, 0);
  iLeft = std::max<int64_t>(iLeft, 0);
  iTop = std::max<int64_t>(iTop, 0);
  iRight = std::min<int64_t>(iRight, m_iWidth);
  iBottom = std::min<int64_t>(iBottom, m_iHeight);
  for (const Rect& kClip : m_kClips) {
    iLeft = std::max<int64_t>(iLeft, kClip.iX);
    iTop = std::max<int64_t>(iTop, kClip.iY);
    iRight = std::min<int64_t>(iRight, static_cast<int64_t>(kClip.iX) + kClip.iWidth);
    iBottom = std::min<int64_t>(iBottom, static_cast<int64_t>(kClip.iY) + kClip.iHeight);
  }
  // An empty overlap becomes an all-zero rectangle, which makes Fill loop over nothing and Blend
  // skip its pixel.
  if (iRight <= iLeft || iBottom <= iTop) return {};
  return {static_cast<int32_t>(iLeft), static_cast<int32_t>(iTop), static_cast<int32_t>(iRight - iLeft),
          static_cast<int32_t>(iBottom - iTop)};
}

void HtmlCanvas::Fill(const Rect& kRect, uint32_t uiColour) {
  const Rect kPart = Clipped(kRect);
  for (int32_t y = kPart.iY; y < kPart.iY + kPart.iHeight; ++y)
    for (int32_t x = kPart.iX; x < kPart.iX + kPart.iWidth; ++x) Put(x, y, uiColour, 255u);
}

void HtmlCanvas::Blend(int32_t iX, int32_t iY, uint32_t uiColour, uint32_t uiCoverage) {
  if (Clipped({iX, iY, 1, 1}).iWidth != 0) Put(iX, iY, uiColour, uiCoverage);
}

void HtmlCanvas::Put(int32_t iX, int32_t iY, uint32_t uiColour, uint32_t uiCoverage) {
  // Colour alpha and coverage multiply: 128 and 128 give 64.
  const uint32_t uiAlpha = ((uiColour >> 24) * std::min(uiCoverage, 255u) + 127u) / 255u;
  uint32_t& uiPixel = m_kPixels[static_cast<size_t>(iY) * static_cast<size_t>(m_iWidth) + static_cast<size_t>(iX)];
  uiPixel = 0xFF000000u | Mix(uiColour, uiPixel, 16, uiAlpha) | Mix(uiColour, uiPixel, 8, uiAlpha) |
            Mix(uiColour, uiPixel, 0, uiAlpha);
}
