#pragma once
// Plays a sound of the sound table on the actor at its key. A volume of 0
// takes the table's volume; a distance of 0 takes both from the table.
#include "engine/animation/NiAnimationEvent.h"
#include "engine/system/NiFixedString.h"

class NiAnimationEventSound : public NiAnimationEvent {
  NiDeclareTypeRecord

 public:
  EventType GetEventType() const override { return SOUND; }
  // The sound, the key, the volume, then the maximum and the minimum
  // distance (maximum first).
  void LoadFromKFM(NiKFMStream& kStream, uint32_t uiVersion) override;
  void SaveToKFM(NiKFMStream& kStream) const override;

  NiFixedString m_kSoundID;
  float m_fVolume = 0.0f;
  float m_fMinDistance = 0.0f;
  float m_fMaxDistance = 0.0f;
};
