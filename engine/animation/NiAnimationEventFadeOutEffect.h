#pragma once
// Fades out the actor's attached particle effect of the name at its key.
#include "engine/animation/NiAnimationEvent.h"
#include "engine/system/NiFixedString.h"

class NiAnimationEventFadeOutEffect : public NiAnimationEvent {
  NiDeclareTypeRecord

 public:
  EventType GetEventType() const override { return FADE_OUT_EFFECT; }
  void LoadFromKFM(NiKFMStream& kStream, uint32_t uiVersion) override;
  void SaveToKFM(NiKFMStream& kStream) const override;

  NiFixedString m_kParticleID;
  float m_fFadeOutTime = 0.0f;
};
