// Handing out actor managers: from a filled stock of the pool, and cloned on
// the spot from the pool's template, against creating one from the same
// KFM and model files. And actions: a copy of a cached template against a
// first parse of the definition. The "ratio" counters, against the baseline
// of the same run, are the figures; only the calls named are timed.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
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

// The baseline of the three: the manager made from the KFM and model files.
void BM_CreateFromFiles(benchmark::State& state) {
  const std::string& kfm = ActorFixture();
  bench::SectionTimer timer;
  for (auto _ : state) {
    timer.Start();
    NiPointer<QdActorManager> manager = QdActorManager::Create(kfm.c_str(), false, true);
    timer.Stop();
    benchmark::DoNotOptimize(static_cast<QdActorManager*>(manager));
  }
  bench::RecordBaseline("create", state, timer);
}
BENCHMARK(BM_CreateFromFiles)->Repetitions(3);

// Object id 8 keeps ten managers; each one taken is given back untimed.
void BM_PoolFromFilledStock(benchmark::State& state) {
  const std::string& kfm = ActorFixture();
  QdAMPool2 pool;
  pool.LoadActorManager(kfm, 8, true);
  QdAMPool2::AMInfo* entry = pool.FindEntry(kfm);
  while (entry->kManagers.size() < entry->uiTargetSize) pool.RunCloneJob(entry);
  bench::SectionTimer timer;
  for (auto _ : state) {
    timer.Start();
    NiPointer<NiActorManager> manager = pool.LoadActorManager(kfm, 8, false);
    timer.Stop();
    pool.ReturnActorManager(manager);
  }
  bench::ReportRatio("create", state, timer);
}
BENCHMARK(BM_PoolFromFilledStock)->Repetitions(3);

// Object id 2 keeps its template only: every request clones it. The clone's
// deletion is left out, as it is for the baseline.
void BM_PoolCloneOnTheSpot(benchmark::State& state) {
  const std::string& kfm = ActorFixture();
  QdAMPool2 pool;
  pool.LoadActorManager(kfm, 2, true);
  bench::SectionTimer timer;
  for (auto _ : state) {
    timer.Start();
    NiPointer<NiActorManager> manager = pool.LoadActorManager(kfm, 2, false);
    timer.Stop();
    benchmark::DoNotOptimize(static_cast<NiActorManager*>(manager));
  }
  bench::ReportRatio("create", state, timer);
}
BENCHMARK(BM_PoolCloneOnTheSpot)->Repetitions(3);

// An action definition of a typical size.
const std::string& ActionText() {
  static const std::string text = [] {
    std::string made = R"(<ACTION ID="a_bench" TYPE="EFFECT" NEXT="a_idle" LOOP="TRUE" USE-EVENT="TRUE")"
                       R"( CHECK_CAN_ENTER="TRUE" CAN_CHANGE_ACTOR_POS="TRUE">)";
    for (int i = 0; i < 6; ++i) {
      made += "<SLOT NAME=\"Slot" + std::to_string(i) +
              R"(" LOOP="FALSE" FIRE_EFFECT="fx" FIRE_EFFECT_NODE="p_ef_hand" COMMON_EFFECT_ID="ef_hit"/>)";
    }
    return made + R"(<FSM SCRIPT="Act_Bench" MOVE_SYNC_INPUT_DIR="TRUE" BAN_USER_INPUT_SC_SKILL="0"/></ACTION>)";
  }();
  return text;
}

// The loader's document of the definition, parsed from its text on every
// request, as a definition not read before is.
void ServeActionDocument() {
  Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = [](const std::string& id) -> const TiXmlDocument* {
    static TiXmlDocument document;
    if (id != "a_bench") return nullptr;
    document.Clear();
    Kt::ParseXmlText(ActionText(), document);
    return &document;
  };
}

// The baseline: the first request of a name, which reads its definition;
// the templates are dropped again untimed.
void BM_CreateActionFirstParse(benchmark::State& state) {
  bench::StartEngine();
  ServeActionDocument();
  QdActionPool& pool = QdActionPool::Instance();
  bench::SectionTimer timer;
  for (auto _ : state) {
    timer.Start();
    QdAction* action = pool.CreateAction("a_bench");
    timer.Stop();
    pool.ReleaseAction(action);
    pool.Destroy();
  }
  bench::RecordBaseline("first parse", state, timer);
}
BENCHMARK(BM_CreateActionFirstParse)->Repetitions(3);

// A copy of the cached template; handing it back is left out.
void BM_CreateActionFromCache(benchmark::State& state) {
  bench::StartEngine();
  ServeActionDocument();
  QdActionPool& pool = QdActionPool::Instance();
  QdAction* warm = pool.CreateAction("a_bench");
  pool.ReleaseAction(warm);
  bench::SectionTimer timer;
  for (auto _ : state) {
    timer.Start();
    QdAction* action = pool.CreateAction("a_bench");
    timer.Stop();
    pool.ReleaseAction(action);
  }
  bench::ReportRatio("first parse", state, timer);
  pool.Destroy();
}
BENCHMARK(BM_CreateActionFromCache)->Repetitions(3);

}  // namespace
