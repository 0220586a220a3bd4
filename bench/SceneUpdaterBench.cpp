// The scene-graph updater's work for 256 queued actors under four shared
// parents (each actor a node over eight triangle shapes): every actor's
// subtree, then each parent's bound once, as the updater now does, against
// the old order, where each actor's update also brought its parent's bound
// (and the root's) up to date, merging every sibling's bound again. Both on
// one thread: the work, not the threads, is what changed.
#include <benchmark/benchmark.h>

#include <set>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"

namespace {

constexpr int PARENTS = 4;
constexpr int ACTORS_PER_PARENT = 64;
constexpr int SHAPES_PER_ACTOR = 8;

struct Scene {
  NiPointer<NiNode> spRoot = new NiNode;
  std::vector<NiPointer<NiNode>> kActors;
};

Scene& TheScene() {
  static Scene s_kScene = [] {
    bench::StartEngine();
    Scene kScene;
    auto* pkVertices = new NiPoint3[3]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    NiPointer<NiTriShapeData> spData =
        new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
    for (int p = 0; p < PARENTS; ++p) {
      auto* pkParent = new NiNode;
      kScene.spRoot->AttachChild(pkParent);
      for (int a = 0; a < ACTORS_PER_PARENT; ++a) {
        auto* pkActor = new NiNode;
        pkActor->SetTranslate(NiPoint3(static_cast<float>(a * 10), static_cast<float>(p * 10), 0.0f));
        for (int s = 0; s < SHAPES_PER_ACTOR; ++s) {
          auto* pkShape = new NiTriShape(spData);
          pkShape->SetTranslate(NiPoint3(0.0f, 0.0f, static_cast<float>(s)));
          pkActor->AttachChild(pkShape);
        }
        pkParent->AttachChild(pkActor);
        kScene.kActors.push_back(pkActor);
      }
    }
    kScene.spRoot->Update(0.0f);
    return kScene;
  }();
  return s_kScene;
}

float NextFrame(float& fTime) {
  fTime += 0.02f;
  return fTime;
}

void BM_OldEachActorAndItsParents(benchmark::State& state) {
  Scene& kScene = TheScene();
  float fTime = 0.0f;
  bench::LoopTimer timer;
  for (auto _ : state) {
    const float fNow = NextFrame(fTime);
    for (const NiPointer<NiNode>& spActor : kScene.kActors) spActor->Update(fNow, true);
  }
  bench::RecordBaseline("BM_OldEachActorAndItsParents", state, timer);
  benchmark::DoNotOptimize(kScene.spRoot->GetWorldBound());
}
BENCHMARK(BM_OldEachActorAndItsParents);

void BM_SubtreesThenEachParentOnce(benchmark::State& state) {
  Scene& kScene = TheScene();
  float fTime = 0.0f;
  bench::LoopTimer timer;
  for (auto _ : state) {
    const float fNow = NextFrame(fTime);
    std::set<NiPointer<NiNode>> kParents;
    for (const NiPointer<NiNode>& spActor : kScene.kActors) {
      kParents.insert(spActor->GetParent());
      spActor->UpdateSubtree(fNow, true);
    }
    for (const NiPointer<NiNode>& spParent : kParents) spParent->UpdateUpward();
  }
  bench::ReportRatio("BM_OldEachActorAndItsParents", state, timer);
  benchmark::DoNotOptimize(kScene.spRoot->GetWorldBound());
}
BENCHMARK(BM_SubtreesThenEachParentOnce);

}  // namespace
