// The demo's first map as the world loads it (scene, groups, lights,
// cameras, physics and the description's settings), against reading its
// scene file alone. The run folder is the one beside the bench folder
// (build/release/run), which the release build makes.
#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/world/QdWorld.h"
#include "engine/scene/NiNIFStream.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMapScene = "../Data/3_World/Demo01/demo_01.nif";

// The program's folder of the run folder is the working folder, as for the
// client, so that the description's relative paths resolve.
bool EnterProgramFolder() {
  static const bool s_bEntered = [] {
    bench::StartEngine();
    std::error_code kFailure;
    const fs::path kRun = fs::read_symlink("/proc/self/exe", kFailure).parent_path().parent_path() / "run";
    return chdir((kRun / "bin").c_str()) == 0;
  }();
  return s_bEntered;
}

const TiXmlDocument* MapDescription() {
  static const std::unique_ptr<TiXmlDocument> s_spDocument = [] {
    auto spDocument = std::make_unique<TiXmlDocument>();
    if (!EnterProgramFolder() || !spDocument->LoadFile("../XML/World/w_demo_01.xml")) spDocument.reset();
    return spDocument;
  }();
  return s_spDocument.get();
}

void BM_ReadDemoMapScene(benchmark::State& state) {
  if (!EnterProgramFolder()) {
    state.SkipWithError("no run folder beside the bench folder");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    NiNIFStream kStream;
    if (!kStream.Load(kMapScene)) {
      state.SkipWithError("the map's scene file could not be read");
      break;
    }
    benchmark::DoNotOptimize(kStream.GetObjectAt(0));
  }
  bench::RecordBaseline("scene", state, timer);
}
BENCHMARK(BM_ReadDemoMapScene)->Unit(benchmark::kMillisecond);

void BM_LoadDemoMap(benchmark::State& state) {
  const TiXmlDocument* pkDescription = MapDescription();
  if (pkDescription == nullptr) {
    state.SkipWithError("the map's description could not be read");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    auto spWorld = std::make_unique<QdWorld>();
    if (!spWorld->ParseXml(pkDescription->RootElement())) {
      state.SkipWithError("the map did not load");
      break;
    }
    benchmark::DoNotOptimize(spWorld->GetSceneRoot());
  }
  bench::ReportRatio("scene", state, timer);
}
BENCHMARK(BM_LoadDemoMap)->Unit(benchmark::kMillisecond);

}  // namespace
