/*
 * Plays one sound through a Miles voice, keeping three things apart: the loaded flag, the sound
 * data and the voice. Load obtains the data, or for a stream only sets the flag; Play creates the
 * voice and puts the stored settings on it; Stop, or Update once the sound has ended, gives the
 * voice back. Setters store their value first and then pass it to the voice if there is a suitable
 * one, so settings outlive voices. Decoded data may be shared between sources and is freed by the
 * last registered user.
 */
#include "engine/audio/NiMilesSource.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/audio/NiMilesListener.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiLogger.h"

NiImplementTypeRecord(NiMilesSource, NiAudioSource);

namespace {
// Play treats stored settings at or below this as not set and leaves the voice's own value alone.
constexpr float SMALL = 0.0001f;
// Files up to this version hold a further name after a 3D source's fields.
constexpr uint32_t VERSION_EXTRA_NAME = 0x14020108;  // 20.2.1.8

// The cast relies on the published system being the Miles one. The result is null when no system
// exists, so callers test it.
NiMilesAudioSystem* System() { return static_cast<NiMilesAudioSystem*>(NiAudioSystem::GetAudioSystem()); }
}  // namespace

// A source that is not streamed starts out shared, which lets Load borrow data from a source with
// the same name.
NiMilesSource::NiMilesSource(int type) : NiAudioSource(type) { SetShared(!GetStreamed()); }

NiMilesSource::~NiMilesSource() { Unload(); }

void NiMilesSource::SetFilename(const char* path) {
  // Naming the same file again while a voice exists changes nothing. In other cases the path is
  // stored and a remembered end of play is forgotten.
  if (!m_kFilename.empty() && path != nullptr && m_kFilename == path && m_pvVoice != nullptr) return;
  NiAudioSource::SetFilename(path);
  m_eLastStatus = NOT_SET;
}

void NiMilesSource::SetStreamed(bool streamed) {
  if (m_iType != TYPE_AMBIENT) {
    // For other types the flag is cleared whatever was asked for, so a request to stream is
    // dropped silently.
    SetSourceFlag(STREAMED_MASK, false);
    return;
  }
  SetSourceFlag(STREAMED_MASK, streamed);
  // A stream reads its own file and has no decoded data to lend, so the two flags must not be set
  // together.
  if (streamed) SetSourceFlag(SHARED_MASK, false);
}

void NiMilesSource::SetShared(bool shared) {
  if (!GetStreamed()) SetSourceFlag(SHARED_MASK, shared);
}

bool NiMilesSource::Load() {
  if (IsLoaded()) {
    NiDebugOutput("Data already loaded\n");
    return false;
  }
  if (m_kFilename.empty()) {
    NiDebugOutput("Invalid filename\n");
    return false;
  }
  m_eLastStatus = NOT_SET;
  if (GetShared() && !GetStreamed() && System() != nullptr) {
    NiMilesSource* duplicate = System()->FindDuplicateMilesSource(this);
    // The duplicate may be registered but not loaded yet; then it has nothing to lend and the file
    // is read below.
    if (duplicate != nullptr && !duplicate->GetStreamed() && duplicate->m_pvSoundData != nullptr) {
      // Only the pointer is taken. The data stays alive because Unload looks for other users
      // before freeing it.
      m_pvSoundData = duplicate->m_pvSoundData;
      SetLoaded(true);
      return true;
    }
  }
  // Other types report success with nothing loaded, so a true result does not by itself mean that
  // IsLoaded holds.
  if (m_iType != TYPE_3D && m_iType != TYPE_AMBIENT) return true;
  if (m_iType == TYPE_AMBIENT && GetStreamed()) {
    // No data is read for a stream; CreateVoice opens the file by name later.
    SetLoaded(true);
    return true;
  }
  uint32_t size = AIL_file_size(m_kFilename.c_str());
  if (size == 0xFFFFFFFF) return false;
  void* buffer = AIL_file_read(m_kFilename.c_str(), nullptr);
  bool result = buffer != nullptr && Decode(buffer, size);
  // The file image can go whether or not decoding worked, since Decode leaves the source with a
  // buffer of its own.
  AIL_mem_free_lock(buffer);
  return result;
}

bool NiMilesSource::LoadFromMemory(const void* buffer, uint32_t size) {
  if (IsLoaded()) {
    NiDebugOutput("Data already loaded\n");
    return false;
  }
  if (buffer == nullptr || size == 0) {
    NiDebugOutput("Sound Data is Invalid\n");
    return false;
  }
  if (m_iType > TYPE_AMBIENT) return true;
  // Decoded from a copy in device memory, as a file is: the device reads an
  // image it gets without a size as far as the image's own header says,
  // which only its own blocks bound.
  void* pvImage = AIL_mem_alloc_lock(size);
  if (pvImage == nullptr) return false;
  std::memcpy(pvImage, buffer, size);
  const bool bResult = Decode(pvImage, size);
  AIL_mem_free_lock(pvImage);
  return bResult;
}

// Data used as it is gets a copy in device memory, so the source never
// frees a buffer it does not own.
bool NiMilesSource::Decode(const void* buffer, uint32_t size) {
  // Starts from no data, and the loaded flag is set only at the end, so an unknown format or a
  // failed step leaves the source unloaded.
  m_pvSoundData = nullptr;
  switch (AIL_file_type(buffer, size)) {
    case AILFILETYPE_PCM_WAV:
      m_pvSoundData = AIL_mem_alloc_lock(size);
      if (m_pvSoundData == nullptr) return false;
      std::memcpy(m_pvSoundData, buffer, size);
      break;
    case AILFILETYPE_ADPCM_WAV: {
      AILSOUNDINFO info;
      // Compressed formats are expanded once here into a new buffer that the library supplies, so
      // the voice later gets plain wave data.
      if (!AIL_WAV_info(buffer, &info) || !AIL_decompress_ADPCM(&info, &m_pvSoundData, nullptr)) return false;
      break;
    }
    case AILFILETYPE_MPEG:
      if (!AIL_decompress_ASI(buffer, size, m_kFilename.c_str(), &m_pvSoundData, nullptr, nullptr)) return false;
      break;
    default:
      return false;
  }
  SetLoaded(true);
  return true;
}

bool NiMilesSource::Unload() {
  if (!IsLoaded()) return false;
  // The voice plays straight from the sound data, so it must go before the data is freed.
  ReleaseVoice();
  // Without the system no one can tell whether the data is shared: keep it.
  if (m_pvSoundData != nullptr && System() != nullptr && System()->IsSoleUserOfData(this)) {
    // With two sources on one buffer, the first to unload finds the other, skips this and just
    // drops its pointer; the second finds no one and frees the buffer.
    AIL_mem_free_lock(m_pvSoundData);
  }
  m_pvSoundData = nullptr;
  SetLoaded(false);
  return true;
}

void NiMilesSource::ReleaseVoice() {
  if (m_pvVoice == nullptr) return;
  // The streamed flag tells which kind of handle m_pvVoice holds, so it must still be what it was
  // when the voice was created.
  if (GetStreamed()) {
    AIL_pause_stream(static_cast<HSTREAM>(m_pvVoice), 1);
    AIL_close_stream(static_cast<HSTREAM>(m_pvVoice));
  } else {
    AIL_release_sample_handle(static_cast<HSAMPLE>(m_pvVoice));
  }
  // The null pointer means there is no voice, which makes a second release do nothing.
  m_pvVoice = nullptr;
}

// Gives the sample handle behind either kind of voice, so that gain, playback rate and filter
// properties need no separate stream path.
HSAMPLE NiMilesSource::Sample() const {
  if (m_pvVoice == nullptr) return nullptr;
  return GetStreamed() ? AIL_stream_sample_handle(static_cast<HSTREAM>(m_pvVoice)) : static_cast<HSAMPLE>(m_pvVoice);
}

bool NiMilesSource::CreateVoice() {
  // An existing voice is kept, so calling Play again reuses it instead of taking another handle.
  if (m_pvVoice != nullptr) return true;
  if (!IsLoaded()) return false;
  HDIGDRIVER driver = System() != nullptr ? System()->GetDriver() : nullptr;
  if (m_iType == TYPE_AMBIENT && GetStreamed()) {
    m_pvVoice = AIL_open_stream(driver, m_kFilename.c_str(), 0);
    if (m_pvVoice == nullptr) NiLogger(0, "Failed to create stream %s\n", m_kFilename.c_str());
    return m_pvVoice != nullptr;
  }
  if ((m_iType != TYPE_3D && m_iType != TYPE_AMBIENT) || GetStreamed()) return false;
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  if (sample == nullptr) return false;
  if (AIL_set_sample_file(sample, m_pvSoundData, 0) == 0) {
    // The handle is not yet stored in m_pvVoice, so ReleaseVoice could not return it later; it has
    // to be given back here.
    AIL_release_sample_handle(sample);
    return false;
  }
  m_pvVoice = sample;
  return true;
}

// A new voice knows none of the stored settings, so they are sent again through the setters, which
// now find a voice to act on.
bool NiMilesSource::Play() {
  if (!IsLoaded() || !CreateVoice()) return false;
  if (IsDirectional()) SetCone(m_fConeInner, m_fConeOuter, m_fConeGain);
  if (m_fMinDistance > SMALL) SetDistanceRange(m_fMinDistance, m_fMaxDistance);
  // Sent without a threshold test, because a gain of 0 means silence and must reach the voice too.
  SetGain(m_fGain);
  if (m_iPlaybackRate > 0) SetPlaybackRate(m_iPlaybackRate);
  if (m_fPlayTime > SMALL) SetPlayTime(m_fPlayTime);
  // Comes after the play time, so a stored position other than 0 wins when both are set.
  if (m_iPlayPosition != 0) SetPlayPosition(m_iPlayPosition);
  if (m_fReverbLevel > SMALL) SetReverbLevel(m_fReverbLevel);
  if (m_fOcclusion > SMALL) SetOcclusion(m_fOcclusion);
  if (m_fObstruction > SMALL) SetObstruction(m_fObstruction);
  if (GetStreamed()) {
    AIL_set_stream_loop_count(static_cast<HSTREAM>(m_pvVoice), m_iLoopCount);
    AIL_start_stream(static_cast<HSTREAM>(m_pvVoice));
    return true;
  }
  HSAMPLE sample = static_cast<HSAMPLE>(m_pvVoice);
  // Placed before the start, so the sound does not begin at an outdated position.
  if (m_iType == TYPE_3D) Update3D();
  AIL_set_sample_loop_count(sample, m_iLoopCount);
  AIL_start_sample(sample);
  // Starting a sample plays it from its beginning, so the offset is applied once more afterwards.
  // Position again goes before time; a play time of 1.5 becomes 1500 milliseconds.
  if (m_iPlayPosition != 0) {
    AIL_set_sample_position(sample, static_cast<uint32_t>(m_iPlayPosition));
  } else if (m_fPlayTime > SMALL) {
    AIL_set_sample_ms_position(sample, static_cast<int32_t>(m_fPlayTime * 1000.0f));
  }
  return true;
}

bool NiMilesSource::Stop() {
  if (!IsLoaded() || m_pvVoice == nullptr) return false;
  if (GetStreamed()) {
    AIL_pause_stream(static_cast<HSTREAM>(m_pvVoice), 1);
  } else {
    AIL_stop_sample(static_cast<HSAMPLE>(m_pvVoice));
  }
  // Stopping gives up the voice, so Rewind then returns false and the next Play builds a new voice
  // from the stored settings.
  ReleaseVoice();
  return true;
}

bool NiMilesSource::Rewind() {
  if (!IsLoaded() || m_pvVoice == nullptr) return false;
  if (GetStreamed()) {
    // Moves only the voice. The stored play time and position stay, and a later Play starts from
    // those again.
    AIL_set_stream_ms_position(static_cast<HSTREAM>(m_pvVoice), 0);
  } else {
    AIL_set_sample_ms_position(static_cast<HSAMPLE>(m_pvVoice), 0);
  }
  return true;
}

NiAudioSource::Status NiMilesSource::GetStatus() {
  if (!IsLoaded()) return NOT_SET;
  // Update has already released the voice of a finished sound, so the remembered status is what
  // still tells a finished source from one that is merely silent.
  if (m_pvVoice == nullptr) return m_eLastStatus == DONE ? DONE : NOT_SET;
  uint32_t status = GetStreamed() ? AIL_stream_status(static_cast<HSTREAM>(m_pvVoice))
                                  : AIL_sample_status(static_cast<HSAMPLE>(m_pvVoice));
  switch (status) {
    case SMP_FREE: return FREE;
    case SMP_DONE: return DONE;
    case SMP_PLAYING: return PLAYING;
    case SMP_STOPPED: return STOPPED;
    case SMP_PLAYINGBUTRELEASED: return PLAYING_RELEASED;
    default: return NOT_SET;
  }
}

void NiMilesSource::Update(float time) {
  NiAudioSource::Update(time);
  Status status = GetStatus();
  if (status == DONE || status == FREE) {
    // Both device states count as finished. This must be recorded along with the release, as the
    // device cannot be asked once the voice is gone.
    m_eLastStatus = DONE;
    ReleaseVoice();
  }
  // Tested after the release above, so a voice that has just ended is not touched.
  if (Has3DVoice()) Update3D();
}

// Engine z is mirrored for the device; velocities go per millisecond in
// metres.
void NiMilesSource::Update3D() {
  // Callers must make sure that there is a 3D voice; nothing is checked here.
  HSAMPLE sample = static_cast<HSAMPLE>(m_pvVoice);
  const NiPoint3& position = GetWorldTranslate();
  float k = NiMilesListener::VelocityScale();
  AIL_set_sample_3D_position(sample, position.x, position.y, -position.z);
  AIL_set_sample_3D_velocity_vector(sample, m_afVelocity[0] / k, m_afVelocity[1] / k, -m_afVelocity[2] / k);
  // Without a direction the facing does not matter, so orientation is sent for directional sources
  // only.
  if (!IsDirectional()) return;
  NiPoint3 face = GetWorldRotate() * m_kDirection;
  NiPoint3 up = GetWorldRotate() * m_kUp;
  AIL_set_sample_3D_orientation(sample, face.x, face.y, -face.z, up.x, up.y, -up.z);
}

bool NiMilesSource::SetCone(float innerAngle, float outerAngle, float outerGain) {
  NiAudioSource::SetCone(innerAngle, outerAngle, outerGain);
  // False means that the values were only stored; Play sends the cone again for a directional
  // source.
  if (!Has3DVoice()) return false;
  AIL_set_sample_3D_cone(static_cast<HSAMPLE>(m_pvVoice), innerAngle, outerAngle, outerGain);
  return true;
}

bool NiMilesSource::SetDistanceRange(float minimum, float maximum) {
  NiAudioSource::SetDistanceRange(minimum, maximum);
  if (!Has3DVoice()) return false;
  // The device takes the maximum first, the reverse of this method's own order; GetDistanceRange
  // swaps them in the same way.
  AIL_set_sample_3D_distances(static_cast<HSAMPLE>(m_pvVoice), maximum, minimum, 1);
  return true;
}

bool NiMilesSource::SetGain(float gain) {
  NiAudioSource::SetGain(gain);
  HSAMPLE sample = Sample();
  if (sample == nullptr) return false;
  // Only the device value is limited. A gain of 1.5 is handed to the base as it is but plays at
  // 1.0, and GetGain returns 1.0 while the voice exists.
  float level = std::clamp(gain, 0.0f, 1.0f);
  AIL_set_sample_volume_levels(sample, level, level);
  return true;
}

bool NiMilesSource::SetPlaybackRate(int rate) {
  NiAudioSource::SetPlaybackRate(rate);
  HSAMPLE sample = Sample();
  if (sample == nullptr) return false;
  AIL_set_sample_playback_rate(sample, rate);
  return true;
}

bool NiMilesSource::SetReverbLevel(float level) {
  NiAudioSource::SetReverbLevel(level);
  if (!Has3DVoice()) return false;
  // The dry level stays at full, so the setting changes only how much reverb is added.
  AIL_set_sample_reverb_levels(static_cast<HSAMPLE>(m_pvVoice), 1.0f, level);
  return true;
}

bool NiMilesSource::SetOcclusion(float occlusion) {
  NiAudioSource::SetOcclusion(occlusion);
  if (!Has3DVoice()) return false;
  AIL_set_sample_occlusion(static_cast<HSAMPLE>(m_pvVoice), occlusion);
  return true;
}

bool NiMilesSource::SetObstruction(float obstruction) {
  NiAudioSource::SetObstruction(obstruction);
  if (!Has3DVoice()) return false;
  AIL_set_sample_obstruction(static_cast<HSAMPLE>(m_pvVoice), obstruction);
  return true;
}

NiPoint3 NiMilesSource::GetPosition() {
  if (!Has3DVoice()) return NiPoint3::ZERO;
  NiPoint3 position = NiPoint3::ZERO;
  AIL_sample_3D_position(static_cast<HSAMPLE>(m_pvVoice), &position.x, &position.y, &position.z);
  return NiPoint3(position.x, position.y, -position.z);
}

void NiMilesSource::GetVelocity(float& x, float& y, float& z) const {
  x = y = z = 0.0f;
  if (!Has3DVoice()) return;
  AIL_sample_3D_velocity(static_cast<HSAMPLE>(m_pvVoice), &x, &y, &z);
  float k = NiMilesListener::VelocityScale();
  x *= k;
  y *= k;
  // Undoes both conversions of Update3D at once, the scale and the mirrored z.
  z *= -k;
}

void NiMilesSource::GetOrientation(NiPoint3& direction, NiPoint3& up) {
  if (!Has3DVoice()) return;
  AIL_sample_3D_orientation(static_cast<HSAMPLE>(m_pvVoice), &direction.x, &direction.y, &direction.z, &up.x, &up.y,
                            &up.z);
  direction.z = -direction.z;
  up.z = -up.z;
}

float NiMilesSource::GetReverbLevel() const {
  if (!Has3DVoice()) return NiAudioSource::GetReverbLevel();
  float level = 0.0f;
  // Only the wet level is wanted; it is the one that SetReverbLevel varies.
  AIL_sample_reverb_levels(static_cast<HSAMPLE>(m_pvVoice), nullptr, &level);
  return level;
}

float NiMilesSource::GetOcclusion() const {
  return Has3DVoice() ? AIL_sample_occlusion(static_cast<HSAMPLE>(m_pvVoice)) : NiAudioSource::GetOcclusion();
}

float NiMilesSource::GetObstruction() const {
  return Has3DVoice() ? AIL_sample_obstruction(static_cast<HSAMPLE>(m_pvVoice)) : NiAudioSource::GetObstruction();
}

bool NiMilesSource::IsEqual(const NiObject* other) const {
  // Compares the data pointers, so two sources that each decoded the same file differ, while two
  // without data match on this point.
  return NiAudioSource::IsEqual(other) && static_cast<const NiMilesSource*>(other)->m_pvSoundData == m_pvSoundData;
}

void NiMilesSource::SetLoopCount(int count) {
  NiAudioSource::SetLoopCount(count);
  // When the sound is not playing the count is only stored, and Play applies it before starting
  // the voice.
  if (GetStatus() != PLAYING) return;
  if (GetStreamed()) AIL_set_stream_loop_count(Stream(), count);
  else AIL_set_sample_loop_count(static_cast<HSAMPLE>(m_pvVoice), count);
}

bool NiMilesSource::SetPlayTime(float seconds) {
  // Kept in seconds even without a voice, so that Play can start from it. The device gets whole
  // milliseconds with the rest cut off: 2.5 becomes 2500.
  m_fPlayTime = seconds;
  if (!HasLoadedVoice()) return false;
  int32_t ms = static_cast<int32_t>(seconds * 1000.0f);
  if (GetStreamed()) AIL_set_stream_ms_position(Stream(), ms);
  else AIL_set_sample_ms_position(static_cast<HSAMPLE>(m_pvVoice), ms);
  return true;
}

float NiMilesSource::GetPlayTime() {
  // Reports where the voice is now, not the stored start time, so without a voice the answer is 0.
  if (!HasLoadedVoice()) return 0.0f;
  int32_t current = 0;
  if (GetStreamed()) AIL_stream_ms_position(Stream(), nullptr, &current);
  else AIL_sample_ms_position(static_cast<HSAMPLE>(m_pvVoice), nullptr, &current);
  return static_cast<float>(current) / 1000.0f;
}

bool NiMilesSource::GetPlayLength(float& seconds) {
  if (!IsLoaded()) return false;
  if (GetStreamed()) {
    // The length of a stream is known only from the open stream, so it needs a voice; data in
    // memory does not.
    if (m_pvVoice == nullptr) return false;
    int32_t total = 0;
    AIL_stream_ms_position(Stream(), &total, nullptr);
    seconds = static_cast<float>(total) / 1000.0f;
    return true;
  }
  AILSOUNDINFO info;
  // Channels and rate are divisors below, so a header with zero in either is refused and the
  // caller's value stays untouched.
  if (m_pvSoundData == nullptr || AIL_WAV_info(m_pvSoundData, &info) == 0 || info.channels <= 0 || info.rate == 0) {
    return false;
  }
  // The sample count covers all channels together: 88200 samples in 2 channels at 44100 per second
  // last 1 second.
  seconds = static_cast<float>(info.samples) / static_cast<float>(info.channels) / static_cast<float>(info.rate);
  return true;
}

bool NiMilesSource::SetPlayPosition(int position) {
  m_iPlayPosition = position;
  if (!HasLoadedVoice()) return false;
  if (GetStreamed()) AIL_set_stream_position(Stream(), position);
  else AIL_set_sample_position(static_cast<HSAMPLE>(m_pvVoice), static_cast<uint32_t>(position));
  return true;
}

int NiMilesSource::GetPlayPosition() {
  if (!HasLoadedVoice()) return 0;
  if (GetStreamed()) return AIL_stream_position(Stream());
  return static_cast<int>(AIL_sample_position(static_cast<HSAMPLE>(m_pvVoice)));
}

bool NiMilesSource::SetVoiceProperty(const char* name, const void* value) {
  if (!HasLoadedVoice()) return false;
  AIL_sample_stage_property(Sample(), SP_FILTER, name, nullptr, value, nullptr);
  // True says that there was a voice to ask, not that the filter knew the property.
  return true;
}

bool NiMilesSource::GetVoiceProperty(const char* name, void* result) {
  if (!HasLoadedVoice()) return false;
  AIL_sample_stage_property(Sample(), SP_FILTER, name, result, nullptr, nullptr);
  return true;
}

NiObject* NiMilesSource::CreateClone(NiCloneContext& context) {
  auto* clone = new NiMilesSource(m_iType);
  // The voice is not handed over: the clone starts without one and creates its own when played.
  CopyMembers(clone, context);
  // A loaded clone plays the same decoded sound; a stream opens its own.
  if (IsLoaded() && !GetStreamed()) clone->m_pvSoundData = m_pvSoundData;
  return clone;
}

void NiMilesSource::LoadFromStream(NiNIFStream& stream) {
  NiAudioSource::LoadFromStream(stream);
  if (stream.GetFileVersion() <= VERSION_EXTRA_NAME && m_iType == TYPE_3D) NiMemFree(stream.LoadCString());
}

void NiMilesSource::SaveToStream(NiNIFStream& stream) {
  NiAudioSource::SaveToStream(stream);
  // Uses the same condition as loading; changing only one of the two would shift every later read.
  if (stream.GetFileVersion() <= VERSION_EXTRA_NAME && m_iType == TYPE_3D) stream.SaveCString(nullptr);
}

void NiMilesSource::GetCone(float& innerAngle, float& outerAngle, float& outerGain) {
  if (!Has3DVoice()) {
    NiAudioSource::GetCone(innerAngle, outerAngle, outerGain);
    return;
  }
  AIL_sample_3D_cone(static_cast<HSAMPLE>(m_pvVoice), &innerAngle, &outerAngle, &outerGain);
}

void NiMilesSource::GetDistanceRange(float& minimum, float& maximum) const {
  if (!Has3DVoice()) {
    NiAudioSource::GetDistanceRange(minimum, maximum);
    return;
  }
  AIL_sample_3D_distances(static_cast<HSAMPLE>(m_pvVoice), &maximum, &minimum, nullptr);
}

float NiMilesSource::GetGain() const {
  HSAMPLE sample = Sample();
  if (!sample) return NiAudioSource::GetGain();
  float left = 0.0f;
  float right = 0.0f;
  AIL_sample_volume_levels(sample, &left, &right);
  // SetGain writes the same level to both channels, so either one gives the gain.
  return left;
}

int NiMilesSource::GetPlaybackRate() const {
  HSAMPLE sample = Sample();
  return sample ? AIL_sample_playback_rate(sample) : NiAudioSource::GetPlaybackRate();
}
