// The sphere grouping of a map's static root: 5,000 small shapes on a grid
// under one node, regrouped down to spheres of 10 units, against one scene
// update of the same ungrouped tree.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/world/scene/stTreeNode.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 50;
constexpr float kSpacing = 20.0f;
constexpr float kMinRadius = 10.0f;

// The root and, under it, the node whose leaves are grouped.
struct StaticRoot {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkNode = new NiNode;
};

StaticRoot BuildRoot() {
  bench::StartEngine();
  auto* pkVertices = new NiPoint3[3]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiTriShapeData> spData =
      new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  StaticRoot kRoot;
  kRoot.spRoot->AttachChild(kRoot.pkNode);
  for (int iRow = 0; iRow < kRows; ++iRow) {
    for (int iColumn = 0; iColumn < kColumns; ++iColumn) {
      auto* pkShape = new NiTriShape(spData);
      pkShape->SetTranslate(NiPoint3(iColumn * kSpacing, iRow * kSpacing, 0.0f));
      kRoot.pkNode->AttachChild(pkShape);
    }
  }
  kRoot.spRoot->Update(0.0f, true);
  return kRoot;
}

// The root moves a little before every update: a tree that did not change
// would be skipped.
void BM_StaticRootUpdate(benchmark::State& state) {
  StaticRoot kRoot = BuildRoot();
  float fOffset = 0.0f;
  bench::LoopTimer timer;
  for (auto _ : state) {
    fOffset = fOffset == 0.0f ? 0.001f : 0.0f;
    kRoot.spRoot->SetTranslate(NiPoint3(fOffset, 0.0f, 0.0f));
    kRoot.spRoot->Update(0.0f, true);
    benchmark::DoNotOptimize(kRoot.spRoot->GetWorldBound().m_fRadius);
  }
  bench::RecordBaseline("update", state, timer);
}
BENCHMARK(BM_StaticRootUpdate)->Unit(benchmark::kMicrosecond);

// Each pass groups a fresh tree: building it is left out of the figure.
void BM_GroupBySphere(benchmark::State& state) {
  bench::SectionTimer timer;
  stTreeNode kGrouping([] { return kMinRadius; });
  int iGroups = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StaticRoot kRoot = BuildRoot();
    state.ResumeTiming();
    timer.Start();
    kGrouping.GroupBySphere(kRoot.pkNode, 0);
    timer.Stop();
    iGroups = static_cast<int>(kRoot.pkNode->GetChildCount());
    state.PauseTiming();
    kRoot.spRoot = nullptr;
    state.ResumeTiming();
  }
  bench::ReportRatio("update", state, timer);
  state.counters["groups"] = iGroups;
}
BENCHMARK(BM_GroupBySphere)->Unit(benchmark::kMillisecond);

}  // namespace
