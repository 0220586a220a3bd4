// The input-method overlay: the input method's name, composition, reading
// and candidates drawn in balloons beside the focused edit, with solid
// rectangles drawn at once for carets and shading.
#include <cstdio>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdBalloon.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIServices.h"
#include "client/world/render/QdRenderer.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// Draws the input method's balloons for the focused edit and the translucent shading and caret
// marks that go with them. DrawImeOverlay is the entry: it places the balloons from the edit's
// text position, picks the blocks by the input method's language and stacks them through a running
// offset that DrawImeBlock advances. The text goes into balloons held in m_aspImeToolTip, which
// the constants below index and SetImeBalloons fills. DrawImeCursor and the candidate list shade
// after their balloon is drawn, because they take the text origin from it. The caret flag and its
// time are kept between calls so that the caret blinks.
constexpr int32_t kImeNameBalloon = 0;
constexpr int32_t kImeCandidateBalloon = 1;
constexpr int32_t kImeReadingBalloon = 2;
constexpr int32_t kImeCompositionBalloon = 3;

}  // namespace

// Covers the area with tiles of at most 64 by 64. For 150 by 70 there are two full columns and a
// rest of 22, one full row and a rest of 6, so six tiles. A width or height of zero or less draws
// nothing.
void QdUIScene::FillRect(QdRenderer* pkContext, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight,
                         const NiColorA& kColor) {
  if (!m_spFillTexture || iWidth <= 0 || iHeight <= 0) return;
  // The fill texture is shared by all calls, so the rectangles of the previous fill must go first
  // or they would be drawn again with this one.
  m_spFillTexture->RemoveAllScreenRects();
  constexpr int32_t kTile = 64;
  const int32_t iColumns = iWidth / kTile, iRows = iHeight / kTile;
  const int32_t iRestWidth = iWidth % kTile, iRestHeight = iHeight % kTile;
  auto kTileAt = [&](int32_t iLeft, int32_t iTop, int32_t w, int32_t h) {
    // AddScreenRect takes the top before the left, the reverse of the lambda's own order. The
    // casts narrow positions to 16 bits, so coordinates must fit that range.
    m_spFillTexture->AddScreenRect(static_cast<int16_t>(iTop), static_cast<int16_t>(iLeft), static_cast<uint16_t>(w),
                                   static_cast<uint16_t>(h), 0, 0, kColor);
  };
  auto kBand = [&](int32_t iTop, int32_t h) {
    for (int32_t j = 0; j < iColumns; ++j) kTileAt(x + kTile * j, iTop, kTile, h);
    if (iRestWidth > 0) kTileAt(x + kTile * iColumns, iTop, iRestWidth, h);
  };
  for (int32_t i = 0; i < iRows; ++i) kBand(y + kTile * i, kTile);
  if (iRestHeight > 0) kBand(y + kTile * iRows, iRestHeight);
  m_spFillTexture->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  Qd2DString::DrawToRenderer(pkContext, m_spFillTexture, 0, Qd2DString::DrawInfo());
}

void QdUIScene::SetImeBalloons(const ImeBalloonFactory& kFactory) {
  // Each factory call must return a balloon of its own, since the slot's unique_ptr will delete
  // it. An empty factory leaves the slots null, which the drawing methods test for.
  for (std::unique_ptr<QdBalloon>& spBalloon : m_aspImeToolTip) spBalloon.reset(kFactory ? kFactory() : nullptr);
}

// Draws one balloon and moves iOffset on for the next one up. With y at 100 and iOffset starting
// at 30, three blocks get the tops 70, 50 and 30.
void QdUIScene::DrawImeBlock(QdRenderer* pkContext, int32_t iBalloon, const std::wstring& kText, int32_t x,
                             int32_t y, int32_t iPy, int32_t& iOffset) {
  const int32_t iTop = y - iOffset;
  if (iPy < iOffset) iOffset = y + iOffset - 65;
  iOffset += 20;
  QdBalloon* pkBalloon = m_aspImeToolTip[static_cast<size_t>(iBalloon)].get();
  // The offset has already moved, so a missing balloon leaves its gap and the later blocks keep
  // their places.
  if (!pkBalloon) return;
  pkBalloon->SetScreenPos(x, iTop);
  pkBalloon->SetText(2, kText, 0, false);
  pkBalloon->Draw(pkContext, nullptr, 0.0f);
}

// Marks the cursor inside the composition, which must already be in its balloon: the positions are
// taken from that balloon's text origin. The mark depends on the case: a small blinking box past
// the end, a blinking bar for Japanese, or steady shading over one character for the other
// languages.
void QdUIScene::DrawImeCursor(QdRenderer* pkContext, const std::wstring& kComposition, int32_t iCursor,
                              int32_t iLanguage) {
  QdBalloon* pkBalloon = m_aspImeToolTip[kImeCompositionBalloon].get();
  XUI::CXUI_Font* pkTip = XUI::CXUI_FontManager::Instance().GetFont(L"ImeToolTip");
  if (!pkBalloon || !pkTip) return;
  const int32_t n = static_cast<int32_t>(kComposition.size());
  const POINT2 kOrigin = pkBalloon->GetTextOrigin();
  const int32_t h = pkTip->TextHeight(kComposition);
  auto kWidth = [&](int32_t k) { return pkTip->TextWidth(kComposition, k); };
  if (iCursor > n) {
    if (!m_bCaret) return;
    const int32_t c = iCursor == 1 ? 0 : kWidth(iCursor - 1);
    // The white 4 by 2 rectangle lies one pixel inside the black 6 by 4 one, which leaves a black
    // border that shows on any background. The black one must be drawn first.
    FillRect(pkContext, kOrigin.x + c, kOrigin.y + h - 4, 6, 4, NiColorA(0, 0, 0, 1));
    FillRect(pkContext, kOrigin.x + c + 1, kOrigin.y + h - 3, 4, 2, NiColorA(1, 1, 1, 1));
    return;
  }
  const int32_t i = iCursor < n ? iCursor : n;
  // Elsewhere a count of 0 is passed to measure a whole text, so a cursor at the start takes 0
  // directly instead of asking the font.
  const int32_t b = i == 0 ? 0 : kWidth(i);
  if (iLanguage == CS::CCSIME::LANG_JAPANESE) {
    if (m_bCaret) FillRect(pkContext, kOrigin.x + b + 1, kOrigin.y, 2, h, NiColorA(0, 0, 0, 0.5f));
    return;
  }
  const int32_t e = kWidth(i + 1);
  // The shading reaches two pixels past the character on both sides. With b at 20 and e at 32 it
  // starts at 18 and is 16 wide.
  FillRect(pkContext, kOrigin.x + b - 2, kOrigin.y - 2, e - b + 4, h + 2, NiColorA(0, 0, 0, 0.5f));
}

void QdUIScene::DrawImeOverlay(QdRenderer* pkContext, float) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(kManager.FocusedEdit());
  if (!pkEdit) return;
  const uint32_t uiNow = m_pkServices->NowMs();
  // The caret flips once more than 500 ms have passed since the last flip, and a time of 0 counts
  // as not started. The unsigned subtraction stays right when the millisecond counter wraps.
  if (m_uiCaretTime == 0 || uiNow - m_uiCaretTime > 500) {
    m_uiCaretTime = uiNow;
    m_bCaret = !m_bCaret;
  }
  CS::CCSIME& kIme = kManager.ActiveIme();
  const int32_t iCursor = kIme.GetSelection().compositionCursor;
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(pkEdit->EditFontName());
  // The balloon font is checked here, before anything is drawn, because DrawImeCursor and
  // DrawCandidateList measure with it.
  if (!pkFont || !XUI::CXUI_FontManager::Instance().GetFont(L"ImeToolTip")) return;
  const POINT3INT kLocation = pkEdit->TotalLocation();
  const int32_t iPx = kLocation.x + pkEdit->EditTextOffset().x, iPy = kLocation.y + pkEdit->EditTextOffset().y;
  // The balloons start at the right end of the input method's text, measured in the edit's own
  // font rather than the balloon's.
  const int32_t x = iPx + pkFont->TextWidth(kIme.GetText(), 0), y = iPy;
  const std::wstring& kComposition = kIme.CompositionString();
  const bool bCandidates = !kIme.Candidates().empty();
  int32_t iOffset = 30;
  switch (kIme.GetLanguage()) {
    case CS::CCSIME::LANG_TRADITIONAL_CHINESE:
    case CS::CCSIME::LANG_SIMPLIFIED_CHINESE:
      if (!kIme.ImeName().empty()) DrawImeBlock(pkContext, kImeNameBalloon, kIme.ImeName(), x, y, iPy, iOffset);
      if (!kComposition.empty()) {
        DrawImeBlock(pkContext, kImeCompositionBalloon, kComposition, x, y, iPy, iOffset);
        // The cursor is left out while candidates are shown.
        if (!bCandidates) DrawImeCursor(pkContext, kComposition, iCursor, kIme.GetLanguage());
      }
      if (!kIme.ReadingString().empty())
        DrawImeBlock(pkContext, kImeReadingBalloon, kIme.ReadingString(), x, y, iPy, iOffset);
      if (bCandidates) {
        const int32_t iTop = y - iOffset;
        if (iPy < iOffset) iOffset = y + iOffset - 65;
        iOffset += 20;
        // The candidates take the next place in the stack, but go through DrawCandidateLine, which
        // also keeps them on the screen.
        DrawCandidateLine(pkContext, x, iTop);
      }
      break;
    case CS::CCSIME::LANG_JAPANESE:
      if (!kComposition.empty()) {
        DrawImeBlock(pkContext, kImeCompositionBalloon, kComposition, x, y, iPy, iOffset);
        if (!bCandidates && m_bCaret) DrawImeCursor(pkContext, kComposition, iCursor, kIme.GetLanguage());
      }
      // The list gets a point 65 above the next free place. With y at 300 and a composition drawn,
      // iOffset is 50 and the point is 185.
      if (bCandidates) DrawCandidateList(pkContext, x, y - iOffset - 65, kComposition);
      break;
    default:
      // With no stack to follow, the line goes 65 above the text, or 10 below its top when there
      // are fewer than 65 pixels above.
      if (bCandidates) DrawCandidateLine(pkContext, x, iPy < 65 ? y + 10 : y - 65);
  }
}

void QdUIScene::DrawCandidateLine(QdRenderer* pkContext, int32_t x, int32_t y) {
  CS::CCSIME& kIme = XUI::CXUI_Manager::Instance().ActiveIme();
  const std::vector<CS::CCSIME::CandidateEntry> kPage = kIme.Candidates();
  QdBalloon* pkBalloon = m_aspImeToolTip[kImeCandidateBalloon].get();
  if (kPage.empty() || !pkBalloon || !pkContext) return;
  const int32_t iScreenWidth = static_cast<int32_t>(pkContext->GetTargetWidth());
  const int32_t iScreenHeight = static_cast<int32_t>(pkContext->GetTargetHeight());
  std::wstring kText;
  for (size_t i = 0; i < kPage.size(); ++i) {
    const bool bSelected = i == kIme.CandidateSelection();
    // The colour tags surround the selected entry alone. Without the second tag the entries after
    // it would keep the highlight colour.
    if (bSelected) kText += L"{C=0xFF50FF2E/}";
    kText += L" [" + std::to_wstring(kPage[i].number) + L"]" + kPage[i].text;
    if (bSelected) kText += L"{C=0xFFFFFFFF/}";
  }
  pkBalloon->SetScreenPos(x, y);
  pkBalloon->SetText(2, kText, 0, false);
  // The size is read after SetText because it depends on the candidates just set.
  const POINT2 kSize = pkBalloon->GetTotalSize();
  int32_t iX = x, iY = y;
  if (iScreenWidth < iX + kSize.x) iX = iScreenWidth - kSize.x - 10;
  if (iScreenHeight < iY + kSize.y) iY = iScreenHeight - kSize.y - 10;
  if (iX != x || iY != y) pkBalloon->SetScreenPos(iX, iY);
  pkBalloon->Draw(pkContext, nullptr, 0.0f);
}

void QdUIScene::DrawCandidateList(QdRenderer* pkContext, int32_t x, int32_t y, const std::wstring& kComposition) {
  CS::CCSIME& kIme = XUI::CXUI_Manager::Instance().ActiveIme();
  const std::vector<CS::CCSIME::CandidateEntry> kPage = kIme.Candidates();
  XUI::CXUI_Font* pkTip = XUI::CXUI_FontManager::Instance().GetFont(L"ImeToolTip");
  QdBalloon* pkBalloon = m_aspImeToolTip[kImeCandidateBalloon].get();
  if (kPage.empty() || !pkTip || !pkBalloon) return;
  std::wstring kText;
  int32_t iSelected = -1, iSelectedWidth = 0, iSelectedHeight = 0;
  for (size_t i = 0; i < kPage.size(); ++i) {
    const std::wstring kLine = L"[" + std::to_wstring(kPage[i].number) + L"] " + kPage[i].text + L"\n";
    kText += kLine;
    // The selected line is the one whose text equals the composition, not one taken from the
    // selection index. If several are equal the last one wins, and with no match nothing is
    // shaded.
    if (kPage[i].text == kComposition) {
      iSelected = static_cast<int32_t>(i);
      iSelectedWidth = pkTip->TextWidth(kLine, 0);
      iSelectedHeight = pkTip->TextHeight(kLine);
    }
  }
  pkBalloon->SetText(2, kText, 0, false);
  int32_t iTop = y;
  // Outside region 7 the list grows upwards, with its bottom held at y + 24. With y at 185 and a
  // height of 120 the top becomes 89. In region 7 the top stays at y.
  if (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() != 7) iTop = iTop + 24 - pkBalloon->GetTotalSize().y;
  // A list that would start above the screen is moved to just below the given point instead.
  if (iTop < 0) iTop = y + 20;
  pkBalloon->SetScreenPos(x, iTop);
  pkBalloon->Draw(pkContext, nullptr, 0.0f);
  if (iSelected < 0) return;
  auto* pkLines = dynamic_cast<Qd2DString*>(pkBalloon->GetText(1));
  // If the text object is not a Qd2DString the line position falls back to 0, 0, and the shading
  // lands at the text origin.
  const POINT2 kLine = pkLines ? pkLines->GetLinePos(iSelected) : POINT2(0, 0);
  const POINT2 kOrigin = pkBalloon->GetTextOrigin();
  FillRect(pkContext, kOrigin.x + kLine.x, kOrigin.y + kLine.y, iSelectedWidth, iSelectedHeight,
           NiColorA(0, 0, 0, 0.5f));
}
