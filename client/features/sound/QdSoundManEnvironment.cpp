/*
 * Runs the map's emitters: AddEnvSound starts each one at once, and UpdateEnvSound then sets its
 * gain by the listener's distance and lowers the current music under the loudest emitter that does
 * not mix with it. The music is shared with the background part through m_kCurrentBg.
 */
#include <algorithm>

#include "base/util/Random.h"
#include "client/features/sound/QdSoundMan.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/system/NiLogger.h"

// Made directly, not from the cache: each emitter owns its source.
bool QdSoundMan::AddEnvSound(const char* pcPath, float fVolume, float fMinDistance, float fMaxDistance,
                             const NiPoint3& kPosition, bool bRandomPlay, float fRandomProbability,
                             bool bMixWithMusic) {
  if (pcPath == nullptr) {
    NiLogger(9, "EnvSound : Path can not be null\n");
    return false;
  }
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  NiPointer<NiAudioSource> spSource = pkSystem != nullptr ? pkSystem->CreateSource(KIND_3D) : nullptr;
  if (!spSource) {
    NiLogger(9, "EnvSound : Path [%s] load failed\n", pcPath);
    return false;
  }
  spSource->SetFilename(pcPath);
  spSource->Load();
  spSource->SetDistanceRange(fMinDistance, fMaxDistance);
  spSource->SetGain(fVolume);
  spSource->SetTranslate(kPosition);
  // A random emitter plays once and finishes, which lets UpdateEnvSound start it again; the others
  // loop endlessly.
  spSource->SetLoopCount(bRandomPlay ? 1 : 0);
  spSource->Update(0.0f);
  spSource->SetShared(true);
  spSource->Play();
  m_kEnvSounds.push_back(
      {pcPath, spSource, fVolume, fMinDistance, fMaxDistance, kPosition, bRandomPlay, fRandomProbability, bMixWithMusic});
  return true;
}

void QdSoundMan::ClearEnvSound() {
  for (EnvSound& kSound : m_kEnvSounds) {
    kSound.spSource->Stop();
    kSound.spSource->Unload();
  }
  m_kEnvSounds.clear();
}

// Full volume up to the minimum distance, silent from the maximum on; equal
// distances hear the emitter fully below them.
void QdSoundMan::UpdateEnvSound(float fFrameTime) {
  NiPoint3 kListener;
  if (!m_kListeningPoint || !m_kListeningPoint(kListener) || m_kEnvSounds.empty()) return;
  float fDuck = 0.0f;
  for (EnvSound& kSound : m_kEnvSounds) {
    const float fDistance = (kSound.position - kListener).Length();
    float fFactor = 0.0f;
    if (fDistance < kSound.maxDistance) {
      const float fRange = kSound.maxDistance - kSound.minDistance;
      // With distances of 100 and 500, a listener at 200 gets 300 / 400 = 0.75; anywhere within
      // 100 the factor is 1.
      fFactor = fRange > 0.0f ? (kSound.maxDistance - std::max(fDistance, kSound.minDistance)) / fRange : 1.0f;
      // Emitters follow the music volume, not the effect volume.
      kSound.spSource->SetGain(kSound.volume * fFactor * m_fBgmVolume);
      kSound.spSource->Update(fFrameTime);
      // The chance grows with the frame's length: a probability of 50 over 0.02 seconds sets 1.0
      // against the roll.
      if (kSound.spSource->GetStatus() == NiAudioSource::DONE &&
          kSound.randomProbability * fFrameTime > static_cast<float>(Kt::RandomInRange(100, 0))) {
        kSound.spSource->Play();
      }
    } else {
      // Out of range an emitter is muted, not stopped, so a loop runs on and is heard again on
      // return.
      kSound.spSource->SetGain(0.0f);
      kSound.spSource->Update(fFrameTime);
    }
    // The strongest factor counts, not the sum: 0.75 and 0.5 leave the music at a quarter.
    if (!kSound.mixWithMusic) fDuck = std::max(fDuck, fFactor);
  }
  NiAudioSource* pkMusic = m_kCurrentBg.spSource;
  if (pkMusic == nullptr) return;
  const float fGain = m_kCurrentBg.volume * m_fBgmVolume * (1.0f - fDuck);
  pkMusic->SetGain(fGain);
  // Aims the fade at the same gain, so one begun by StartBgSound does not pull the music back to
  // its unducked level.
  pkMusic->FadeToGain(fGain, Now(), ScriptSecondsOf("GetBgSoundFadeInTime"));
}
