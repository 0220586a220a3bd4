// Placing laid-out text on the screen and into a device context.
#include <algorithm>

#include "client/ui/Qd2DString.h"
#include "client/ui/UIColor.h"
#include "client/world/render/QdDynamicTexture.h"
#include "client/world/render/QdRenderer.h"
#include "platform/win32/MemoryDC.h"

namespace {

// Walks a text's segments in order, placing each run after the one before, and sends them either
// to the renderer or pixel by pixel into a device context. Both ways clip through ClipTextRect and
// multiply the draw colour with the segment's own through TimesColor. Draw also runs the typing
// effect and lends each segment's screen rectangle to the current draw, while DrawToDC reads the
// texture page directly and leaves the segments untouched.
NiColorA TimesColor(const NiColorA& a, const NiColorA& b) { return NiColorA(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

// Clips the rectangle to W x H, moving its texture position with it; false
// when nothing of it lies inside. One reaching the right or bottom edge
// ends one column or row short of it.
bool ClipTextRect(NiScreenTexture::ScreenRect& kRect, int32_t iWidth, int32_t iHeight) {
  const int32_t iLeft = kRect.m_sPixLeft, iTop = kRect.m_sPixTop;
  const int32_t w = kRect.m_usPixWidth, h = kRect.m_usPixHeight;
  if (!(iLeft < iWidth && iTop < iHeight && iLeft + w >= 0 && iTop + h >= 0)) return false;
  const int32_t dx = iLeft < 0 ? -iLeft : 0, dy = iTop < 0 ? -iTop : 0;
  // With a target 800 wide, a run at 790 of width 20 is cut to 800 - 790 - 1 = 9 columns, 790 to
  // 798.
  int32_t iNewWidth = iLeft + w >= iWidth ? iWidth - iLeft - 1 : w;
  int32_t iNewHeight = iTop + h >= iHeight ? iHeight - iTop - 1 : h;
  // The part cut off on the left or top comes off after the right and bottom cut, so both can
  // apply: left -5 and width 900 on a target of 800 give 804, then 799. The texture position moves
  // on by the same 5, keeping the visible texels in place.
  iNewWidth = std::max(iNewWidth - dx, 0);
  iNewHeight = std::max(iNewHeight - dy, 0);
  kRect.m_sPixLeft = static_cast<int16_t>(iLeft + dx);
  kRect.m_sPixTop = static_cast<int16_t>(iTop + dy);
  kRect.m_usPixWidth = static_cast<uint16_t>(iNewWidth);
  kRect.m_usPixHeight = static_cast<uint16_t>(iNewHeight);
  kRect.m_usTexLeft = static_cast<uint16_t>(kRect.m_usTexLeft + dx);
  kRect.m_usTexTop = static_cast<uint16_t>(kRect.m_usTexTop + dy);
  return true;
}

}  // namespace

void Qd2DString::DrawToBuffer(void* pvContext, int32_t x, int32_t y, uint32_t uiColor, uint32_t uiOutline,
                              bool bOutline, uint32_t uiFlags) {
  Draw(static_cast<QdRenderer*>(pvContext), x, y, ColorFromArgb(uiColor), ColorFromArgb(uiOutline), bOutline,
       uiFlags);
}

void Qd2DString::Draw(QdRenderer* pkContext, int32_t x, int32_t y, const NiColorA& kColor,
                      const NiColorA& kOutlineColor, bool bOutline, uint32_t uiFlags) {
  if (m_kSegments.empty() || !pkContext) return;
  const int32_t iWidth = static_cast<int32_t>(pkContext->GetTargetWidth());
  const int32_t iHeight = static_cast<int32_t>(pkContext->GetTargetHeight());
  if (iWidth == 0 || iHeight == 0) return;
  const float fNow = TypingNow();
  if (m_bTypingEffect) {
    // A negative start time means the effect has not begun; the first draw that gets this far
    // starts its clock.
    if (m_fTypingStart < 0.0f) m_fTypingStart = fNow;
    m_iRevealed = static_cast<int32_t>((fNow - m_fTypingStart) / TYPING_STEP);
    // Steps are counted in segments. The text is complete only once the count has passed the last
    // segment by more than ALPHA_CHAR_NUM, when the final fade is over too.
    m_bComplete = static_cast<int32_t>(m_kSegments.size()) < m_iRevealed - ALPHA_CHAR_NUM;
  } else {
    m_bComplete = true;
  }
  // Offsets are worked out once and kept, so uiFlags has no effect on later draws until
  // m_kLineOffsets is emptied.
  if (m_kLineOffsets.empty()) CalcLineOffsets(uiFlags);

  DrawInfo kInfo;
  kInfo.outlineColor = kOutlineColor;
  kInfo.outline = bOutline;
  int32_t iCurrentLine = 0, iLineHeight = 0;
  int32_t x0 = x + m_kLineOffsets[0];
  int32_t i = 0;
  for (auto& spSegment : m_kSegments) {
    Segment& kSegment = *spSegment;
    if (kSegment.line > iCurrentLine) {
      y += iLineHeight * (kSegment.line - iCurrentLine);
      iCurrentLine = kSegment.line;
      x0 = x + m_kLineOffsets[kSegment.line];
    }
    if (kSegment.animated) RefreshAnimatedGlyphs(kSegment);
    if (!kSegment.screenTexture) return;
    NiScreenTexture::ScreenRect& kRect = kSegment.screenTexture->GetScreenRect(0);
    // The rectangle belongs to the segment's texture. Placing and clipping overwrite it, so it is
    // put back after the draw; otherwise each clipped draw would shrink the run further.
    const NiScreenTexture::ScreenRect kSaved = kRect;
    kRect.m_sPixLeft = static_cast<int16_t>(x0);
    kRect.m_sPixTop = static_cast<int16_t>(y);
    iLineHeight = kRect.m_usPixHeight;
    kSegment.drawnX = static_cast<float>(x0);
    kSegment.drawnY = static_cast<float>(y);
    if (ClipTextRect(kRect, iWidth, iHeight)) {
      // Non-zero change flags make DrawScreenTexture rebuild its vertices. Position and colour are
      // not part of DrawInfo, so without this a moved text would be drawn from its old buffer.
      kSegment.screenTexture->AddChangeFlags(7);
      NiColorA kDrawn = kColor;
      if (m_bTypingEffect && i > m_iRevealed - ALPHA_CHAR_NUM) {
        // The newest segments fade in. If ALPHA_CHAR_NUM were 5 and m_iRevealed 10, segments 6 to
        // 10 would fade, segment 8 having 2/5 of the alpha plus a share growing with the time
        // since its own step; the sum is capped at the full alpha.
        const float fFade = static_cast<float>(m_iRevealed - i) / ALPHA_CHAR_NUM * kColor.a +
                            ((fNow - m_fTypingStart) - TYPING_STEP * i) / (TYPING_STEP * m_fFadeScale);
        kDrawn.a = std::min(kColor.a, fFade);
      }
      kRect.m_kColor = TimesColor(kDrawn, kSegment.color);
      DrawToRenderer(pkContext, kSegment.screenTexture, 0, kInfo);
    }
    kRect = kSaved;
    x0 += kSaved.m_usPixWidth;
    if (m_bTypingEffect && i >= m_iRevealed) break;
    ++i;
  }
}

void Qd2DString::DrawToDC(win32::MemoryDC& kDC, int32_t iClipWidth, int32_t iClipHeight, int32_t x, int32_t y,
                          const NiColorA& kColor) {
  int32_t iCurrentLine = 0, iLineHeight = 0, x0 = x;
  for (auto& spSegment : m_kSegments) {
    const Segment& kSegment = *spSegment;
    if (kSegment.line > iCurrentLine) {
      y += iLineHeight * (kSegment.line - iCurrentLine);
      iCurrentLine = kSegment.line;
      x0 = x;
    }
    NiScreenTexture::ScreenRect kRect;
    kRect.m_sPixLeft = static_cast<int16_t>(x0);
    kRect.m_sPixTop = static_cast<int16_t>(y);
    kRect.m_usPixWidth = static_cast<uint16_t>(kSegment.pageRect.right - kSegment.pageRect.left);
    kRect.m_usPixHeight = static_cast<uint16_t>(kSegment.pageRect.bottom - kSegment.pageRect.top);
    kRect.m_usTexLeft = static_cast<uint16_t>(kSegment.pageRect.left);
    kRect.m_usTexTop = static_cast<uint16_t>(kSegment.pageRect.top);
    iLineHeight = kRect.m_usPixHeight;
    // Taken before clipping, since the next run must start after the whole width, not the visible
    // part.
    const int32_t iFullWidth = kRect.m_usPixWidth;
    // As on the screen, each run keeps its own colour under the draw colour.
    if (ClipTextRect(kRect, iClipWidth, iClipHeight))
      BlitToDC(kDC, kSegment.page, kRect, TimesColor(kColor, kSegment.color));
    x0 += iFullWidth;
  }
}

void Qd2DString::BlitToDC(win32::MemoryDC& kDC, const QdDynamicTexture* pkPage,
                          const NiScreenTexture::ScreenRect& kRect, const NiColorA& kColor) {
  const uint16_t* pusTexels = pkPage ? pkPage->GetPixels() : nullptr;
  if (!pusTexels) return;
  const uint32_t uiRow = pkPage->GetWidth();
  for (int32_t i = 0; i < kRect.m_usPixHeight; ++i) {
    for (int32_t j = 0; j < kRect.m_usPixWidth; ++j) {
      const uint32_t t = pusTexels[(kRect.m_usTexTop + i) * uiRow + kRect.m_usTexLeft + j];
      // Texels hold four bits each of alpha, red, green and blue, from the top down. Each is
      // widened to 0 to 240, so an opaque white texel under a white colour gives 240 * 240 / 256 =
      // 225. Alpha darkens the colour and the pixel is then overwritten, so a clear texel writes
      // black.
      const float a = static_cast<float>((t & 0xF000) >> 8);
      const auto r = static_cast<uint8_t>(static_cast<int32_t>(a * kColor.r * (((t & 0x0F00) >> 4) / 256.0f)));
      const auto g = static_cast<uint8_t>(static_cast<int32_t>(a * kColor.g * ((t & 0x00F0) / 256.0f)));
      const auto b = static_cast<uint8_t>(static_cast<int32_t>(a * kColor.b * (((t & 0x000F) << 4) / 256.0f)));
      kDC.SetPixel(kRect.m_sPixLeft + j, kRect.m_sPixTop + i, win32::RGB(r, g, b));
    }
  }
}
