/*
 * Draws a text inside a frame tiled from the pieces of one balloon texture. SetText chooses the
 * pattern first, because BuildText derives the content size from the pattern's offsets and steps.
 * Draw scales that size for the opening and closing animation, and DrawFramed rebuilds the frame's
 * rectangles before drawing them and the texts. The start time and life decide both visibility and
 * scale, and PopScale also ends the balloon when its life is over.
 */
#include "client/ui/QdToolTipBalloon.h"

#include "client/ui/ClipScreenRect.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiSourceTexture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"

namespace {

using BalloonUtil::BalloonPattern;

int32_t PieceWidth(const BalloonPattern& kPattern, int32_t iPiece) {
  return static_cast<int32_t>(kPattern.GetPiece(iPiece).size.x);
}

int32_t PieceHeight(const BalloonPattern& kPattern, int32_t iPiece) {
  return static_cast<int32_t>(kPattern.GetPiece(iPiece).size.y);
}

}  // namespace

QdToolTipBalloon::QdToolTipBalloon(const std::wstring& kFontName) : m_kFontName(kFontName) {}

QdToolTipBalloon::~QdToolTipBalloon() = default;

uint32_t QdToolTipBalloon::Now() const { return OverlayServices().NowMs(); }

// The life counts from this call, not from when the text was set. Zero or less means the balloon
// does not expire.
void QdToolTipBalloon::Expire(int32_t iLifeMs) {
  m_uiStartTime = Now();
  m_iLifeMs = iLifeMs;
}

void QdToolTipBalloon::SetText(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) {
  SetPattern(iType);
  BuildText(kText, iLifeMs, bFlag);
}

bool QdToolTipBalloon::SetPattern(int32_t iID) {
  // False means that nothing was rebuilt, either because the pattern is already loaded or because
  // its texture is missing. In the second case m_spImage stays null, so the next call with the
  // same ID tries again.
  if (iID == m_iPatternID && m_spImage) return false;
  m_iPatternID = iID;
  m_spImage = nullptr;
  // ID 3 borrows the images of pattern 1, while m_iPatternID keeps the 3 for the comparison above.
  m_kPattern = BalloonUtil::QdBalloonImageMng::Instance().GetPattern(iID == 3 ? 1 : iID);
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(m_kPattern.imagePath);
  if (!pkTexture) return false;
  m_spImage = new NiScreenTexture(pkTexture);
  RebuildNameLine();
  return true;
}

// Text balloons wrap at word boundaries within 256 pixels, tooltips
// anywhere within 600.
void QdToolTipBalloon::BuildText(const std::wstring& kText, int32_t iLifeMs, bool bFlag) {
  m_iLifeMs = iLifeMs;
  // PopScale needs the earlier flag to recognise a change from set to clear, so it is saved before
  // being overwritten.
  m_bPreviousFlag = m_bFlag;
  m_bFlag = bFlag;
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(m_kFontName);
  if (!pkFont) return;
  const bool bTextBalloon = GetKind() == 0;
  const XUI::CXUI_Style_String kStyled(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, kText);
  auto* pkText = new Qd2DString(kStyled, true, false, bTextBalloon ? 256 : 600, bTextBalloon);
  const BalloonUtil::PieceRect kLeftTop = m_kPattern.GetPiece(BalloonUtil::PIECE_LEFT_TOP);
  // Slot 1 is the one PopScale removes at expiry. The position is relative to the balloon's
  // corner; GetTextOrigin returns the same point on the screen.
  AddText(1, pkText,
          NiPoint3(kLeftTop.size.x + m_kPattern.textOffset.x, kLeftTop.size.y + m_kPattern.textOffset.y, 0),
          NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 1.0f);
  const POINT2 kSize = pkText->GetSize();
  m_iWidth = static_cast<int32_t>(static_cast<float>(kSize.x) + m_kPattern.textOffset.x);
  m_iHeight = static_cast<int32_t>(static_cast<float>(kSize.y) + m_kPattern.textOffset.y);
  SnapSize();
  m_uiStartTime = Now();
  SetShown(true);
}

// Brings the content size to multiples of the pattern's steps, shrinking when the gap can absorb
// the remainder and growing otherwise. With step 10 and width 57 the remainder is 7: a gap of 8
// gives 50, a gap of 3 gives 60.
void QdToolTipBalloon::SnapSize() {
  const int32_t iStepX = m_kPattern.stepX, iStepY = m_kPattern.stepY;
  if (iStepX > 0) {
    const int32_t r = m_iWidth % iStepX;
    if (r > 0) {
      m_iWidth += m_kPattern.gap.x >= static_cast<float>(r) ? -r : iStepX - r;
      // A tail one step wide needs an odd number of steps to have a middle one, so the 60 of six
      // steps becomes 70.
      if (m_kPattern.tailSpan == 1 && (m_iWidth / iStepX) % 2 == 0) m_iWidth += iStepX;
    }
  }
  if (iStepY > 0) {
    const int32_t r = m_iHeight % iStepY;
    if (r > 0) m_iHeight += m_kPattern.gap.y >= static_cast<float>(r) ? -r : iStepY - r;
  }
  // A negative text offset can outweigh a small text, and BuildFrame divides these sizes into
  // piece counts.
  if (m_iWidth < 0) m_iWidth = 0;
  if (m_iHeight < 0) m_iHeight = 0;
}

POINT2 QdToolTipBalloon::GetTotalSize() const {
  return POINT2(m_iWidth + m_kPattern.frameWidth, m_iHeight + m_kPattern.frameHeight);
}

POINT2 QdToolTipBalloon::GetTextOrigin() const {
  const BalloonUtil::PieceRect kLeftTop = m_kPattern.GetPiece(BalloonUtil::PIECE_LEFT_TOP);
  return POINT2(m_kScreenPos.x + static_cast<int32_t>(kLeftTop.size.x + m_kPattern.textOffset.x),
                m_kScreenPos.y + static_cast<int32_t>(kLeftTop.size.y + m_kPattern.textOffset.y));
}

bool QdToolTipBalloon::IsOnShow() const {
  if (!IsDrawable()) return false;
  // Subtracting unsigned values first keeps the elapsed time right when the clock wraps: from
  // 0xFFFFFFF0 to 0x10 is 32 ms.
  return m_iLifeMs <= 0 || static_cast<int32_t>(Now() - m_uiStartTime) < m_iLifeMs;
}

// Returns the size factor for this moment: it rises during the first POP_MS and falls during the
// last. It changes state at expiry, hiding the balloon and removing its text.
float QdToolTipBalloon::PopScale() {
  const auto e = static_cast<int32_t>(Now() - m_uiStartTime);
  float s = 1.0f;
  // A flag that went from set to clear skips the growth, so the balloon stays at full size.
  if (e > 0 && e < POP_MS && !(m_bPreviousFlag && !m_bFlag)) s = static_cast<float>(e) / POP_MS;
  if (m_iLifeMs > 0) {
    // Assigned after the growth, so closing wins when a short life makes the two overlap. A
    // quarter of POP_MS before the end the factor is 0.25.
    if (m_iLifeMs - POP_MS < e && e < m_iLifeMs) s = 1.0f - static_cast<float>(e - (m_iLifeMs - POP_MS)) / POP_MS;
    if (e >= m_iLifeMs) {
      SetShown(false);
      m_bPreviousFlag = m_bFlag;
      m_bFlag = false;
      RemoveText(1);
      return 0.0f;
    }
  } else if (m_iLifeMs < 0) {
    // A negative life cancels the growth too and shows full size at once; a life of zero keeps the
    // growth but never closes.
    s = 1.0f;
  }
  return s;
}

void QdToolTipBalloon::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float) {
  if (!IsDrawable() || !pkRenderer) return;
  const float s = PopScale();
  if (s <= 0.0f) return;
  // Texts are drawn only at full size, so during the animation the frame appears empty. The exact
  // comparison works because full size is the assigned 1.0f, not a computed value.
  DrawFramed(pkRenderer, pkCamera, m_kScreenPos, static_cast<int32_t>(static_cast<float>(m_iWidth) * s),
             static_cast<int32_t>(static_cast<float>(m_iHeight) * s), false, s == 1.0f);
}

void QdToolTipBalloon::DrawFramed(QdRenderer* pkRenderer, NiCamera* pkCamera, const POINT2& kTopLeft, int32_t a,
                                  int32_t b, bool bTail, bool bTexts) {
  const POINT2 kScreen(static_cast<int32_t>(pkRenderer->GetTargetWidth()),
                       static_cast<int32_t>(pkRenderer->GetTargetHeight()));
  if (!BuildFrame(kTopLeft, kScreen, a, b, bTail)) return;
  Qd2DString::DrawToRenderer(pkRenderer, m_spImage, 0, Qd2DString::DrawInfo());
  if (bTexts) DrawTexts(pkRenderer, pkCamera, NiPoint3(static_cast<float>(kTopLeft.x), static_cast<float>(kTopLeft.y), 0));
}

void QdToolTipBalloon::AddPiece(int32_t iPiece, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight,
                                const POINT2& kScreen) {
  const BalloonUtil::PieceRect kRect = m_kPattern.GetPiece(iPiece);
  AddClippedScreenRect(m_spImage, x, y, iWidth, iHeight, static_cast<int32_t>(kRect.position.x),
                       static_cast<int32_t>(kRect.position.y), kScreen);
}

// Corners, then the top and bottom rows (the tail in the middle of the
// bottom row), the side columns and the centre; repeated pieces fill the
// content, the last of a row or column cut to what is left. A repeated
// piece without size is left out.
bool QdToolTipBalloon::BuildFrame(const POINT2& kTopLeft, const POINT2& kScreen, int32_t a, int32_t b, bool bTail) {
  using namespace BalloonUtil;
  const int32_t x = kTopLeft.x, y = kTopLeft.y;
  // Gives up when the frame lies wholly outside the screen; DrawFramed then draws neither frame
  // nor texts.
  if (!m_spImage || x >= kScreen.x || y >= kScreen.y || a + x + m_kPattern.frameWidth < 0 ||
      b + y + m_kPattern.frameHeight < 0)
    return false;
  // The rectangles are added anew on each draw, so the old ones must go first or they would pile
  // up.
  m_spImage->RemoveAllScreenRects();
  const BalloonPattern& p = m_kPattern;
  // x0 and y0 are the content's top left corner; the right column starts at x0 + a and the bottom
  // row at y0 + b.
  const int32_t x0 = x + PieceWidth(p, PIECE_LEFT_TOP), y0 = y + PieceHeight(p, PIECE_LEFT_TOP);
  AddPiece(PIECE_LEFT_TOP, x, y, PieceWidth(p, PIECE_LEFT_TOP), PieceHeight(p, PIECE_LEFT_TOP), kScreen);
  AddPiece(PIECE_RIGHT_TOP, x0 + a, y, PieceWidth(p, PIECE_RIGHT_TOP), PieceHeight(p, PIECE_RIGHT_TOP), kScreen);
  AddPiece(PIECE_LEFT_BOTTOM, x, y0 + b, PieceWidth(p, PIECE_LEFT_BOTTOM), PieceHeight(p, PIECE_LEFT_BOTTOM), kScreen);
  AddPiece(PIECE_RIGHT_BOTTOM, x0 + a, y0 + b, PieceWidth(p, PIECE_RIGHT_BOTTOM), PieceHeight(p, PIECE_RIGHT_BOTTOM),
           kScreen);

  const int32_t iTopW = PieceWidth(p, PIECE_TOP), iTopH = PieceHeight(p, PIECE_TOP);
  const int32_t iBottomW = PieceWidth(p, PIECE_BOTTOM), iBottomH = PieceHeight(p, PIECE_BOTTOM);
  if (iTopW > 0 && iBottomW > 0) {
    // The top piece's width sets the count and remainder for both rows, so the two line up when
    // the bottom piece is equally wide. A content width of 47 with pieces of 10 gives n = 4 and r
    // = 7.
    const int32_t n = a / iTopW, r = a % iTopW;
    // Seven pieces put the tail at index 3. A tail spanning two of six pieces starts at index 2
    // when the pattern has a step, covering 2 and 3.
    int32_t iMiddle = n / 2;
    if (p.tailSpan == 2) {
      if (p.stepX > 0 && n % 2 == 0) iMiddle = n / 2 - 1;
    } else if (n == 2) {
      iMiddle = 0;
    }
    for (int32_t i = 0; i < n; ++i) {
      AddPiece(PIECE_TOP, x0 + i * iTopW, y, iTopW, iTopH, kScreen);
      if (bTail && i == iMiddle && a >= PieceWidth(p, PIECE_TAIL)) {
        AddPiece(PIECE_TAIL, x0 + i * iTopW, y0 + b, PieceWidth(p, PIECE_TAIL), PieceHeight(p, PIECE_TAIL), kScreen);
        // The wide tail also takes the next bottom slot, so i advances here and that slot's top
        // piece is added now, since the loop will not visit it.
        if (p.tailSpan == 2 && ++i < n) AddPiece(PIECE_TOP, x0 + i * iTopW, y, iTopW, iTopH, kScreen);
      } else {
        AddPiece(PIECE_BOTTOM, x0 + i * iBottomW, y0 + b, iBottomW, iBottomH, kScreen);
      }
    }
    if (r > 0) {
      AddPiece(PIECE_TOP, x0 + n * iTopW, y, r, iTopH, kScreen);
      AddPiece(PIECE_BOTTOM, x0 + n * iBottomW, y0 + b, r, iBottomH, kScreen);
    }
  }

  const int32_t iLeftW = PieceWidth(p, PIECE_LEFT), iLeftH = PieceHeight(p, PIECE_LEFT);
  const int32_t iRightW = PieceWidth(p, PIECE_RIGHT), iRightH = PieceHeight(p, PIECE_RIGHT);
  if (iLeftH > 0 && iRightH > 0) {
    // The left piece's height sets the row count for both side columns.
    const int32_t m = b / iLeftH, q = b % iLeftH;
    for (int32_t j = 0; j < m; ++j) {
      AddPiece(PIECE_LEFT, x, y0 + j * iLeftH, iLeftW, iLeftH, kScreen);
      AddPiece(PIECE_RIGHT, x0 + a, y0 + j * iRightH, iRightW, iRightH, kScreen);
    }
    if (q > 0) {
      AddPiece(PIECE_LEFT, x, y0 + m * iLeftH, iLeftW, q, kScreen);
      AddPiece(PIECE_RIGHT, x0 + a, y0 + m * iRightH, iRightW, q, kScreen);
    }
  }

  const int32_t iCenterW = PieceWidth(p, PIECE_CENTER), iCenterH = PieceHeight(p, PIECE_CENTER);
  if (iCenterW > 0 && iCenterH > 0) {
    const int32_t c = a / iCenterW, cr = a % iCenterW, k = b / iCenterH, kr = b % iCenterH;
    // The extra pass at j == k covers the remainder: a height of 25 with pieces of 10 gives rows
    // of 10, 10 and 5. Without a remainder it adds nothing.
    for (int32_t j = 0; j <= k; ++j) {
      const int32_t h = j < k ? iCenterH : kr;
      if (h == 0) continue;
      for (int32_t l = 0; l <= c; ++l) {
        const int32_t w = l < c ? iCenterW : cr;
        if (w > 0) AddPiece(PIECE_CENTER, x0 + l * iCenterW, y0 + j * iCenterH, w, h, kScreen);
      }
    }
  }
  m_spImage->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  return true;
}
