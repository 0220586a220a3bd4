#pragma once
// The chat balloon over an actor's head: a framed text centred above the
// actor's balloon anchor with its tail pointing down at the speaker and a
// bold name line above the text. Kept by the screen balloon manager; the
// actor hands it every text to show.
#include <cstdint>

#include "client/ui/QdToolTipBalloon.h"

class IActor;

class QdTextBalloon : public QdToolTipBalloon {
 public:
  static constexpr float MAX_DISTANCE = 1000.0f;

  QdTextBalloon() = default;
  ~QdTextBalloon() override = default;

  int32_t GetKind() const override { return 0; }
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float fTime) override;
  // Type 2, a unit's chat, takes the forced pattern or the owner's own
  // (ability 651). The text's markup is read: a player's line comes escaped.
  void SetText(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) override;
  // The owner's name in bold yellow above the text (slot 2).
  void RebuildNameLine() override;
  void SetOwner(IActor* pkOwner) { m_pkOwner = pkOwner; }
  IActor* GetOwner() const { return m_pkOwner; }

  // The pattern every chat balloon of type 2 takes ("SetBalloonForceID");
  // 0 switches forcing off.
  static void SetForcedPattern(int32_t iID) { ms_iForcedPattern = iID; }
  static int32_t ForcedPattern() { return ms_iForcedPattern; }

 private:
  static int32_t ms_iForcedPattern;

  IActor* m_pkOwner = nullptr;
};
