#include "platform/sound/SoundDevice.h"

#include <cstdio>
#include <iterator>

SoundDevice& SoundDevice::Get() {
  static SoundDevice device;
  return device;
}

void SoundDevice::Reset() {
  m_kStreams.clear();
  m_kSamples.clear();
  m_kAllocations.clear();
  m_pkDriver.reset();
  m_uiForeignFrees = 0;
  m_uiNowMs = 0;
  m_bFailStartup = false;
  m_iAllocationsBeforeFailure = -1;
  m_kLastError.clear();
}

bool SoundDevice::Startup() {
  if (m_bFailStartup) {
    m_bFailStartup = false;
    m_kLastError = "Start-up refused";
    return false;
  }
  if (!m_pkDriver) m_pkDriver = std::make_unique<SoundDriver>();
  Record("AIL_quick_startup", m_pkDriver.get());
  return true;
}

void SoundDevice::Shutdown() {
  m_kStreams.clear();
  m_kSamples.clear();
  m_pkDriver.reset();
}

void* SoundDevice::Allocate(uint32_t size) {
  if (m_iAllocationsBeforeFailure >= 0 && m_iAllocationsBeforeFailure-- == 0) {
    m_kLastError = "Out of memory";
    return nullptr;
  }
  auto block = std::make_unique<uint8_t[]>(size == 0 ? 1 : size);
  void* address = block.get();
  m_kAllocations[address] = Block{std::move(block), size};
  return address;
}

uint32_t SoundDevice::BytesInBlock(const void* address) const {
  auto after = m_kAllocations.upper_bound(address);
  if (after == m_kAllocations.begin()) return 0;
  const auto& [start, block] = *std::prev(after);
  uintptr_t offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(start);
  return offset < block.size ? static_cast<uint32_t>(block.size - offset) : 0;
}

void SoundDevice::Free(void* block) {
  if (block == nullptr) return;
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
  auto found = m_kSamples.find(sample);
  if (found != m_kSamples.end()) return found->second.get();
  m_kLastError = std::string(call) + ": not a sample handle";
  std::fprintf(stderr, "sound stand-in: %s\n", m_kLastError.c_str());
  return nullptr;
}

SoundStream* SoundDevice::OpenStream(std::vector<uint8_t> file) {
  auto stream = std::make_unique<SoundStream>();
  stream->file = std::move(file);
  SoundSample* sample = AllocateSample();
  if (sample == nullptr) return nullptr;
  sample->hasData = WavInfo::Parse(stream->file.data(), static_cast<uint32_t>(stream->file.size()), sample->info);
  if (!sample->hasData) {
    ReleaseSample(sample);
    m_kLastError = "Not a sound file";
    return nullptr;
  }
  stream->sample = sample;
  SoundStream* handle = stream.get();
  m_kStreams[handle] = std::move(stream);
  return handle;
}

void SoundDevice::CloseStream(SoundStream* stream) {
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
  sample.startMs = m_uiNowMs - sample.pausedAtMs;
  sample.pausedAtMs = 0;
  sample.status = SMP_PLAYING;
}

void SoundDevice::Stop(SoundSample& sample) {
  if (Status(sample) != SMP_PLAYING) return;
  sample.pausedAtMs = m_uiNowMs - sample.startMs;
  sample.status = SMP_STOPPED;
}

// Loop count 0 plays for ever.
uint32_t SoundDevice::Status(SoundSample& sample) {
  if (sample.status != SMP_PLAYING || sample.loopCount == 0) return sample.status;
  uint64_t total = static_cast<uint64_t>(sample.info.LengthMs()) * static_cast<uint32_t>(sample.loopCount);
  if (m_uiNowMs - sample.startMs >= total) sample.status = SMP_DONE;
  return sample.status;
}

uint32_t SoundDevice::PositionMs(SoundSample& sample) {
  uint32_t length = sample.info.LengthMs();
  if (length == 0) return 0;
  switch (Status(sample)) {
    case SMP_PLAYING: return (m_uiNowMs - sample.startMs) % length;
    default: return sample.pausedAtMs % length;
  }
}

void SoundDevice::SetPositionMs(SoundSample& sample, uint32_t ms) {
  if (Status(sample) == SMP_PLAYING) {
    sample.startMs = m_uiNowMs - ms;
  } else {
    sample.pausedAtMs = ms;
  }
}

void SoundDevice::Record(const char* name, const void* handle, std::vector<float> values) {
  if (m_pkBackend == nullptr) return;
  m_pkBackend->OnCall({name, reinterpret_cast<uintptr_t>(handle), std::move(values)});
}
