// A full scene update and culling pass over a graph of 10,000 nodes (mixed
// depths, one triangle shape under each leaf), against a flat loop composing
// the same transforms into an array.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

using bench::StartEngine;

constexpr int NODE_COUNT = 10000;

// The graph in parent-first order: each node's local transform and the index
// of its parent (-1 for the root).
struct Graph {
  // Index 0 is the root, and a node's parent has a smaller index than the node. The three vectors
  // run in parallel, so entry i describes the same node in each.
  std::vector<NiPointer<NiNode>> kNodes;
  std::vector<int> kParents;
  std::vector<NiTransform> kLocals;
  int iShapes = 0;
  int iMaxDepth = 0;
};

Graph BuildGraph() {
  StartEngine();
  Graph kGraph;
  // The fixed seed makes both benchmarks build the same graph, so the flat loop composes the very
  // transforms that the scene update does.
  std::mt19937 kRandom(20240611);
  std::uniform_real_distribution<float> kOffset(-40.0f, 40.0f);
  std::uniform_real_distribution<float> kAngle(-0.5f, 0.5f);
  auto* pkVertices = new NiPoint3[3]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  // One triangle's data is shared by every leaf shape, so the shapes differ only in where they
  // hang.
  NiPointer<NiTriShapeData> spData =
      new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  kGraph.kNodes.reserve(NODE_COUNT);
  std::vector<int> kDepths;
  for (int i = 0; i < NODE_COUNT; ++i) {
    NiPointer<NiNode> spNode = new NiNode;
    NiMatrix3 kTurn;
    kTurn.SetRotationAboutZ(kAngle(kRandom));
    spNode->SetRotate(kTurn);
    spNode->SetTranslate(NiPoint3(kOffset(kRandom), kOffset(kRandom), kOffset(kRandom)) * 0.25f);
    // Half the nodes hang below one of the last few nodes (long chains),
    // half below any earlier node (short, bushy paths).
    int iFirst = kRandom() % 2 ? 0 : std::max(0, i - 8);
    // Node 100 picks its parent from 92 to 99 or from 0 to 99. The root is handled apart because
    // the range 0 to -1 would be invalid for the distribution.
    int iParent = i == 0 ? -1 : std::uniform_int_distribution<int>(iFirst, i - 1)(kRandom);
    if (iParent >= 0) kGraph.kNodes[iParent]->AttachChild(spNode);
    kGraph.kNodes.push_back(spNode);
    kGraph.kParents.push_back(iParent);
    // Copied after the rotation and translation are set, so that the flat loop gets the final
    // values.
    kGraph.kLocals.push_back(spNode->GetLocalTransform());
    // The parent's depth is already known, as its index is smaller. The root counts as depth 0.
    kDepths.push_back(iParent < 0 ? 0 : kDepths[iParent] + 1);
    kGraph.iMaxDepth = std::max(kGraph.iMaxDepth, kDepths.back());
  }
  // Shapes need a second pass: a node without children when it is made may gain some later, so the
  // leaves are known only once the graph is complete.
  for (const NiPointer<NiNode>& spNode : kGraph.kNodes) {
    if (spNode->GetArrayCount() == 0) {
      spNode->AttachChild(new NiTriShape(spData));
      ++kGraph.iShapes;
    }
  }
  return kGraph;
}

NiPointer<NiCamera> Camera() {
  NiPointer<NiCamera> spCamera = new NiCamera;
  // The view opens by 0.5 per unit of distance, so from 60 units away it spans about 30 units to
  // each side.
  spCamera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 1000.0f, false));
  spCamera->SetTranslate(NiPoint3(-60, 0, 0));
  // The camera never moves, so one update here is enough and none is needed in the timed loop.
  spCamera->Update(0.0f);
  return spCamera;
}

void BM_FlatTransformCompose(benchmark::State& state) {
  std::vector<int> kParents;
  std::vector<NiTransform> kLocals;
  {
    // The inner scope frees the nodes before timing starts; only the two flat arrays are kept.
    Graph kGraph = BuildGraph();
    kParents = kGraph.kParents;
    kLocals = kGraph.kLocals;
  }
  std::vector<NiTransform> kWorlds(kLocals.size());
  bench::LoopTimer timer;
  for (auto _ : state) {
    for (size_t i = 0; i < kLocals.size(); ++i) {
      // Parent-first order lets a single forward pass do: a node with parent 2 reads kWorlds[2],
      // which this same pass has already written. The parent must stand on the left of the
      // product.
      kWorlds[i] = kParents[i] < 0 ? kLocals[i] : kWorlds[kParents[i]] * kLocals[i];
    }
    benchmark::DoNotOptimize(kWorlds.data());
    benchmark::ClobberMemory();
  }
  bench::RecordBaseline("flat", state, timer);
}
BENCHMARK(BM_FlatTransformCompose)->Unit(benchmark::kMicrosecond);

void BM_SceneUpdateAndCull(benchmark::State& state) {
  Graph kGraph = BuildGraph();
  NiPointer<NiCamera> spCamera = Camera();
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  bench::LoopTimer timer;
  for (auto _ : state) {
    // Updating the root carries the new world transforms down the whole graph, and culling relies
    // on them, so it comes first.
    kGraph.kNodes[0]->Update(0.0f);
    // Without this the array would go on growing with the shapes of earlier frames.
    kVisible.RemoveAll();
    kProcess.Process(spCamera, kGraph.kNodes[0], nullptr);
    benchmark::DoNotOptimize(kVisible.GetCount());
  }
  bench::ReportRatio("flat", state, timer);
  state.counters["shapes"] = kGraph.iShapes;
  // The array still holds the last frame's result here, so this is the count for one frame and not
  // a sum.
  state.counters["visible"] = kVisible.GetCount();
  state.counters["depth"] = kGraph.iMaxDepth;
}
BENCHMARK(BM_SceneUpdateAndCull)->Unit(benchmark::kMicrosecond);

}  // namespace
