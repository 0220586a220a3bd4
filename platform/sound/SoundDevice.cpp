/*
 * Keeps the sound system's handles, memory blocks and clock, and passes its calls on to the output
 * that plays them. Whether a sample still plays, and where it stands, is worked out here from the
 * clock and not asked of the output, so the answers do not depend on a real device. Startup has to
 * come before samples and streams, which need the driver; Shutdown ends all their handles. Decoded
 * sounds are cached by the address of their block.
 */
#include "platform/sound/SoundDevice.h"

#include <chrono>
#include <cstdio>
#include <iterator>

#include "platform/sound/NullSoundBackend.h"
#include "platform/sound/OpenAlSoundBackend.h"
#include "platform/sound/SoundDecoder.h"

// A plain bool, so it can still be read at exit after the device itself is destroyed.
bool SoundDevice::s_bTornDown = false;

SoundDevice::~SoundDevice() { s_bTornDown = true; }

SoundDevice& SoundDevice::Get() {
  static SoundDevice device;
  return device;
}

std::unique_ptr<SoundBackend> SoundDevice::OpenDefaultOutput() { return OpenAlSoundBackend::OpenDefault(); }

// Unless set by hand, the clock counts from its first reading. It wraps after about 49 days, but
// unsigned differences between two times stay right across the wrap.
uint32_t SoundDevice::GetTimeMs() const {
  if (m_bManualClock) return m_uiNowMs;
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SoundDevice::Reset() {
  Shutdown();
  m_kAllocations.clear();
  m_kDecoded.clear();
  m_pfnOpenOutput = nullptr;
  m_uiForeignFrees = 0;
  SetTimeMs(0);
  m_bFailStartup = false;
  m_iAllocationsBeforeFailure = -1;
  m_kLastError.clear();
}

bool SoundDevice::Startup() {
  // The refusal works once; the next start-up goes through.
  if (m_bFailStartup) {
    m_bFailStartup = false;
    m_kLastError = "Start-up refused";
    return false;
  }
  if (!m_pkDriver) m_pkDriver = std::make_unique<SoundDriver>();
  // An output that is already open is kept. After this step there is always one, if only the
  // silent one.
  if (!m_spOutput) {
    m_spOutput = m_pfnOpenOutput != nullptr ? m_pfnOpenOutput() : nullptr;
    if (!m_spOutput) m_spOutput = std::make_unique<NullSoundBackend>();
  }
  Record("AIL_quick_startup", m_pkDriver.get());
  return true;
}

// Allocated blocks and decoded sounds stay; only Reset drops those as well.
void SoundDevice::Shutdown() {
  m_kStreams.clear();
  m_kSamples.clear();
  m_pkDriver.reset();
  m_spOutput.reset();
}

void* SoundDevice::Allocate(uint32_t size) {
  // Counts down to one failure: 2 lets two allocations pass, fails the third and ends at -1, which
  // turns the check off.
  if (m_iAllocationsBeforeFailure >= 0 && m_iAllocationsBeforeFailure-- == 0) {
    m_kLastError = "Out of memory";
    return nullptr;
  }
  // An empty request still gets a byte, and so an address of its own.
  auto block = std::make_unique<uint8_t[]>(size == 0 ? 1 : size);
  void* address = block.get();
  m_kAllocations[address] = Block{std::move(block), size};
  return address;
}

uint32_t SoundDevice::BytesInBlock(const void* address) const {
  // The block that may hold the address is the last one starting at or before it. In a 100-byte
  // block, an address 16 bytes in has 84 left, and one 100 bytes in has 0.
  auto after = m_kAllocations.upper_bound(address);
  if (after == m_kAllocations.begin()) return 0;
  const auto& [start, block] = *std::prev(after);
  uintptr_t offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(start);
  return offset < block.size ? static_cast<uint32_t>(block.size - offset) : 0;
}

void SoundDevice::Free(void* block) {
  if (block == nullptr) return;
  // A later block may get the same address and would otherwise be given this one's sound.
  m_kDecoded.erase(block);
  if (m_kAllocations.erase(block) == 0) {
    ++m_uiForeignFrees;
    m_kLastError = "Freed memory the sound system did not allocate";
    std::fprintf(stderr, "sound stand-in: %s\n", m_kLastError.c_str());
  }
}

SoundSample* SoundDevice::AllocateSample() {
  if (!m_pkDriver) return nullptr;
  auto sample = std::make_unique<SoundSample>();
  SoundSample* handle = sample.get();
  m_kSamples[handle] = std::move(sample);
  return handle;
}

void SoundDevice::ReleaseSample(SoundSample* sample) { m_kSamples.erase(sample); }

SoundSample* SoundDevice::CheckSample(const void* sample, const char* call) {
  // The handle is only looked up, never followed, so a released one is reported and not read.
  auto found = m_kSamples.find(sample);
  if (found != m_kSamples.end()) return found->second.get();
  m_kLastError = std::string(call) + ": not a sample handle";
  std::fprintf(stderr, "sound stand-in: %s\n", m_kLastError.c_str());
  return nullptr;
}

std::shared_ptr<const SoundPcm> SoundDevice::Decoded(const void* image, uint32_t size) {
  // Only the start of a device block is cached, because Free tells when such memory goes; other
  // addresses are decoded each time.
  bool inBlock = m_kAllocations.count(image) != 0;
  if (inBlock) {
    auto found = m_kDecoded.find(image);
    if (found != m_kDecoded.end()) return found->second;
  }
  std::shared_ptr<const SoundPcm> pcm = SoundDecoder::DecodeAll(image, size);
  if (pcm && inBlock) m_kDecoded[image] = pcm;
  return pcm;
}

SoundStream* SoundDevice::OpenStream(std::vector<uint8_t> file) {
  std::shared_ptr<SoundDecoder> decoder =
      SoundDecoder::Open(std::make_shared<const std::vector<uint8_t>>(std::move(file)));
  SoundSample* sample = decoder ? AllocateSample() : nullptr;
  if (sample == nullptr) {
    m_kLastError = "Not a sound file";
    return nullptr;
  }
  sample->info.format = WavInfo::FORMAT_PCM;
  sample->info.channels = decoder->Channels();
  sample->info.rate = decoder->Rate();
  sample->info.bits = 16;
  sample->info.samples = decoder->Frames();
  sample->hasData = true;
  auto stream = std::make_unique<SoundStream>();
  stream->sample = sample;
  SoundStream* handle = stream.get();
  m_kStreams[handle] = std::move(stream);
  SoundCall call{"AIL_open_stream", reinterpret_cast<uintptr_t>(handle), {}};
  call.stream = std::move(decoder);
  call.streamSample = reinterpret_cast<uintptr_t>(sample);
  Record(std::move(call));
  return handle;
}

void SoundDevice::CloseStream(SoundStream* stream) {
  // The sample goes first, since its handle is read from the stream.
  ReleaseSample(stream->sample);
  m_kStreams.erase(stream);
}

SoundStream* SoundDevice::CheckStream(const void* stream, const char* call) {
  auto found = m_kStreams.find(stream);
  if (found != m_kStreams.end()) return found->second.get();
  m_kLastError = std::string(call) + ": not a stream handle";
  std::fprintf(stderr, "sound stand-in: %s\n", m_kLastError.c_str());
  return nullptr;
}

uint32_t SoundDevice::GetActiveSampleCount() {
  uint32_t count = 0;
  for (auto& entry : m_kSamples) count += Status(*entry.second) == SMP_PLAYING ? 1 : 0;
  return count;
}

void SoundDevice::Start(SoundSample& sample) {
  if (!sample.hasData) return;
  // The start is set back by the time already played: resuming at 5000 from 1200 gives 3800, so
  // the position goes on from 1200.
  sample.startMs = GetTimeMs() - sample.pausedAtMs;
  sample.pausedAtMs = 0;
  sample.status = SMP_PLAYING;
}

void SoundDevice::Stop(SoundSample& sample) {
  // Asking Status first lets a sample that has run out end as done, not as stopped.
  if (Status(sample) != SMP_PLAYING) return;
  sample.pausedAtMs = GetTimeMs() - sample.startMs;
  sample.status = SMP_STOPPED;
}

// Loop count 0 plays for ever.
uint32_t SoundDevice::Status(SoundSample& sample) {
  if (sample.status != SMP_PLAYING || sample.loopCount == 0) return sample.status;
  // Three loops of 1000 ms are done at 3000. The product is 64-bit so that long sounds with many
  // loops do not overflow. The change to done happens only here, when someone asks.
  uint64_t total = static_cast<uint64_t>(sample.info.LengthMs()) * static_cast<uint32_t>(sample.loopCount);
  if (GetTimeMs() - sample.startMs >= total) sample.status = SMP_DONE;
  return sample.status;
}

uint32_t SoundDevice::PositionMs(SoundSample& sample) {
  uint32_t length = sample.info.LengthMs();
  // Also keeps the remainders below from dividing by zero.
  if (length == 0) return 0;
  switch (Status(sample)) {
    case SMP_PLAYING: return (GetTimeMs() - sample.startMs) % length;
    default: return sample.pausedAtMs % length;
  }
}

void SoundDevice::SetPositionMs(SoundSample& sample, uint32_t ms) {
  if (Status(sample) == SMP_PLAYING) {
    // Moves the start so that the elapsed time equals ms; loops already played no longer count.
    sample.startMs = GetTimeMs() - ms;
  } else {
    sample.pausedAtMs = ms;
  }
}

void SoundDevice::Record(const char* name, const void* handle, std::vector<float> values) {
  Record(SoundCall{name, reinterpret_cast<uintptr_t>(handle), std::move(values)});
}

// The opened output hears a call first, then the extra backend if one is set. Without an output,
// as after Shutdown, the extra one still gets it.
void SoundDevice::Record(SoundCall call) {
  if (m_spOutput) m_spOutput->OnCall(call);
  if (m_pkBackend != nullptr) m_pkBackend->OnCall(call);
}
