/*
 * Applies the music and effect option volumes to sources that already exist. Each setter does
 * nothing until the manager is initialised and an audio system is there; then it clamps the value
 * to 0..1, keeps it, passes a request to Record and sets the gains.
 */
#include <algorithm>

#include "client/features/sound/QdSoundMan.h"
#include "engine/audio/NiAudioSystem.h"

// The playing music is held at its new gain: the fade replaces any in
// progress.
void QdSoundMan::SetBgmVolume(float fVolume) {
  if (!m_bInitialized || NiAudioSystem::GetAudioSystem() == nullptr) return;
  m_fBgmVolume = std::clamp(fVolume, 0.0f, 1.0f);
  Record({Request::BG_VOLUME, 0, std::string(), m_fBgmVolume, 0, 0, 0});
  NiAudioSource* pkMusic = m_kCurrentBg.spSource;
  if (pkMusic == nullptr || pkMusic->GetStatus() != NiAudioSource::PLAYING) return;
  // The table volume scales the option: 0.8 with an option of 0.5 gives a gain of 0.4.
  pkMusic->SetGain(m_kCurrentBg.volume * m_fBgmVolume);
  pkMusic->FadeToGain(pkMusic->GetGain(), Now(), ScriptSecondsOf("GetBgSoundFadeInTime"));
}

// Every source but the listed music takes the effect volume.
void QdSoundMan::SetEffectVolume(float fVolume) {
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  if (!m_bInitialized || pkSystem == nullptr) return;
  m_fEffectVolume = std::clamp(fVolume, 0.0f, 1.0f);
  Record({Request::EFFECT_VOLUME, 0, std::string(), m_fEffectVolume, 0, 0, 0});
  NiAudioSystem::SourceIterator kIterator;
  for (NiAudioSource* pkSource = pkSystem->GetFirstSource(kIterator); pkSource != nullptr;
       pkSource = pkSystem->GetNextSource(kIterator)) {
    const bool bListed = std::any_of(m_kBgSounds.begin(), m_kBgSounds.end(),
                                     [pkSource](const BgSound& kEntry) { return kEntry.spSource == pkSource; });
    // The type is tested first, so a 3D source takes the effect volume even when it is listed.
    if (pkSource->GetType() == KIND_3D || !bListed) pkSource->SetGain(m_fEffectVolume);
  }
}
