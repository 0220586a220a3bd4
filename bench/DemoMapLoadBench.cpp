// The demo's first map as the world loads it (its entity scene's models,
// levels of detail, groups, lights, cameras, physics and the description's
// settings and steps), against reading its entity scene and its models'
// scene files alone. The run folder is the one beside the bench folder
// (build/release/run), which the release build makes.
#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdActorManager.h"
#include "client/app/QdNiEntityStreamingAscii.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/tests/XmlObjectWorldServices.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiNIFStream.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMapFolder = "../Data/3_World/Demo01/";
constexpr const char* kMapEntities = "../Data/3_World/Demo01/demo_01.gsa";

// The program's folder of the run folder is the working folder, as for the
// client, so that the description's relative paths resolve.
bool EnterProgramFolder() {
  static const bool s_bEntered = [] {
    bench::StartEngine();
    // The client's reader of entity scenes and the physics the map needs.
    QdNiEntityStreamingAscii::RegisterEntityStreaming(NiStreamingFactory::Get());
    NiPhysXManager::GetPhysXManager()->InitializeSDK();
    worldobject::Seams().loadActorManager = [](const std::string& kPath) {
      return NiPointer<NiActorManager>(QdActorManager::Create(kPath.c_str(), false, true, nullptr));
    };
    // The map's triggers and puppets, made as the client makes them.
    static XmlObjectWorldServices s_kServices("../XML/");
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

// The map's scene files: each model's, its middle and far models', the
// banner's.
const std::vector<std::string>& MapSceneFiles() {
  static const std::vector<std::string> s_kFiles = [] {
    std::vector<std::string> kFiles;
    std::error_code kFailure;
    for (const auto& kEntry : fs::directory_iterator(kMapFolder, kFailure)) {
      if (kEntry.path().extension() == ".nif") kFiles.push_back(kEntry.path().string());
    }
    return kFiles;
  }();
  return s_kFiles;
}

void BM_ReadDemoMapFiles(benchmark::State& state) {
  if (!EnterProgramFolder() || MapSceneFiles().empty()) {
    state.SkipWithError("no run folder beside the bench folder");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    NiEntityStreamingAscii kEntities;
    if (!kEntities.Load(kMapEntities)) {
      state.SkipWithError("the map's entity scene could not be read");
      break;
    }
    benchmark::DoNotOptimize(kEntities.GetSceneAt(0));
    for (const std::string& kFile : MapSceneFiles()) {
      NiNIFStream kStream;
      if (!kStream.Load(kFile.c_str())) {
        state.SkipWithError("a scene file of the map could not be read");
        return;
      }
      benchmark::DoNotOptimize(kStream.GetObjectAt(0));
    }
  }
  bench::RecordBaseline("files", state, timer);
}
BENCHMARK(BM_ReadDemoMapFiles)->Unit(benchmark::kMillisecond);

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
  bench::ReportRatio("files", state, timer);
}
BENCHMARK(BM_LoadDemoMap)->Unit(benchmark::kMillisecond);

}  // namespace
