/*
 * Starts one sound at the effect once its elapsed time is greater than the play time. The play
 * time is also the state: Process sets it to -1 after the attempt, and a negative value keeps
 * later calls quiet.
 */
#include "client/world/effects/QdParticleProcessorSound.h"

#include "client/world/effects/QdEffectSound.h"
#include "client/world/effects/QdParticle.h"

NiImplementTypeRecord(QdParticleProcessorSound, QdParticleProcessor);

namespace {

constexpr float EFFECT_SOUND_MIN_DISTANCE = 80.0f;
constexpr float EFFECT_SOUND_MAX_DISTANCE = 180.0f;

}  // namespace

QdParticleProcessorSound::QdParticleProcessorSound(float fPlayTime, const std::string& kSoundID)
    : m_fPlayTime(fPlayTime), m_kSoundID(kSoundID) {}

int32_t QdParticleProcessorSound::GetProcessorType() const { return QdParticle::PROCESSOR_SOUND; }

bool QdParticleProcessorSound::Process(QdParticle* pkParticle, float, float) {
  if (!pkParticle || pkParticle->IsFinished()) return false;
  // The comparison is strict, so a play time of 0 waits for the first call with some time elapsed.
  if (m_fPlayTime >= 0.0f && m_fPlayTime < pkParticle->GetElapsedTime()) {
    if (QdEffectSound* pkSound = QdEffectSound::GetCurrent()) {
      pkSound->PlayAudioSourceByID(0, m_kSoundID, 0.0f, EFFECT_SOUND_MIN_DISTANCE, EFFECT_SOUND_MAX_DISTANCE,
                                   pkParticle, nullptr, true);
    }
    // Set even when there is no current QdEffectSound, so a missed sound is not tried again later.
    // CreateClone copies this value, so a copy of a processor that has played stays silent.
    m_fPlayTime = -1.0f;
  }
  return false;
}

NiObject* QdParticleProcessorSound::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorSound(m_fPlayTime, m_kSoundID);
  CopyProcessorMembers(pkClone, kContext);
  return pkClone;
}
