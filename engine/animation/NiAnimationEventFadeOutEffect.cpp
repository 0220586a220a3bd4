/*
 * Reads and writes the fade-out record as particle name, key and fade time, one layout whatever
 * the version, so both methods must keep the same order.
 */
#include "engine/animation/NiAnimationEventFadeOutEffect.h"

#include "engine/animation/NiKFMStream.h"

NiImplementTypeRecord(NiAnimationEventFadeOutEffect, NiAnimationEvent);

void NiAnimationEventFadeOutEffect::LoadFromKFM(NiKFMStream& kStream, uint32_t) {
  m_kParticleID = kStream.ReadFixedString();
  LoadKey(kStream);
  m_fFadeOutTime = kStream.ReadF32();
}

void NiAnimationEventFadeOutEffect::SaveToKFM(NiKFMStream& kStream) const {
  kStream.WriteString(m_kParticleID);
  SaveKey(kStream);
  kStream.WriteF32(m_fFadeOutTime);
}
