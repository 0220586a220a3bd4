/*
 * Plays a movie's decoded track through one sample handle of the sound layer. Load builds a wave
 * image and ties it to the sample; both are kept and used again while the track stays the same.
 * The handles are checked with the sound device before use, since it may have dropped them.
 */
#include "platform/dshow/DShowSoundVoice.h"

#include <cmath>

#include "platform/sound/PcmWave.h"
#include "platform/sound/SoundDevice.h"

namespace {

HDIGDRIVER OpenDriver() {
  HDIGDRIVER hDriver = nullptr;
  AIL_quick_handles(&hDriver, nullptr, nullptr);
  return hDriver;
}

}  // namespace

DShowSoundVoice::~DShowSoundVoice() { Release(); }

// The sound layer may have shut down (or a test reset it) since the voice
// was made: what it dropped is not handed back. A graph held until the
// program's exit may outlive the sound layer itself.
void DShowSoundVoice::Release() {
  if (SoundDevice::IsTornDown()) return;
  SoundDevice& kDevice = SoundDevice::Get();
  if (m_hSample && kDevice.IsSample(m_hSample)) AIL_release_sample_handle(m_hSample);
  if (m_pImage && kDevice.BytesInBlock(m_pImage) > 0) AIL_mem_free_lock(m_pImage);
  m_hSample = nullptr;
  m_pImage = nullptr;
  m_spTrack.reset();
}

bool DShowSoundVoice::Load(const std::shared_ptr<const SoundPcm>& spTrack) {
  // The same track on a live sample needs no new image, so playing again after a stop or a seek is
  // cheap.
  if (m_spTrack == spTrack && m_hSample && SoundDevice::Get().IsSample(m_hSample)) return true;
  Release();
  const HDIGDRIVER hDriver = OpenDriver();
  if (!hDriver || !PcmWave(spTrack.get(), &m_pImage, nullptr)) return false;
  m_hSample = AIL_allocate_sample_handle(hDriver);
  if (!m_hSample || !AIL_set_sample_file(m_hSample, m_pImage, 0)) {
    // Frees the image, and the sample if there was one, so a failed load leaves nothing behind.
    Release();
    return false;
  }
  m_spTrack = spTrack;
  return true;
}

void DShowSoundVoice::Play(const std::shared_ptr<const SoundPcm>& spTrack, REFERENCE_TIME llFrom) {
  Stop();
  if (!spTrack || llFrom < 0 || !Load(spTrack)) return;
  // Frames to 100-ns units: 44100 frames at 22050 Hz last 20000000. A start at or past that plays
  // nothing.
  const REFERENCE_TIME llLength = static_cast<REFERENCE_TIME>(spTrack->Frames()) * 10000000 / spTrack->rate;
  if (llFrom >= llLength) return;
  // Set at each start, because a newly allocated sample does not know the gain yet.
  AIL_set_sample_volume_levels(m_hSample, m_fGain, m_fGain);
  // 100-ns units to milliseconds: 25000000 becomes 2500.
  AIL_set_sample_ms_position(m_hSample, static_cast<int32_t>(llFrom / 10000));
  AIL_start_sample(m_hSample);
}

void DShowSoundVoice::Stop() {
  if (m_hSample && !SoundDevice::IsTornDown() && SoundDevice::Get().IsSample(m_hSample) &&
      AIL_sample_status(m_hSample) == SMP_PLAYING)
    AIL_stop_sample(m_hSample);
}

void DShowSoundVoice::SetVolume(int32_t lVolume) {
  // Hundredths of a decibel to a linear factor: 0 gives 1.0, -2000 gives 0.1, and -10000 or less
  // is silence. The gain is kept for the next Play even without a sample.
  m_fGain = lVolume <= -10000 ? 0.0f : std::pow(10.0f, static_cast<float>(lVolume) / 2000.0f);
  if (m_hSample && SoundDevice::Get().IsSample(m_hSample))
    AIL_set_sample_volume_levels(m_hSample, m_fGain, m_fGain);
}
