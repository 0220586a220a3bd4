#pragma once
// The sound device behind the AIL_* calls: the driver, sample and stream
// voices, the listener, the memory the device hands out and the clock that
// decides when a voice is done (the program's monotonic clock, or one that
// tests set). Every call is checked here and then handed to the output
// chosen at start-up, and to a test's backend when one is set.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sound/Mss.h"
#include "platform/sound/SoundPcm.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/WavInfo.h"

struct SoundSample {
  WavInfo info;
  bool hasData = false;
  uint32_t status = SMP_DONE;
  int loopCount = 1;
  // Clock time at which position 0 would have played.
  uint32_t startMs = 0;
  // Where the next start begins: the position set, or where a stop left it.
  uint32_t pausedAtMs = 0;
  float volume[2] = {1.0f, 1.0f};
  int playbackRate = 0;
  float position[3] = {0, 0, 0};
  float velocity[3] = {0, 0, 0};
  float orientation[6] = {0, 0, 1, 0, 1, 0};
  float cone[3] = {360, 360, 1};
  float distances[2] = {0, 0};
  float reverb[2] = {0, 0};
  float occlusion = 0;
  float obstruction = 0;
  // Stage properties by name; each value is kept as its four bytes.
  std::map<std::string, uint32_t> properties;
};

struct SoundStream {
  SoundSample* sample = nullptr;
};

struct SoundDriver {
  // Output filter properties by name, four bytes each.
  std::map<std::string, uint32_t> properties;
};

class SoundDevice {
 public:
  static SoundDevice& Get();
  // Whether the device is gone with the program's static objects: what
  // outlives it (a movie's voice held until exit) must not reach it.
  static bool IsTornDown() { return s_bTornDown; }
  SoundDevice() = default;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  // A backend that sees every call beside the output; null for none.
  void SetBackend(SoundBackend* backend) { m_pkBackend = backend; }
  // Opens the output at start-up; null, or an opener answering null, leaves
  // the device silent. The program's opener takes the default OpenAL device.
  using OutputOpener = std::unique_ptr<SoundBackend> (*)();
  void SetOutputOpener(OutputOpener opener) { m_pfnOpenOutput = opener; }
  SoundBackend* GetOutput() const { return m_spOutput.get(); }
  // What the output chosen at start-up plays through; empty before it.
  std::string GetOutputName() const { return m_spOutput ? m_spOutput->Describe() : std::string(); }
  // Setting the time stops the clock following the program's.
  void SetTimeMs(uint32_t now) {
    m_bManualClock = true;
    m_uiNowMs = now;
  }
  void AdvanceMs(uint32_t ms) { SetTimeMs(GetTimeMs() + ms); }
  uint32_t GetTimeMs() const;
  // Makes the next start-up fail.
  void FailNextStartup(bool fail) { m_bFailStartup = fail; }
  // Drops every voice and allocation, stops the clock at 0 and opens no
  // output; for the start of a test.
  void Reset();

  bool Startup();
  void Shutdown();
  SoundDriver* GetDriver() const { return m_pkDriver.get(); }
  bool IsDriver(const void* driver) const { return driver != nullptr && driver == m_pkDriver.get(); }

  // Null, with the last error set, for an allocation made to fail.
  void* Allocate(uint32_t size);
  // After that many further allocations succeed, the next one fails.
  void FailAllocationAfter(uint32_t successes) { m_iAllocationsBeforeFailure = static_cast<int64_t>(successes); }
  // A block the device did not hand out is not freed; it is counted.
  void Free(void* block);
  uint32_t GetForeignFreeCount() const { return m_uiForeignFrees; }
  // Bytes from the address to the end of the device block holding it; 0
  // for memory the device did not hand out.
  uint32_t BytesInBlock(const void* address) const;
  uint32_t GetLiveAllocationCount() const { return static_cast<uint32_t>(m_kAllocations.size()); }

  SoundSample* AllocateSample();
  void ReleaseSample(SoundSample* sample);
  bool IsSample(const void* sample) const { return m_kSamples.count(sample) != 0; }
  // Null (and a logged error) for anything that is not a live voice.
  SoundSample* CheckSample(const void* sample, const char* call);
  // Null, with the last error set, for a file that does not decode.
  SoundStream* OpenStream(std::vector<uint8_t> file);
  // The decoded sound of an image, decoded once per device block; null when
  // it does not decode.
  std::shared_ptr<const SoundPcm> Decoded(const void* image, uint32_t size);
  void CloseStream(SoundStream* stream);
  SoundStream* CheckStream(const void* stream, const char* call);
  uint32_t GetActiveSampleCount();

  void Start(SoundSample& sample);
  void Stop(SoundSample& sample);
  // The status on the clock: a voice that has played all its loops is done.
  uint32_t Status(SoundSample& sample);
  uint32_t PositionMs(SoundSample& sample);
  void SetPositionMs(SoundSample& sample, uint32_t ms);

  float* ListenerPosition() { return m_afListener; }
  float* ListenerVelocity() { return m_afListener + 3; }
  float* ListenerOrientation() { return m_afListener + 6; }
  float distanceFactor = 1.0f;
  int roomType = 0;
  std::string redistFolder;

  void Record(const char* name, const void* handle, std::vector<float> values = {});
  void Record(SoundCall call);
  void SetLastError(const std::string& text) { m_kLastError = text; }
  const std::string& GetLastError() const { return m_kLastError; }

 private:
  static bool s_bTornDown;
  SoundBackend* m_pkBackend = nullptr;
  static std::unique_ptr<SoundBackend> OpenDefaultOutput();
  OutputOpener m_pfnOpenOutput = &SoundDevice::OpenDefaultOutput;
  std::unique_ptr<SoundBackend> m_spOutput;
  bool m_bManualClock = false;
  uint32_t m_uiNowMs = 0;
  bool m_bFailStartup = false;
  int64_t m_iAllocationsBeforeFailure = -1;
  std::unique_ptr<SoundDriver> m_pkDriver;
  struct Block {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size;
  };
  std::map<const void*, Block> m_kAllocations;
  std::map<const void*, std::shared_ptr<const SoundPcm>> m_kDecoded;
  uint32_t m_uiForeignFrees = 0;
  std::map<const void*, std::unique_ptr<SoundSample>> m_kSamples;
  std::map<const void*, std::unique_ptr<SoundStream>> m_kStreams;
  float m_afListener[12] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};
  std::string m_kLastError;
};
