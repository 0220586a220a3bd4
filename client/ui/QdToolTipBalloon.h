#pragma once
// A framed text on the screen drawn from a balloon pattern: its content
// area grows in over 100 ms after a new text and shrinks out over the last
// 100 ms of the text's life; the text shows only at full size. The UI
// scene places four of them for the input-method overlay.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"
#include "client/ui/QdBalloon.h"
#include "client/ui/QdBalloonImageMng.h"

class QdToolTipBalloon : public QdBalloon {
 public:
  static constexpr int32_t POP_MS = 100;

  explicit QdToolTipBalloon(const std::wstring& kFontName = L"Font_Chat");
  ~QdToolTipBalloon() override;

  int32_t GetKind() const override { return 1; }
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float fTime) override;
  bool IsWorldSpace() const override { return false; }
  // The life restarts now with the time given.
  void Expire(int32_t iLifeMs) override;
  // The pattern of the type, then the text.
  void SetText(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) override;
  void SetScreenPos(int32_t x, int32_t y) override { m_kScreenPos = POINT2(x, y); }
  // The content with the frame around it.
  POINT2 GetTotalSize() const override;
  // Where the text starts on the screen.
  POINT2 GetTextOrigin() const override;
  virtual void RebuildNameLine() {}
  // Whether the balloon stands on the screen now: drawable and its text's
  // life not over, though no drawing has noticed the end yet (a balloon
  // not drawn, for want of its image or its place, never does).
  bool IsOnShow() const;

  // False when the pattern is the one in use, or its image cannot be
  // loaded (the balloon cannot be drawn then). Pattern 3 draws as pattern 1.
  bool SetPattern(int32_t iID);
  // Lays the text out (nothing without the font) and snaps its size.
  void BuildText(const std::wstring& kText, int32_t iLifeMs, bool bFlag);
  // Content sizes rounded to the pattern's steps: a remainder up to the
  // gap is cut, a larger one rounded up; a one-piece tail keeps an odd
  // number of top pieces.
  void SnapSize();
  // The frame's pieces for content a x b at (x, y), cut at the screen's left
  // and top; false when nothing of it is on the screen.
  bool BuildFrame(const POINT2& kTopLeft, const POINT2& kScreen, int32_t a, int32_t b, bool bTail);
  void SetFontName(const std::wstring& kName) { m_kFontName = kName; }

  int32_t Width() const { return m_iWidth; }
  int32_t Height() const { return m_iHeight; }
  void SetContentSize(int32_t iWidth, int32_t iHeight) {
    m_iWidth = iWidth;
    m_iHeight = iHeight;
  }
  int32_t PatternID() const { return m_iPatternID; }
  const BalloonUtil::BalloonPattern& Pattern() const { return m_kPattern; }
  NiScreenTexture* Image() const { return m_spImage; }

 protected:
  // The share of the content drawn now (0 to 1); ends the text and answers
  // 0 once its life is over.
  float PopScale();
  // Draws the frame (and, at full size, the texts) at the content size
  // scaled by the share.
  void DrawFramed(QdRenderer* pkRenderer, NiCamera* pkCamera, const POINT2& kTopLeft, int32_t a, int32_t b,
                  bool bTail, bool bTexts);
  uint32_t Now() const;
  const std::wstring& FontName() const { return m_kFontName; }

 private:
  void AddPiece(int32_t iPiece, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight, const POINT2& kScreen);

  int32_t m_iLifeMs = 0;
  POINT2 m_kScreenPos;
  std::wstring m_kFontName;
  uint32_t m_uiStartTime = 0;
  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  int32_t m_iPatternID = 1;
  bool m_bFlag = false;
  bool m_bPreviousFlag = false;
  BalloonUtil::BalloonPattern m_kPattern;
};
