#pragma once
// Creates a particle effect at its key, attached to (or, in files before
// 2.2.0.2, placed at) a node of the actor, optionally fading in and fading
// out when the sequence changes.
#include "engine/animation/NiAnimationEvent.h"
#include "engine/system/NiFixedString.h"

class NiAnimationEventEffect : public NiAnimationEvent {
  NiDeclareTypeRecord

 public:
  EventType GetEventType() const override { return EFFECT; }
  // Files before 2.2.0.2 hold the attach-to-point byte (and one ignored)
  // instead of the fade fields; the writer always writes the fade fields.
  void LoadFromKFM(NiKFMStream& kStream, uint32_t uiVersion) override;
  void SaveToKFM(NiKFMStream& kStream) const override;

  NiFixedString m_kParticleID;
  NiFixedString m_kNodeName;
  float m_fScale = 1.0f;
  float m_fFadeInTime = 0.0f;
  bool m_bFadeIn = false;
  float m_fFadeOutTime = 0.0f;
  bool m_bFadeOutOnSequenceChange = false;
  bool m_bAttachToPoint = false;
};
