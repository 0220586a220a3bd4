#pragma once
// The whole seconds left of a status effect with a count-down, as two
// digits (00-99) facing the camera over an actor. The actor hangs it under
// its overlay node while the count is positive and sets the count on every
// name update; the digits are built once per value shown.
#include <cstdint>

#include "client/ui/QdOverlayGeometry.h"

class NiBillboardNode;
class NiScreenTexture;

class QdEffectCountDown : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  static constexpr const char* DIGIT_IMAGE = "../Data/6_UI/duel/deWinNum.tga";

  QdEffectCountDown();
  ~QdEffectCountDown() override;

  // Nothing without the digit image or for the count shown; otherwise the
  // digits are rebuilt at once (a count of 0 keeps them, drawing nothing).
  void SetCount(uint16_t usCount);
  uint16_t GetCount() const { return m_usCount; }
  // The digits are drawn with this alpha.
  void SetAlpha(float fAlpha) { m_fAlpha = fAlpha; }
  float GetAlpha() const { return m_fAlpha; }
  NiBillboardNode* Billboard() const;

  static void ReleaseShared();

 protected:
  void DrawOverlay() override;

 private:
  void BuildDigits(float a, float b);

  uint16_t m_usCount = 0;
  float m_fAlpha = 1.0f;
  NiPointer<NiBillboardNode> m_spBillboard;
  NiPointer<NiScreenTexture> m_spDigits;
};
