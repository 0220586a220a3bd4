#include "engine/animation/NiAnimationEventSound.h"

#include "engine/animation/NiKFMStream.h"

NiImplementTypeRecord(NiAnimationEventSound, NiAnimationEvent);

void NiAnimationEventSound::LoadFromKFM(NiKFMStream& kStream, uint32_t) {
  m_kSoundID = kStream.ReadFixedString();
  LoadKey(kStream);
  m_fVolume = kStream.ReadF32();
  m_fMaxDistance = kStream.ReadF32();
  m_fMinDistance = kStream.ReadF32();
}

void NiAnimationEventSound::SaveToKFM(NiKFMStream& kStream) const {
  kStream.WriteString(m_kSoundID);
  SaveKey(kStream);
  kStream.WriteF32(m_fVolume);
  kStream.WriteF32(m_fMaxDistance);
  kStream.WriteF32(m_fMinDistance);
}
