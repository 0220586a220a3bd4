#pragma once
// The title of a player who keeps winning duels: a winner's mark with a
// two-digit win count, or from 100 wins a single larger mark, facing the
// camera over the head. The actor of a player unit hangs it into its scene
// graph once and sets the win count (ability 1105).
#include <cstdint>

#include "client/ui/QdOverlayGeometry.h"

class NiBillboardNode;
class NiCamera;
class NiScreenTexture;
class QdRenderer;

class QdDuelTitle : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  static constexpr const char* MARK_IMAGE = "../Data/6_UI/duel/deMarkWin.tga";
  static constexpr const char* DIGIT_IMAGE = "../Data/6_UI/duel/deWinNum.tga";
  static constexpr const char* BIG_MARK_IMAGE = "../Data/6_UI/duel/deMark01.tga";

  QdDuelTitle();
  ~QdDuelTitle() override;

  // Builds the marks not built yet and, for a new count, the digits; the
  // count is kept only with the digit image.
  void SetWins(uint16_t usWins);
  uint16_t GetWins() const { return m_usWins; }
  // Nothing without a renderer, a camera or wins.
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kPosition);

  NiNode* MarkNode() const;
  NiNode* DigitsNode() const;
  NiNode* BigMarkNode() const;

  static void ReleaseSharedProperties();

 protected:
  void DrawOverlay() override;

 private:
  void BuildDigits(float x, float y);

  uint16_t m_usWins = 0;
  NiPointer<NiNode> m_spMarkNode;
  NiPointer<NiNode> m_spDigitsNode;
  NiPointer<NiNode> m_spBigMarkNode;
  NiPointer<NiScreenTexture> m_spMarkImage;
  NiPointer<NiScreenTexture> m_spDigitImage;
  NiPointer<NiScreenTexture> m_spBigMarkImage;
};
