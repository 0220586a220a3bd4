#pragma once
// An event that is only its text key.
#include "engine/animation/NiAnimationEvent.h"

class NiAnimationEventTextKey : public NiAnimationEvent {
  NiDeclareTypeRecord

 public:
  EventType GetEventType() const override { return TEXT_KEY; }
  void LoadFromKFM(NiKFMStream& kStream, uint32_t uiVersion) override;
  void SaveToKFM(NiKFMStream& kStream) const override;
};
