#pragma once
// Plays the sound device's voices through OpenAL Soft: samples from shared
// buffers, streams refilled by a feeder thread. Positions arrive in the
// device's space and are turned into OpenAL's by negating z; a voice's
// minimum distance is OpenAL's reference distance, its maximum the maximum
// distance, under the inverse clamped model.
#include <AL/al.h>
#include <AL/alc.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sound/SoundBackend.h"

class OpenAlSoundBackend : public SoundBackend {
 public:
  // The default output device; null when there is none.
  static std::unique_ptr<OpenAlSoundBackend> OpenDefault();
  // A device that renders only when asked (RenderFloat), never to a speaker.
  static std::unique_ptr<OpenAlSoundBackend> OpenLoopback(int rate, int channels);
  ~OpenAlSoundBackend() override;
  OpenAlSoundBackend(const OpenAlSoundBackend&) = delete;
  OpenAlSoundBackend& operator=(const OpenAlSoundBackend&) = delete;

  void OnCall(const SoundCall& call) override;
  // "OpenAL Soft" and the device's name.
  std::string Describe() const override;
  // Loopback devices only: mixes `frames` frames of float samples into `out`.
  void RenderFloat(float* out, int frames);

 private:
  struct Voice;
  OpenAlSoundBackend(ALCdevice* device, ALCcontext* context, bool loopback);
  Voice& VoiceFor(uintptr_t handle);
  void Release(uintptr_t handle);
  void SetFile(Voice& voice, const SoundCall& call);
  void Start(Voice& voice);
  void Queue(Voice& voice);
  void OnSampleCall(Voice& voice, const SoundCall& call);
  void OnListenerCall(const SoundCall& call);
  // Tops up one stream with decoded buffers; false once it has no more.
  bool Refill(Voice& voice);
  // Decoded frames into `chunk` (room for a stream buffer); 0 at the end.
  uint32_t FillChunk(Voice& voice, int16_t* chunk);
  void FeedStreams();

  ALCdevice* m_pkDevice;
  ALCcontext* m_pkContext;
  bool m_bLoopback;
  // Voices by handle; a stream's sample handle names the stream's voice.
  std::map<uintptr_t, std::shared_ptr<Voice>> m_kVoices;
  std::mutex m_kMutex;
  std::condition_variable m_kWake;
  bool m_bStopping = false;
  std::thread m_kFeeder;
};
