/*
 * Turns the sound device's calls, told apart by name, into OpenAL operations on one source per
 * voice. OnCall takes the lock, makes, finds or releases the voice, and hands the call to the
 * sample or listener half. Starting a sample queues its buffer once per loop and leaves the rest
 * to OpenAL; starting a stream fills a few small buffers, which the feeder thread then keeps
 * topped up. Both threads use the same voices, so m_kMutex guards them until the destructor has
 * joined the feeder.
 */
#include "platform/sound/OpenAlSoundBackend.h"

// The loopback functions are declared only with the prototypes switched on.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/sound/SoundDecoder.h"

namespace {
constexpr int kStreamBuffers = 4;
constexpr uint32_t kStreamFrames = 8192;
// Loop counts above this play this often; the device's clock still ends them.
constexpr int kMaxQueuedLoops = 64;

ALenum FormatOf(uint16_t channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

// The startup call carries the driver's handle, which must not reach VoiceFor and gain a source of
// its own.
bool IsVoiceCall(const std::string& name) {
  return name.find("sample") != std::string::npos || name.find("stream") != std::string::npos;
}
}  // namespace

struct OpenAlSoundBackend::Voice {
  ALuint source = 0;
  ALuint buffer = 0;
  std::shared_ptr<const SoundPcm> pcm;
  std::shared_ptr<SoundDecoder> stream;
  std::vector<ALuint> streamBuffers;
  // 0 for ever.
  int loops = 1;
  int loopsLeft = 1;
  // What the caller asked for, not the source's state: an underrun stops the source while this
  // stays true, which tells the feeder to go on.
  bool playing = false;
};

std::unique_ptr<OpenAlSoundBackend> OpenAlSoundBackend::OpenDefault() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlSoundBackend>(new OpenAlSoundBackend(device, context, false));
}

std::unique_ptr<OpenAlSoundBackend> OpenAlSoundBackend::OpenLoopback(int rate, int channels) {
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (device == nullptr) return nullptr;
  // Pairs of key and value, ended by a zero. The float type has to match the buffer RenderFloat
  // fills.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,            rate,
                               ALC_HRTF_SOFT,            ALC_FALSE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlSoundBackend>(new OpenAlSoundBackend(device, context, true));
}

// The context becomes current for the whole process, so the feeder thread can use it too. The
// thread starts last because it needs the context and the members at once.
OpenAlSoundBackend::OpenAlSoundBackend(ALCdevice* device, ALCcontext* context, bool loopback)
    : m_pkDevice(device), m_pkContext(context), m_bLoopback(loopback) {
  alcMakeContextCurrent(m_pkContext);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  m_kFeeder = std::thread([this] { FeedStreams(); });
}

std::string OpenAlSoundBackend::Describe() const {
  const ALCchar* name = alcGetString(m_pkDevice, ALC_ALL_DEVICES_SPECIFIER);
  return std::string("OpenAL Soft, ") + (name != nullptr ? name : "unnamed device");
}

// The order matters: the feeder is joined first so that nothing refills a source being deleted,
// the voices go while their context is still current, and the context goes before its device.
OpenAlSoundBackend::~OpenAlSoundBackend() {
  {
    std::lock_guard<std::mutex> lock(m_kMutex);
    m_bStopping = true;
  }
  m_kWake.notify_all();
  m_kFeeder.join();
  while (!m_kVoices.empty()) Release(m_kVoices.begin()->first);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_pkContext);
  alcCloseDevice(m_pkDevice);
}

void OpenAlSoundBackend::RenderFloat(float* out, int frames) {
  if (m_bLoopback) alcRenderSamplesSOFT(m_pkDevice, out, frames);
}

// Makes the voice and its source on the first use of a handle. The reference holds until the voice
// is released.
OpenAlSoundBackend::Voice& OpenAlSoundBackend::VoiceFor(uintptr_t handle) {
  std::shared_ptr<Voice>& voice = m_kVoices[handle];
  if (!voice) {
    voice = std::make_shared<Voice>();
    alGenSources(1, &voice->source);
    // Unpositioned until a 3D position arrives.
    alSourcei(voice->source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  return *voice;
}

void OpenAlSoundBackend::Release(uintptr_t handle) {
  auto found = m_kVoices.find(handle);
  if (found == m_kVoices.end()) return;
  std::shared_ptr<Voice> voice = found->second;
  // A stream's voice is filed under both of its handles.
  for (auto entry = m_kVoices.begin(); entry != m_kVoices.end();) {
    entry = entry->second == voice ? m_kVoices.erase(entry) : std::next(entry);
  }
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, 0);
  alDeleteSources(1, &voice->source);
  if (voice->buffer != 0) alDeleteBuffers(1, &voice->buffer);
  if (!voice->streamBuffers.empty()) {
    alDeleteBuffers(static_cast<ALsizei>(voice->streamBuffers.size()), voice->streamBuffers.data());
  }
}

void OpenAlSoundBackend::OnCall(const SoundCall& call) {
  std::lock_guard<std::mutex> lock(m_kMutex);
  const std::string& name = call.name;
  if (name == "AIL_release_sample_handle" || name == "AIL_close_stream") {
    Release(call.handle);
  } else if (name == "AIL_open_stream") {
    // The voice is made under the sample handle and then filed under the stream handle too, so
    // volume calls on the one and start calls on the other reach the same source.
    Voice& voice = VoiceFor(call.streamSample);
    voice.stream = call.stream;
    m_kVoices[call.handle] = m_kVoices[call.streamSample];
  } else if (name.rfind("AIL_set_listener_", 0) == 0) {
    OnListenerCall(call);
  } else if (call.handle != 0 && IsVoiceCall(name)) {
    OnSampleCall(VoiceFor(call.handle), call);
  }
}

void OpenAlSoundBackend::OnSampleCall(Voice& voice, const SoundCall& call) {
  const std::string& name = call.name;
  const std::vector<float>& v = call.values;
  ALuint source = voice.source;
  if (name == "AIL_set_sample_file") {
    SetFile(voice, call);
  } else if (name == "AIL_start_sample" || name == "AIL_start_stream" ||
             (name == "AIL_pause_stream" && !v.empty() && v[0] == 0)) {
    Start(voice);
  } else if (name == "AIL_stop_sample" || name == "AIL_pause_stream") {
    // Stopping only pauses the source, so that a later start resumes at the same place.
    voice.playing = false;
    alSourcePause(source);
  } else if ((name == "AIL_set_sample_loop_count" || name == "AIL_set_stream_loop_count") && !v.empty()) {
    // A count of 100 becomes 64, and -1 becomes 0, which plays for ever.
    voice.loops = std::clamp(static_cast<int>(v[0]), 0, kMaxQueuedLoops);
    // A looping source never reports its buffers as processed, so on a stream AL_LOOPING would
    // leave Refill nothing to reuse; FillChunk repeats streams instead.
    if (!voice.stream) alSourcei(source, AL_LOOPING, voice.loops == 0 ? AL_TRUE : AL_FALSE);
  } else if (name == "AIL_set_sample_volume_levels" && v.size() == 2) {
    // A source has a single gain, so left and right are averaged: 1.0 and 0.5 give 0.75.
    alSourcef(source, AL_GAIN, std::max(0.0f, (v[0] + v[1]) / 2));
  } else if (name == "AIL_set_sample_3D_position" && v.size() == 3) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(source, AL_POSITION, v[0], v[1], -v[2]);
  } else if (name == "AIL_set_sample_3D_velocity_vector" && v.size() == 3) {
    alSource3f(source, AL_VELOCITY, v[0], v[1], -v[2]);
  } else if (name == "AIL_set_sample_3D_distances" && v.size() >= 2) {
    alSourcef(source, AL_MAX_DISTANCE, v[0]);
    alSourcef(source, AL_REFERENCE_DISTANCE, v[1]);
  } else if (name == "AIL_set_sample_ms_position" && !v.empty() && !voice.stream) {
    alSourcef(source, AL_SEC_OFFSET, v[0] / 1000.0f);
  } else if (name == "AIL_set_sample_playback_rate" && !v.empty() && voice.pcm && voice.pcm->rate != 0) {
    // Pitch is the wanted rate over the file's own: 22050 on a 44100 Hz file gives 0.5, half speed
    // and an octave lower.
    alSourcef(source, AL_PITCH, std::max(0.0f, v[0]) / static_cast<float>(voice.pcm->rate));
  }
}

void OpenAlSoundBackend::OnListenerCall(const SoundCall& call) {
  const std::vector<float>& v = call.values;
  if (call.name == "AIL_set_listener_3D_position" && v.size() == 3) {
    alListener3f(AL_POSITION, v[0], v[1], -v[2]);
  } else if (call.name == "AIL_set_listener_3D_velocity_vector" && v.size() == 3) {
    alListener3f(AL_VELOCITY, v[0], v[1], -v[2]);
  } else if (call.name == "AIL_set_listener_3D_orientation" && v.size() == 6) {
    const ALfloat orientation[6] = {v[0], v[1], -v[2], v[3], v[4], -v[5]};
    alListenerfv(AL_ORIENTATION, orientation);
  }
}

void OpenAlSoundBackend::SetFile(Voice& voice, const SoundCall& call) {
  if (!call.pcm || call.pcm->channels == 0 || call.pcm->channels > 2) return;
  // OpenAL refuses new data for a buffer that is attached to a source, so the source is stopped
  // and emptied before the upload.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);
  if (voice.buffer == 0) alGenBuffers(1, &voice.buffer);
  voice.pcm = call.pcm;
  const std::vector<int16_t>& samples = voice.pcm->samples;
  alBufferData(voice.buffer, FormatOf(voice.pcm->channels), samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), static_cast<ALsizei>(voice.pcm->rate));
}

// A stopped or finished voice starts over; a paused one resumes.
void OpenAlSoundBackend::Start(Voice& voice) {
  ALint state = AL_INITIAL;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  if (state != AL_PAUSED) Queue(voice);
  voice.playing = true;
  alSourcePlay(voice.source);
  m_kWake.notify_all();
}

void OpenAlSoundBackend::Queue(Voice& voice) {
  alSourceStop(voice.source);
  // Setting buffer 0 empties the whole queue, so Refill then finds nothing queued and takes all
  // the stream's buffers.
  alSourcei(voice.source, AL_BUFFER, 0);
  voice.loopsLeft = voice.loops;
  if (voice.stream) {
    if (voice.streamBuffers.empty()) {
      voice.streamBuffers.resize(kStreamBuffers);
      alGenBuffers(kStreamBuffers, voice.streamBuffers.data());
    }
    voice.stream->Rewind();
    Refill(voice);
    return;
  }
  if (voice.buffer == 0) return;
  // Three loops queue the same buffer three times. Endless play needs one entry only, as
  // AL_LOOPING repeats it.
  std::vector<ALuint> queue(voice.loops <= 1 ? 1 : static_cast<size_t>(voice.loops), voice.buffer);
  alSourceQueueBuffers(voice.source, static_cast<ALsizei>(queue.size()), queue.data());
}

// Reuses the buffers the source has finished, or all of them when its queue is empty. A false
// result can still follow queued data: a 20000-frame file played once fills 8192, 8192 and 3616
// frames, and the fourth buffer gets nothing.
bool OpenAlSoundBackend::Refill(Voice& voice) {
  ALint queued = 0;
  ALint processed = 0;
  alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
  std::vector<ALuint> free;
  if (queued == 0) {
    free = voice.streamBuffers;
  } else if (processed > 0) {
    free.resize(static_cast<size_t>(processed));
    alSourceUnqueueBuffers(voice.source, processed, free.data());
  }
  uint16_t channels = voice.stream->Channels();
  std::vector<int16_t> chunk(static_cast<size_t>(kStreamFrames) * channels);
  for (ALuint buffer : free) {
    uint32_t got = FillChunk(voice, chunk.data());
    if (got == 0) return false;
    alBufferData(buffer, FormatOf(channels), chunk.data(), static_cast<ALsizei>(got * channels * sizeof(int16_t)),
                 static_cast<ALsizei>(voice.stream->Rate()));
    alSourceQueueBuffers(voice.source, 1, &buffer);
  }
  return true;
}

// A short looping file fills a whole buffer with its repeats.
uint32_t OpenAlSoundBackend::FillChunk(Voice& voice, int16_t* chunk) {
  uint16_t channels = voice.stream->Channels();
  uint32_t filled = 0;
  bool readSinceRewind = true;
  // A 3000-frame file looping for ever fills the chunk with 3000, 3000 and 2192 frames. With two
  // loops, the first end lowers loopsLeft to 1 and rewinds; the second lowers it to 0 and stops.
  while (filled < kStreamFrames) {
    uint32_t got = voice.stream->Read(chunk + filled * channels, kStreamFrames - filled);
    filled += got;
    if (got != 0) {
      readSinceRewind = true;
      continue;
    }
    // A file with no frames would loop for ever.
    if (!readSinceRewind || (voice.loops != 0 && --voice.loopsLeft <= 0)) break;
    voice.stream->Rewind();
    readSinceRewind = false;
  }
  return filled;
}

// Runs on the feeder thread and holds the lock except while it waits, which is when OnCall gets
// its turn.
void OpenAlSoundBackend::FeedStreams() {
  std::unique_lock<std::mutex> lock(m_kMutex);
  while (!m_bStopping) {
    std::vector<std::shared_ptr<Voice>> streams;
    for (auto& entry : m_kVoices) {
      if (entry.second->stream && entry.second->playing &&
          std::find(streams.begin(), streams.end(), entry.second) == streams.end()) {
        streams.push_back(entry.second);
      }
    }
    for (const std::shared_ptr<Voice>& voice : streams) {
      bool more = Refill(*voice);
      ALint state = AL_STOPPED;
      alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
      // An underrun stops the source; it plays on once it has data again.
      if (more && state == AL_STOPPED) alSourcePlay(voice->source);
    }
    // Start and the destructor end the wait early; a wake without cause only costs another round.
    m_kWake.wait_for(lock, std::chrono::milliseconds(20));
  }
}
