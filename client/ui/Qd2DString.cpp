// Layout of styled text into texture pages, and its measuring, alignment,
// typing effect and hit test.
#include "client/ui/Qd2DString.h"

#include <algorithm>
#include <cmath>

#include "client/ui/QdScreenTextureRendererData.h"
#include "client/ui/UIColor.h"
#include "client/world/render/QdDynamicTexture.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiSystemClock.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/ScopedFontStyle.h"

namespace {

constexpr int32_t kPageTexels = Qd2DString::PAGE_WIDTH * Qd2DString::PAGE_HEIGHT;

NiTexture::FormatPrefs TextPagePrefs() {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 1;  // 16-bit high colour
  kPrefs.m_eAlphaFmt = 2;     // smooth
  return kPrefs;
}

// The characters gathered since the last segment, all of one colour when drawing. Width is the sum
// of their advances and height the greatest line height, kept up to date so that the page tests
// need no second walk.
struct TextRun {
  XUI::CXUI_Style_String chars;
  int32_t width = 0;
  int32_t height = 0;

  bool Empty() const { return chars.CharCount() == 0; }
  void Add(const XUI::tagStyleChar& kChar, int32_t iAdvance) {
    chars.AppendChar(kChar, iAdvance);
    width += iAdvance;
    height = std::max(height, kChar.iLineHeight);
  }
  void Reset() {
    chars.Clear();
    width = 0;
    height = 0;
  }
};

int32_t GlyphFontHeight(const XUI::tagStyleChar& kChar) { return kChar.pFont ? kChar.pFont->LineHeight() : 0; }

// Draws one glyph into a scratch buffer big enough for any overhang and
// copies what lies inside the page: a glyph never writes outside its page.
int32_t DrawClippedGlyph(XUI::tagStyleChar& kChar, int32_t x, int32_t y, uint16_t* pusTexels, int32_t iRowTexels,
                         uint16_t usColor) {
  XUI::CXUI_Font* pkFont = kChar.pFont;
  if (!pkFont) return 0;
  // The glyph is drawn one margin in from the scratch buffer's left edge, so parts reaching left
  // of the pen are kept; the copy below takes the margin off again.
  const int32_t iMargin = std::max(pkFont->LineHeight(), 1);
  const int32_t iWidth = std::max(kChar.Width(), 0) + 3 * iMargin;
  const int32_t iHeight = 3 * iMargin + 8;
  std::vector<uint16_t> kScratch(static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight), 0);
  XUI::ScopedFontStyle kStyle(*pkFont, kChar.iFlags);
  const int32_t iAdvance =
      pkFont->DrawChar(kScratch.data(), kScratch.size(), iMargin, 0, iWidth, kChar.wChar, usColor);
  for (int32_t sy = 0; sy < iHeight; ++sy) {
    const int32_t py = y + sy;
    if (py < 0 || py >= Qd2DString::PAGE_HEIGHT) continue;
    for (int32_t sx = 0; sx < iWidth; ++sx) {
      const uint16_t usTexel = kScratch[static_cast<size_t>(sy) * static_cast<size_t>(iWidth) + sx];
      const int32_t px = x - iMargin + sx;
      if (usTexel == 0 || px < 0 || px >= std::min(iRowTexels, Qd2DString::PAGE_WIDTH)) continue;
      // Texels are merged rather than overwritten, so a glyph's overhang does not erase its
      // neighbour. Zero texels were skipped above.
      pusTexels[static_cast<size_t>(py) * static_cast<size_t>(iRowTexels) + px] |= usTexel;
    }
  }
  // A negative advance from DrawChar is replaced by the measured width, so the pen does not move
  // backwards.
  return iAdvance < 0 ? kChar.Width() : iAdvance;
}

// Empties the glyph's cell of the page before a new frame of it is drawn:
// glyphs are added to what the page holds, and the old frame would show
// through the new one.
void ClearGlyphCell(uint16_t* pusTexels, int32_t iRowTexels, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight) {
  const int32_t iRight = std::min(x + iWidth, std::min(iRowTexels, Qd2DString::PAGE_WIDTH));
  const int32_t iBottom = std::min(y + iHeight, Qd2DString::PAGE_HEIGHT);
  for (int32_t py = std::max(y, 0); py < iBottom; ++py)
    for (int32_t px = std::max(x, 0); px < iRight; ++px)
      pusTexels[static_cast<size_t>(py) * static_cast<size_t>(iRowTexels) + px] = 0;
}

}  // namespace

// Without bLayOutNow only the text is stored and no page is taken, which CalcTextSize relies on.
Qd2DString::Qd2DString(const XUI::CXUI_Style_String& kText, bool bLayOutNow, bool bPixelDataOnly,
                       int32_t iWidthLimit, bool bWordWrap) {
  m_kText = kText;
  if (bLayOutNow) SetResource(false, bPixelDataOnly, iWidthLimit, bWordWrap);
}

Qd2DString::Qd2DString(const XUI::tagTextStyle& kStyle, const std::wstring& kText) {
  m_kText.SetText(kStyle, kText);
  LayOutForDrawing(-1, false);
}

Qd2DString::Qd2DString(const Qd2DString& kOther) : XUI::CXUI_2DString() { *this = kOther; }

Qd2DString& Qd2DString::operator=(const Qd2DString& kOther) {
  if (this == &kOther) return *this;
  m_kText = kOther.m_kText;
  // The typing flag must be set before the layout, which reads it. The fade scale and the revealed
  // count must come after, since the layout overwrites them.
  m_bTypingEffect = kOther.m_bTypingEffect;
  LayOutForDrawing(-1, false);
  m_fFadeScale = kOther.m_fFadeScale;
  m_iRevealed = kOther.m_iRevealed;
  return *this;
}

Qd2DString::~Qd2DString() { ReleaseResource(); }

void Qd2DString::SetStyledText(const XUI::CXUI_Style_String& kText, int32_t iWidthLimit, bool bWordWrap) {
  if (kText == m_kText) return;
  m_kText = kText;
  LayOutForDrawing(iWidthLimit, bWordWrap);
}

void Qd2DString::SetText(const XUI::tagTextStyle& kStyle, const std::wstring& kText, int32_t iWidthLimit,
                         bool bWordWrap) {
  // An equal text is skipped only while segments exist, so a string whose layout failed or never
  // ran is laid out on the next call.
  if (m_kText == kText && !m_kSegments.empty()) return;
  m_kText.SetText(kStyle, kText);
  m_kText.SetRawText(kText);
  LayOutForDrawing(iWidthLimit, bWordWrap);
}

// A start time of -1 stands for no typing effect.
void Qd2DString::StartTypingEffect() { m_fTypingStart = m_bTypingEffect ? TypingNow() : -1.0f; }

float Qd2DString::TypingNow() const { return NiSystemSeconds(); }

void Qd2DString::LayOutForDrawing(int32_t iWidthLimit, bool bWordWrap) {
  SetResource(false, false, iWidthLimit, bWordWrap);
}

QdDynamicTexture* Qd2DString::Page(size_t uiIndex) const {
  return uiIndex < m_kPages.size() ? m_kPages[uiIndex] : nullptr;
}

// Pages and segments must go together, because segments hold plain pointers to the pages. The
// renderer's data for each screen texture is released before the segment drops its reference.
void Qd2DString::ReleaseResource() {
  for (QdDynamicTexture* pkPage : m_kPages) g_DynamicTextureMan.Destroy(pkPage);
  m_kPages.clear();
  m_iPagesInUse = 0;
  for (auto& spSegment : m_kSegments)
    if (spSegment->screenTexture) QdScreenTextureRendererData::Release(*spSegment->screenTexture);
  m_kSegments.clear();
  m_spBillboard = nullptr;
}

QdDynamicTexture* Qd2DString::CreateDynamicTexture(bool bPixelDataOnly) {
  QdDynamicTextureMan& kManager = g_DynamicTextureMan;
  if (!kManager.IsAlive()) return nullptr;
  // m_iPagesInUse is the index of the next page to hand out. A new layout sets it to 0 and takes
  // the kept pages in order first: with two pages kept, the third request creates one.
  if (m_iPagesInUse < static_cast<int32_t>(m_kPages.size())) return m_kPages[static_cast<size_t>(m_iPagesInUse++)];
  QdDynamicTexture* pkPage = kManager.Create(PAGE_WIDTH, PAGE_HEIGHT, TextPagePrefs(), bPixelDataOnly);
  if (!pkPage) {
    client::AssertLine("Qd2DString::CreateDynamicTexture", __LINE__, "pTexture");
    return nullptr;
  }
  m_kPages.push_back(pkPage);
  ++m_iPagesInUse;
  return pkPage;
}

// Closes the page just filled with Update before taking another. On success all three references
// describe the new page; after a failure the caller must stop drawing, as the old page is already
// closed.
bool Qd2DString::UnlockAndCreateNewTexturePage(QdDynamicTexture*& pkPage, uint16_t*& pusTexels, int32_t& iPitch,
                                               bool bPixelDataOnly) {
  if (!pkPage) {
    client::AssertLine("Qd2DString::UnlockAndCreateNewTexturePage", __LINE__, "pkTexture");
    return false;
  }
  pkPage->Update();
  pkPage = CreateDynamicTexture(bPixelDataOnly);
  if (!pkPage) return false;
  pusTexels = pkPage->Lock(iPitch, true);
  if (!pusTexels) client::AssertLine("Qd2DString::UnlockAndCreateNewTexturePage", __LINE__, "pkLockBuff");
  return pusTexels != nullptr;
}

void Qd2DString::DrawRunGlyphs(int32_t x, int32_t y, XUI::CXUI_Style_String& kRun, uint16_t* pusTexels,
                               int32_t iPitch) {
  for (size_t i = 0; i < kRun.CharCount(); ++i) {
    XUI::tagStyleChar& kChar = *kRun.CharAt(i);
    // Smaller fonts are set at the bottom of their line: line height 20 with font height 14 draws
    // 6 lower. The pitch counts bytes and a texel has two, hence the halving. Glyphs are drawn
    // white, as the colour belongs to the segment.
    x += DrawClippedGlyph(kChar, x, y + kChar.iLineHeight - GlyphFontHeight(kChar), pusTexels, iPitch / 2, 0xFFFF);
  }
}

// An empty run makes no segment. Without a page, as when measuring, the segment still gets its
// line and rectangle, which is all SizeFromSegments needs.
void Qd2DString::CreateSegment(const XUI::CXUI_Style_String& kRun, QdDynamicTexture* pkPage,
                               const win32::RECT& kRect, int32_t iLine, uint32_t uiColor) {
  if (kRun.CharCount() == 0) return;
  auto spSegment = std::make_unique<Segment>();
  for (const XUI::tagStyleChar& kChar : kRun.Chars())
    if (kChar.pFont && kChar.pFont->IsAnimatedGlyph(kChar.wChar)) spSegment->animated = true;
  if (pkPage && pkPage->GetSourceTexture()) {
    NiPointer<NiSourceTexture> spTexture = pkPage->GetSourceTexture();
    spSegment->screenTexture = new NiScreenTexture(spTexture);
    // The screen rectangle starts at (0, 0) and has the run's size; only its texel origin points
    // to the run's place on the page.
    spSegment->screenTexture->AddScreenRect(0, 0, static_cast<uint16_t>(kRect.right - kRect.left),
                                            static_cast<uint16_t>(kRect.bottom - kRect.top),
                                            static_cast<uint16_t>(kRect.top), static_cast<uint16_t>(kRect.left),
                                            NiColorA(1, 1, 1, 1));
    spSegment->screenTexture->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
    spSegment->screenTexture->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  }
  spSegment->run = kRun;
  spSegment->line = iLine;
  spSegment->pageRect = kRect;
  spSegment->page = pkPage;
  spSegment->color = TextColorFromArgb(uiColor);
  m_bAnyAnimated = m_bAnyAnimated || spSegment->animated;
  m_kSegments.push_back(std::move(spSegment));
}

// Walks the characters once, gathering runs and closing one at a line break, a colour change or
// the page's right edge. Pages are storage only: a segment's line number, not its place on the
// page, tells where it belongs in the text. A failure while drawing releases everything and
// returns (0, 0).
POINT2 Qd2DString::SetResource(bool bMeasureOnly, bool bPixelDataOnly, int32_t iWidthLimit, bool bWordWrap) {
  // The old segments go but the pages stay in m_kPages, where CreateDynamicTexture finds them for
  // reuse.
  for (auto& spSegment : m_kSegments)
    if (spSegment->screenTexture) QdScreenTextureRendererData::Release(*spSegment->screenTexture);
  m_kSegments.clear();
  m_spBillboard = nullptr;
  m_iPagesInUse = 0;
  m_kSize = POINT2(0, 0);
  m_bAnyAnimated = false;
  m_kLineOffsets.clear();
  if (iWidthLimit > 0) {
    XUI::CXUI_Style_String kWrapped;
    // The wrapped text replaces the held one, so later layouts start from it; the raw text is
    // carried over by hand.
    m_kText.Wrap(iWidthLimit, bWordWrap, kWrapped, 0);
    kWrapped.SetRawText(m_kText.RawText());
    m_kText = kWrapped;
  }
  if (m_kText.CharCount() == 0) return POINT2(0, 0);

  QdDynamicTexture* pkPage = nullptr;
  uint16_t* pusTexels = nullptr;
  int32_t iPitch = 0;
  const bool bDraw = !bMeasureOnly;
  auto kFail = [this]() {
    ReleaseResource();
    return POINT2(0, 0);
  };
  if (bDraw) {
    pkPage = CreateDynamicTexture(bPixelDataOnly);
    pusTexels = pkPage ? pkPage->Lock(iPitch, true) : nullptr;
    if (!pusTexels) return kFail();
  }
  m_kText.Layout();

  int32_t iPenX = 0, iPenY = 0, iRowHeight = 0, iLine = 0;
  bool bColorSet = false;
  uint32_t uiRunColor = 0;
  TextRun kRun;
  // Takes the pen back to the origin in both modes, but fetches a page only when drawing.
  auto kNewPage = [&]() {
    iPenX = iPenY = 0;
    return !bDraw || UnlockAndCreateNewTexturePage(pkPage, pusTexels, iPitch, bPixelDataOnly);
  };
  // The run at the pen, clipped to its page, with the row height given.
  auto kEmit = [&](int32_t iHeight) {
    if (bDraw) DrawRunGlyphs(iPenX, iPenY, kRun.chars, pusTexels, iPitch);
    const win32::RECT kRect{iPenX, iPenY, std::min(iPenX + kRun.width, PAGE_WIDTH),
                            std::min(iPenY + iHeight, PAGE_HEIGHT)};
    CreateSegment(kRun.chars, bDraw ? pkPage : nullptr, kRect, iLine, uiRunColor);
  };
  const size_t uiCount = m_kText.CharCount();
  // The index moves on only where a character has been dealt with; a pass that merely makes room
  // leaves it, and the same character is tried again.
  for (size_t i = 0; i < uiCount;) {
    XUI::tagStyleChar& kChar = *m_kText.CharAt(i);
    const int32_t iAdvance = kChar.Width();
    // Guards the height tests below: a run too tall for any page would otherwise ask for fresh
    // pages without end.
    const bool bFreshPage = iPenX == 0 && iPenY == 0;
    if (kChar.wChar == L'\n') {
      iRowHeight = std::max(iRowHeight, kRun.height);
      if (iPenY + kRun.height >= PAGE_HEIGHT && !bFreshPage && !kNewPage()) return kFail();
      kEmit(iRowHeight);
      bColorSet = false;
      iPenX += kRun.width;
      kRun.Reset();
      iRowHeight = 0;
      ++iLine;
      ++i;
      continue;
    }
    // The run must end before the last column: pen 100 and run 100 leave room for an advance of
    // 55, which ends at 255, but not for 56.
    if (iPenX + kRun.width + iAdvance < PAGE_WIDTH) {
      if (bDraw && !bColorSet) {
        bColorSet = true;
        uiRunColor = kChar.dwColor;
      } else if (bDraw && kChar.dwColor != uiRunColor && !kRun.Empty()) {
        iRowHeight = std::max(iRowHeight, kRun.height);
        // After the page change the run is still pending. The retry meets the same colour change
        // with the pen at the origin, where this test fails, so the run is then emitted.
        if (iPenY + kRun.height >= PAGE_HEIGHT && !bFreshPage) {
          if (!kNewPage()) return kFail();
          continue;
        }
        kEmit(iRowHeight);
        uiRunColor = kChar.dwColor;
        iPenX += kRun.width;
        kRun.Reset();
      }
      kRun.Add(kChar, iAdvance);
      ++i;
      continue;
    }
    iRowHeight = std::max(iRowHeight, kRun.height);
    if (kRun.Empty() && iPenX == 0) {
      // Wider than a page: alone on a fresh page, clipped, and the rest
      // goes on after it.
      if (!bFreshPage && !kNewPage()) return kFail();
      if (!bColorSet || !bDraw) uiRunColor = kChar.dwColor;
      kRun.Add(kChar, iAdvance);
      kEmit(kRun.height);
      kRun.Reset();
      bColorSet = false;
      iRowHeight = 0;
      if (!kNewPage()) return kFail();
      ++i;
      continue;
    }
    // The row is full. If the run fits the page's height it is emitted here and the character
    // starts the next page; otherwise the whole run moves to a fresh page. Either way the
    // character is not consumed yet.
    if (iPenY + kRun.height < PAGE_HEIGHT) {
      if (!kRun.Empty()) {
        kEmit(iRowHeight);
        bColorSet = false;
        kRun.Reset();
      }
      // The fresh page's rows start below the height of the row closed.
      if (!kNewPage()) return kFail();
      iPenY = iRowHeight;
    } else if (bFreshPage) {
      // Taller than a page: clipped here rather than tried on page after page.
      kEmit(kRun.height);
      bColorSet = false;
      kRun.Reset();
      iRowHeight = 0;
      if (!kNewPage()) return kFail();
    } else if (!kNewPage()) {
      return kFail();
    }
  }
  // The last run has no break after it to close it. A run of zero width is dropped.
  if (kRun.width > 0) {
    iRowHeight = std::max(iRowHeight, kRun.height);
    if (iPenY + kRun.height >= PAGE_HEIGHT && !(iPenX == 0 && iPenY == 0) && !kNewPage()) return kFail();
    kEmit(iRowHeight);
  }
  // Earlier pages were closed when the next one was taken; the last is closed here.
  if (bDraw && pkPage) pkPage->Update();

  const POINT2 kSize = SizeFromSegments();
  // Measuring returns the size without storing it, so m_kSize stays (0, 0) after a measuring call.
  if (bDraw) {
    m_kSize = kSize;
    // With typing on, the revealed count is left as it was and the clock starts; otherwise all
    // segments count as revealed at once.
    if (m_bTypingEffect) {
      m_fFadeScale = 0.33333334f;
      StartTypingEffect();
    } else {
      m_iRevealed = static_cast<int32_t>(m_kSegments.size());
    }
    m_bComplete = false;
  }
  return kSize;
}

POINT2 Qd2DString::SizeFromSegments() const {
  int32_t iWidth = 0, iHeight = 0, iLineWidth = 0, iLineHeight = 0, iPrevious = -1;
  for (const auto& spSegment : m_kSegments) {
    const int32_t w = std::abs(spSegment->pageRect.right - spSegment->pageRect.left);
    const int32_t h = std::abs(spSegment->pageRect.bottom - spSegment->pageRect.top);
    const int32_t d = spSegment->line - iPrevious;
    if (d > 0) {
      if (iPrevious >= 0) iHeight += iLineHeight * d;
      iWidth = std::max(iWidth, iLineWidth);
      iLineWidth = 0;
      if (iPrevious >= 0) iLineHeight = 0;
      iPrevious = spSegment->line;
    }
    iLineHeight = std::max(iLineHeight, h);
    iLineWidth += w;
  }
  iHeight += iLineHeight;
  iWidth = std::max(iWidth, iLineWidth);
  return POINT2(iWidth, iHeight);
}

// Works on a temporary copy, since wrapping changes the text held, and takes no texture page.
POINT2 Qd2DString::CalcTextSize(const XUI::CXUI_Style_String& kText, int32_t iWidthLimit, bool bWordWrap) {
  Qd2DString kTemporary(kText, false, true, iWidthLimit, bWordWrap);
  return kTemporary.SetResource(true, true, iWidthLimit, bWordWrap);
}

// Offsets are relative to the widest line, not to a window. For lines of 60 and 100 the first
// moves by 20 when centred and by 40 when right aligned; 0x10 wins if both flags are set.
void Qd2DString::CalcLineOffsets(uint32_t uiFlags) {
  std::map<int32_t, int32_t> kWidths;
  for (const auto& spSegment : m_kSegments)
    kWidths[spSegment->line] += spSegment->pageRect.right - spSegment->pageRect.left;
  int32_t iWidest = 0;
  for (const auto& kEntry : kWidths) iWidest = std::max(iWidest, kEntry.second);
  for (const auto& kEntry : kWidths) {
    int32_t iOffset = 0;
    if (uiFlags & 0x10)
      iOffset = (iWidest - kEntry.second) / 2;
    else if (uiFlags & 0x20)
      iOffset = iWidest - kEntry.second;
    m_kLineOffsets[kEntry.first] = iOffset;
  }
}

POINT2 Qd2DString::GetLinePos(int32_t iLine) const {
  if (iLine == 0) return POINT2(0, 0);
  int32_t iCurrent = 0, iHeight = 0;
  POINT2 kPos(0, 0);
  for (const auto& spSegment : m_kSegments) {
    if (spSegment->line != iCurrent) {
      iCurrent = spSegment->line;
      kPos = POINT2(0, iHeight * iLine);
      if (iCurrent == iLine) return kPos;
    }
    iHeight = spSegment->pageRect.bottom - spSegment->pageRect.top;
    kPos.x += spSegment->pageRect.right - spSegment->pageRect.left;
  }
  return kPos;
}

// Tests against the drawnX and drawnY kept in each segment, so the answer is only as current as
// those. Edges do not count as hits, and kOut changes only when true is returned.
bool Qd2DString::PickChar(int32_t x, int32_t y, XUI::tagStyleChar& kOut) {
  for (const auto& spSegment : m_kSegments) {
    const int32_t sx = static_cast<int32_t>(spSegment->drawnX), sy = static_cast<int32_t>(spSegment->drawnY);
    const int32_t w = spSegment->pageRect.right - spSegment->pageRect.left;
    const int32_t h = spSegment->pageRect.bottom - spSegment->pageRect.top;
    if (!(sx < x && x < sx + w && sy < y && y < sy + h)) continue;
    int32_t cx = 0, cy = 0;
    for (const XUI::tagStyleChar& kChar : spSegment->run.Chars()) {
      XUI::tagStyleChar kCopy = kChar;
      const int32_t iAdvance = kCopy.Width();
      // Repeats the vertical offset of DrawRunGlyphs, and the two must stay in step for hits to
      // match the picture.
      const int32_t iTop = sy + cy + kChar.iLineHeight - GlyphFontHeight(kChar);
      if (sx + cx < x && x < sx + cx + iAdvance && iTop < y && y < iTop + kChar.iLineHeight) {
        kOut = kChar;
        return true;
      }
      cx += iAdvance;
      if (kChar.wChar == L'\n') cy += kChar.iLineHeight;
    }
  }
  return false;
}

// Redraws the animated glyphs in place on the segment's page, without a new layout. Other glyphs
// only move the pen, so their texels stay. A segment without a page is passed over, and a failed
// lock leaves the old frame.
void Qd2DString::RefreshAnimatedGlyphs(Segment& kSegment) {
  if (!kSegment.animated || !kSegment.page) return;
  int32_t iPitch = 0;
  uint16_t* pusTexels = kSegment.page->Lock(iPitch, false);
  if (!pusTexels) return;
  int32_t x = kSegment.pageRect.left, y = kSegment.pageRect.top;
  for (size_t i = 0; i < kSegment.run.CharCount(); ++i) {
    XUI::tagStyleChar& kChar = *kSegment.run.CharAt(i);
    if (kChar.pFont && kChar.pFont->IsAnimatedGlyph(kChar.wChar)) {
      const int32_t iTop = y + kChar.iLineHeight - GlyphFontHeight(kChar);
      // The cell is emptied at the very position the glyph is drawn to next, so both calls must
      // use the same iTop and x.
      ClearGlyphCell(pusTexels, iPitch / 2, x, iTop, kChar.Width(), GlyphFontHeight(kChar));
      x += DrawClippedGlyph(kChar, x, iTop, pusTexels, iPitch / 2, 0xFFFF);
    } else {
      x += kChar.Width();
    }
    if (kChar.wChar == L'\n') y += kChar.iLineHeight;
  }
  kSegment.page->Update();
}
