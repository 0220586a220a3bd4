// Handing out actor managers: from a filled stock of the pool, and cloned on
// the spot from the pool's template, against creating one from the same
// KFM and model files. And actions: a copy of a cached template against a
// first parse of the definition. Ratios within one run are the figures.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "bench/BenchEngine.h"
#include "client/actor/QdAMPool2.h"
#include "client/actor/QdActorManager.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/ClientServices.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int kBones = 20;

// "model.nif" (a chain of bones under "Root") and "actor.kfm" naming ten
// sequences, written once in a temporary folder.
const std::string& ActorFixture() {
  static const std::string kfm = [] {
    bench::StartEngine();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vaelorn_actor_pool_bench";
    std::filesystem::create_directories(folder);
    NiPointer<NiNode> root = new NiNode;
    root->SetName("Root");
    NiNode* parent = root;
    for (int b = 0; b < kBones; ++b) {
      auto* bone = new NiNode;
      bone->SetName(NiFixedString(("Bone" + std::to_string(b)).c_str()));
      parent->AttachChild(bone);
      parent = bone;
    }
    NiNIFStream stream;
    stream.InsertObject(root);
    stream.Save((folder / "model.nif").string().c_str());
    NiPointer<NiKFMTool> tool = new NiKFMTool;
    tool->SetModelPath(NiFixedString("model.nif"));
    tool->SetModelRoot(NiFixedString("Root"));
    for (uint32_t id = 0; id < 10; ++id) tool->AddSequence(id, NiFixedString("absent.kf"), 0);
    const std::string path = (folder / "actor.kfm").string();
    tool->SaveFile(path.c_str());
    return path;
  }();
  return kfm;
}

void BM_CreateFromFiles(benchmark::State& state) {
  const std::string& kfm = ActorFixture();
  for (auto _ : state) {
    NiPointer<QdActorManager> manager = QdActorManager::Create(kfm.c_str(), false, true);
    benchmark::DoNotOptimize(static_cast<QdActorManager*>(manager));
  }
}
BENCHMARK(BM_CreateFromFiles);

// Object id 8 keeps ten managers; each one taken is given back untimed.
void BM_PoolFromFilledStock(benchmark::State& state) {
  const std::string& kfm = ActorFixture();
  QdAMPool2 pool;
  pool.LoadActorManager(kfm, 8, true);
  QdAMPool2::AMInfo* entry = pool.FindEntry(kfm);
  while (entry->kManagers.size() < entry->uiTargetSize) pool.RunCloneJob(entry);
  for (auto _ : state) {
    NiPointer<NiActorManager> manager = pool.LoadActorManager(kfm, 8, false);
    state.PauseTiming();
    pool.ReturnActorManager(manager);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PoolFromFilledStock);

// Object id 2 keeps its template only: every request clones it.
void BM_PoolCloneOnTheSpot(benchmark::State& state) {
  const std::string& kfm = ActorFixture();
  QdAMPool2 pool;
  pool.LoadActorManager(kfm, 2, true);
  for (auto _ : state) {
    NiPointer<NiActorManager> manager = pool.LoadActorManager(kfm, 2, false);
    benchmark::DoNotOptimize(static_cast<NiActorManager*>(manager));
  }
}
BENCHMARK(BM_PoolCloneOnTheSpot);

// An action definition of a typical size, served as the loader's document.
const TiXmlDocument& ActionDocument() {
  static const std::unique_ptr<TiXmlDocument> document = [] {
    auto parsed = std::make_unique<TiXmlDocument>();
    std::string text = R"(<ACTION ID="a_bench" TYPE="EFFECT" NEXT="a_idle" LOOP="TRUE" USE-EVENT="TRUE")"
                       R"( CHECK_CAN_ENTER="TRUE" CAN_CHANGE_ACTOR_POS="TRUE">)";
    for (int i = 0; i < 6; ++i) {
      text += "<SLOT NAME=\"Slot" + std::to_string(i) +
              R"(" LOOP="FALSE" FIRE_EFFECT="fx" FIRE_EFFECT_NODE="p_ef_hand" COMMON_EFFECT_ID="ef_hit"/>)";
    }
    text += R"(<FSM SCRIPT="Act_Bench" MOVE_SYNC_INPUT_DIR="TRUE" BAN_USER_INPUT_SC_SKILL="0"/></ACTION>)";
    Kt::ParseXmlText(text, *parsed);
    return parsed;
  }();
  return *document;
}

void ServeActionDocument() {
  Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = [](const std::string& id) -> const TiXmlDocument* {
    return id == "a_bench" ? &ActionDocument() : nullptr;
  };
}

void BM_CreateActionFromCache(benchmark::State& state) {
  bench::StartEngine();
  ServeActionDocument();
  QdActionPool& pool = QdActionPool::Instance();
  QdAction* warm = pool.CreateAction("a_bench");
  pool.ReleaseAction(warm);
  for (auto _ : state) {
    QdAction* action = pool.CreateAction("a_bench");
    pool.ReleaseAction(action);
  }
  pool.Destroy();
}
BENCHMARK(BM_CreateActionFromCache);

void BM_CreateActionFirstParse(benchmark::State& state) {
  bench::StartEngine();
  ServeActionDocument();
  QdActionPool& pool = QdActionPool::Instance();
  for (auto _ : state) {
    QdAction* action = pool.CreateAction("a_bench");
    pool.ReleaseAction(action);
    state.PauseTiming();
    pool.Destroy();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateActionFirstParse);

}  // namespace
