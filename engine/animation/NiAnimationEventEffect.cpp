/*
 * Reads and writes the record of a particle effect event, whose tail depends on the file version
 * while the writer knows one layout.
 */
#include "engine/animation/NiAnimationEventEffect.h"

#include "engine/animation/NiKFMStream.h"

NiImplementTypeRecord(NiAnimationEventEffect, NiAnimationEvent);

namespace {

constexpr uint32_t VERSION_FADE_FIELDS = 0x02020002;  // 2.2.0.2

}  // namespace

void NiAnimationEventEffect::LoadFromKFM(NiKFMStream& kStream, uint32_t uiVersion) {
  m_kParticleID = kStream.ReadFixedString();
  m_kNodeName = kStream.ReadFixedString();
  LoadKey(kStream);
  m_fScale = kStream.ReadF32();
  // The fields of the branch not taken keep the values they had, the defaults for a new event.
  if (uiVersion >= VERSION_FADE_FIELDS) {
    m_fFadeInTime = kStream.ReadF32();
    m_bFadeIn = kStream.ReadBool();
    m_fFadeOutTime = kStream.ReadF32();
    m_bFadeOutOnSequenceChange = kStream.ReadBool();
  } else {
    m_bAttachToPoint = kStream.ReadBool();
    // The unused byte must still be consumed, or the next record would start one byte early.
    kStream.ReadU8();
  }
}

void NiAnimationEventEffect::SaveToKFM(NiKFMStream& kStream) const {
  kStream.WriteString(m_kParticleID);
  kStream.WriteString(m_kNodeName);
  SaveKey(kStream);
  kStream.WriteF32(m_fScale);
  kStream.WriteF32(m_fFadeInTime);
  kStream.WriteBool(m_bFadeIn);
  kStream.WriteF32(m_fFadeOutTime);
  kStream.WriteBool(m_bFadeOutOnSequenceChange);
}
