// The sound manager on OpenAL Soft's loopback device: a play of a table ID
// whose file is cached against the first play, which reads and decodes it;
// and a frame of the map's emitters and the audio system's update with 64
// looping emitters heard against one with none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundTableFile.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "platform/sound/OpenAlSoundBackend.h"
#include "platform/sound/PcmWave.h"
#include "platform/sound/SoundDevice.h"

namespace {

constexpr const char* kHitID = "HIT_01";
constexpr int kEmitters = 64;

std::unique_ptr<SoundBackend> OpenBenchLoopback() { return OpenAlSoundBackend::OpenLoopback(44100, 2); }

// A second of a 440 Hz square wave, 16-bit mono at 22050 a second.
void WriteTone(const std::filesystem::path& kPath) {
  SoundPcm kPcm;
  kPcm.channels = 1;
  kPcm.rate = 22050;
  for (uint32_t i = 0; i < kPcm.rate; ++i) kPcm.samples.push_back((i * 440 * 2 / kPcm.rate) % 2 ? 8192 : -8192);
  void* pImage = nullptr;
  uint32_t uiSize = 0;
  if (PcmWave(&kPcm, &pImage, &uiSize) != 1) return;
  std::ofstream(kPath, std::ios::binary).write(static_cast<const char*>(pImage), uiSize);
  SoundDevice::Get().Free(pImage);
}

// The output on the loopback device, the engine's audio system started and
// a table of one ID naming the tone.
class SoundBench {
 public:
  SoundBench()
      : m_kFolder(std::filesystem::temp_directory_path() / ("vaelorn-sound-bench-" + std::to_string(::getpid()))) {
    bench::StartEngine();
    std::filesystem::create_directories(m_kFolder);
    WriteTone(m_kFolder / "hit.wav");
    SoundDevice::Get().Reset();
    SoundDevice::Get().SetOutputOpener(&OpenBenchLoopback);
    if (NiAudioSystem::GetAudioSystem() == nullptr) m_spAudio = new NiMilesAudioSystem;
    m_bStarted = Sound().Initialize();
    SoundTableFile::Read(m_kFolder.string(), {{kHitID, 1.0f, 100.0f, 1000.0f, (m_kFolder / "hit.wav").string()}});
    Sound().SetBgmVolume(1.0f);
    Sound().SetEffectVolume(1.0f);
    Sound().SetListeningPoint([](NiPoint3& kPoint) {
      kPoint = NiPoint3::ZERO;
      return true;
    });
  }
  ~SoundBench() {
    Sound().SetListeningPoint(nullptr);
    Sound().Release();
    m_spAudio = nullptr;
    SoundDevice::Get().Reset();
    std::error_code kError;
    std::filesystem::remove_all(m_kFolder, kError);
  }
  SoundBench(const SoundBench&) = delete;
  SoundBench& operator=(const SoundBench&) = delete;

  static QdSoundMan& Sound() { return QdSoundMan::Instance(); }
  bool Started() const { return m_bStarted; }
  std::string Tone() const { return (m_kFolder / "hit.wav").string(); }

 private:
  std::filesystem::path m_kFolder;
  NiPointer<NiAudioSystem> m_spAudio;
  bool m_bStarted = false;
};

// One play of the ID, timed; the file forgotten first when `bFirst`.
void PlayByID(benchmark::State& state, bool bFirst) {
  SoundBench kBench;
  if (!kBench.Started()) {
    state.SkipWithError("no sound output");
    return;
  }
  bench::SectionTimer kTimer;
  const NiPoint3 kNear(50.0f, 0.0f, 0.0f);
  for (auto _ : state) {
    state.PauseTiming();
    SoundBench::Sound().StopAudioSourceByID(kHitID);
    if (bFirst) SoundBench::Sound().UnloadAudioSourceByID(kHitID);
    state.ResumeTiming();
    kTimer.Start();
    NiAudioSource* pkSource =
        SoundBench::Sound().PlayAudioSourceByID(QdSoundMan::KIND_3D, kHitID, 0.0f, 0.0f, 0.0f, nullptr, &kNear, 1);
    kTimer.Stop();
    if (pkSource == nullptr) state.SkipWithError("the sound did not play");
  }
  if (bFirst) {
    bench::RecordBaseline("first play", state, kTimer);
  } else {
    bench::ReportRatio("first play", state, kTimer);
  }
}

// A frame: the emitters by the listener's distance, then every source.
void EmitterFrame(benchmark::State& state, int iEmitters) {
  SoundBench kBench;
  if (!kBench.Started()) {
    state.SkipWithError("no sound output");
    return;
  }
  for (int i = 0; i < iEmitters; ++i) {
    const float fAngle = 6.2831853f * static_cast<float>(i) / static_cast<float>(iEmitters);
    const NiPoint3 kAt(300.0f * std::cos(fAngle), 300.0f * std::sin(fAngle), 0.0f);
    if (!SoundBench::Sound().AddEnvSound(kBench.Tone().c_str(), 1.0f, 100.0f, 1000.0f, kAt, false, 0.0f, true)) {
      state.SkipWithError("an emitter did not load");
      return;
    }
  }
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  float fTime = 0.0f;
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    fTime += 0.016f;
    SoundBench::Sound().UpdateEnvSound(0.016f);
    pkSystem->Update(fTime, true);
  }
  if (iEmitters == 0) {
    bench::RecordBaseline("no emitters", state, kTimer);
  } else {
    bench::ReportRatio("no emitters", state, kTimer);
  }
}

void BM_FirstPlayByID(benchmark::State& state) { PlayByID(state, true); }
void BM_CachedPlayByID(benchmark::State& state) { PlayByID(state, false); }
void BM_FrameWithoutEmitters(benchmark::State& state) { EmitterFrame(state, 0); }
void BM_FrameWith64Emitters(benchmark::State& state) { EmitterFrame(state, kEmitters); }

}  // namespace

BENCHMARK(BM_FirstPlayByID);
BENCHMARK(BM_CachedPlayByID);
BENCHMARK(BM_FrameWithoutEmitters);
BENCHMARK(BM_FrameWith64Emitters);
