#pragma once
// The DirectSound renderer's voice in the sound layer: a decoded sound
// track played from the graph's position at the graph's volume, stopped
// with the graph. Silent while the sound layer has no open driver.
#include <cstdint>
#include <memory>

#include "platform/dshow/DShow.h"
#include "platform/sound/Mss.h"
#include "platform/sound/SoundPcm.h"

class DShowSoundVoice {
 public:
  DShowSoundVoice() = default;
  DShowSoundVoice(const DShowSoundVoice&) = delete;
  DShowSoundVoice& operator=(const DShowSoundVoice&) = delete;
  ~DShowSoundVoice();

  // Plays the track from the position; a position past its end plays
  // nothing.
  void Play(const std::shared_ptr<const SoundPcm>& spTrack, REFERENCE_TIME llFrom);
  void Stop();
  // Hundredths of a decibel, -10000 (silence) to 0 (full volume).
  void SetVolume(int32_t lVolume);

 private:
  bool Load(const std::shared_ptr<const SoundPcm>& spTrack);
  void Release();

  std::shared_ptr<const SoundPcm> m_spTrack;
  HSAMPLE m_hSample = nullptr;
  void* m_pImage = nullptr;
  float m_fGain = 1.0f;
};
