#pragma once
// A small bar over an actor: a frame, a bar whose width shows the value, a
// template from which lost value breaks off in falling pieces and, for
// kind 3, extra pictures that alternate. A loss blinks the gauge in the
// scripts' colour. Placed each frame at the projection of the actor's
// point; shown for five seconds after Show, or while the gauge key is held
// (the options can turn that round). Screen pixels, application seconds.
#include <cstdint>
#include <list>
#include <vector>

#include "client/actor/IEnergyGauge.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class CUnit;
class NiCamera;
class NiScreenTexture;
class QdRenderer;

class QdEnergyGauge : public IEnergyGauge {
 public:
  static constexpr float SHOW_TIME = 5.0f;
  static constexpr float PIECE_LIFE = 0.3f;
  static constexpr float BLINK_TIME = 0.3f;
  static constexpr float BLINK_INTERVAL = 0.05f;
  static constexpr int32_t GAUGE_KEY_ACTION = 1041;

  struct GaugePiece {
    float startX = 0, startY = 0, x = 0, y = 0;
    float startTime = 0;
    float startRatio = 0, widthRatio = 0;
    float alpha = 1.0f, scale = 1.0f, angle = 0.0f;
  };

  // Without geometry until Init.
  QdEnergyGauge();
  // The HP gauge of a unit, or the mana gauge of a pet.
  explicit QdEnergyGauge(CUnit* pkUnit);
  ~QdEnergyGauge() override;

  virtual bool IsBig() const { return false; }
  void SetValue(int32_t iMax, int32_t iBefore, int32_t iAfter) override;
  virtual void Update(float fTime, float fFrameTime);
  virtual void Draw(QdRenderer* pkRenderer);
  void UpdatePosition(const NiPoint3& kPoint, NiCamera* pkCamera) override;
  void Show() override;
  virtual void SetVisible(bool bVisible) { m_bVisible = bVisible; }
  virtual bool IsVisible() const { return m_bVisible; }
  void SetDrawAllowed(bool bAllowed) override { m_bDrawAllowed = bAllowed; }

  void Init(int32_t iKind, int32_t iSubKind);
  void SetBarRatio(float fRatio);
  bool CanDraw() const;

  // The program-wide switch the mission result screens turn off and on.
  static void SetGaugesEnabled(bool bOn);
  static bool GaugesEnabled();

  int32_t GetKind() const { return m_iKind; }
  int32_t GetSubKind() const { return m_iSubKind; }
  int32_t GetMaximum() const { return m_iMaximum; }
  float GetShownRatio() const { return m_fShownRatio; }
  float GetCurrentRatio() const { return m_fCurrentRatio; }
  float GetScale() const { return m_fScale; }
  bool IsBlinking() const { return m_bBlinking; }
  bool IsBlinkPhaseOn() const { return m_bBlinkPhase; }
  float GetBlinkLength() const { return m_fBlinkLength; }
  bool IsShowing() const override { return m_fShownSince != -1.0f; }
  int32_t GetType() const override { return m_iKind; }
  int32_t GetMaxValue() const override { return m_iMaximum; }
  bool IsMine() const { return m_bMine; }
  int32_t GetExtraIndex() const { return m_iExtraIndex; }
  const std::list<GaugePiece>& Pieces() const { return m_kObjects; }
  NiScreenTexture* Frame() const;
  NiScreenTexture* Bar() const;
  NiScreenTexture* PieceTemplate() const;
  const std::vector<NiPointer<NiScreenTexture>>& Extras() const { return m_kExtras; }

 protected:
  static float Now();
  void UpdateFrameRect();
  void DrawFrameAndBar(QdRenderer* pkRenderer);

  int32_t m_iKind = 0;
  float m_fShownSince = -1.0f;
  float m_fShownRatio = -1.0f;
  float m_fCurrentRatio = 1.0f;
  int32_t m_iMaximum = 0;

 private:
  void BuildGeometry();
  void StartBlink(float fLength);
  void StepBlink(float fTime);
  void AddPiece(float fBefore);
  bool IsShownNow() const;
  void DrawPieces(QdRenderer* pkRenderer);
  void PlaceBar(float fFrameLeft, float fFrameTop, const NiPoint3& kAnchor, NiCamera* pkCamera);

  NiPoint3 m_kAnchor;
  NiPointer<NiScreenTexture> m_spFrame;
  NiPointer<NiScreenTexture> m_spBar;
  NiPointer<NiScreenTexture> m_spPieceTemplate;
  std::vector<NiPointer<NiScreenTexture>> m_kExtras;
  std::list<GaugePiece> m_kObjects;
  float m_fShowTime = SHOW_TIME;
  float m_fBeforeRatio = 1.0f;
  bool m_bVisible = true;
  bool m_bDrawAllowed = true;
  bool m_bBlinking = false;
  bool m_bBlinkPhase = false;
  float m_fLastToggle = 0.0f;
  float m_fToggleInterval = BLINK_INTERVAL;
  float m_fBlinkStart = 0.0f;
  float m_fBlinkLength = 0.0f;
  float m_fFullWidth = 0.0f;
  int32_t m_iSubKind = 0;
  bool m_bDistanceScaling = false;
  float m_fScale = 1.0f;
  int32_t m_iExtraIndex = 0;
  bool m_bMine = false;
  int32_t m_iBarOffsetX = 0;
  int32_t m_iBarOffsetY = 0;
};
