// Fifty two-node weapon trails sampled and rebuilt every frame, and a fade
// over a subtree of 500 geometries, each against the plain update of the
// same scene (the baselines) in this run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/world/effects/QdAVObjectAlphaProcessManager.h"
#include "client/world/effects/QdTrailNodeMan.h"
#include "client/world/render/QdHelperWorld.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"

namespace {

// Measures what weapon trails and a subtree fade cost on top of updating the scene they act on.
// SwingScene moves its objects and updates the tree, and the trail benchmark then updates the
// trail manager at the same time value. FadeScene is a still tree that the plain benchmark updates
// directly, while the fading one leaves the work to the fade manager. Each plain run records a
// baseline under a name, and its counterpart reports a ratio against that name.
constexpr int TRAIL_COUNT = 50;
constexpr int FADE_GEOMETRY_COUNT = 500;
constexpr float FRAME_TIME = 1.0f / 60.0f;

// The world clock of the fades.
class BenchWorld : public QdHelperWorld {
 public:
  // Construction makes this the current world. The fade manager is handed no world, so
  // BM_SubtreeFading only has to create one before it updates the fades.
  BenchWorld() { SetCurrent(this); }
  float GetAccumTime() const override { return fNow; }
  bool HasPhysicsScene() const override { return false; }
  RayHit Raycast(const NiPoint3&, const NiPoint3&, uint32_t, uint32_t, float, uint32_t) override { return {}; }
  float fNow = 0.0f;
};

// Swinging objects with a head and an end node each.
struct SwingScene {
  NiPointer<NiNode> spRoot;
  std::vector<NiPointer<NiNode>> kSources;
  float fTime = 0.0f;

  // The head stays at the source's origin and the end sits 40 units along z, so each trail has an
  // edge 40 units long to sweep.
  SwingScene() {
    bench::StartEngine();
    spRoot = new NiNode;
    for (int i = 0; i < TRAIL_COUNT; ++i) {
      NiPointer<NiNode> spSource = new NiNode;
      NiPointer<NiNode> spHead = new NiNode;
      NiPointer<NiNode> spEnd = new NiNode;
      spHead->SetName("Trail_Head");
      spEnd->SetName("Trail_End");
      spEnd->SetTranslate(NiPoint3(0.0f, 0.0f, 40.0f));
      spSource->AttachChild(spHead);
      spSource->AttachChild(spEnd);
      spRoot->AttachChild(spSource);
      kSources.push_back(spSource);
    }
  }
  void Frame() {
    fTime += FRAME_TIME;
    for (size_t i = 0; i < kSources.size(); ++i) {
      // Every object moves half a unit along x per frame, in rows 10 units apart: after one second
      // object 2 is at x 30, y 20.
      kSources[i]->SetTranslate(NiPoint3(30.0f * fTime, static_cast<float>(i) * 10.0f, 0.0f));
      kSources[i]->SetRotate(NiMatrix3());
    }
    spRoot->Update(fTime);
  }
};

// The vertex and index arrays are handed to the shape and not freed here. Each triangle gets a
// material and an alpha property of its own, so no two pieces share one.
NiPointer<NiTriShape> FadeTriangle() {
  auto* pkVertices = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiTriShape> spShape = new NiTriShape(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1,
                                                 new uint16_t[3]{0, 1, 2});
  spShape->AttachProperty(new NiMaterialProperty);
  spShape->AttachProperty(new NiAlphaProperty);
  return spShape;
}

struct FadeScene {
  NiPointer<NiNode> spRoot;
  float fTime = 0.0f;

  FadeScene() {
    bench::StartEngine();
    spRoot = new NiNode;
    // 50 groups of 10 triangles make the 500 pieces. The geometry count has to be a multiple of
    // ten, as the division would drop a remainder.
    for (int i = 0; i < FADE_GEOMETRY_COUNT / 10; ++i) {
      NiPointer<NiNode> spGroup = new NiNode;
      for (int k = 0; k < 10; ++k) spGroup->AttachChild(FadeTriangle());
      spRoot->AttachChild(spGroup);
    }
    spRoot->UpdateProperties();
    spRoot->Update(0.0f);
  }
};

void BM_SwingScenePlain(benchmark::State& state) {
  SwingScene kScene;
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    kScene.Frame();
    benchmark::ClobberMemory();
  }
  bench::RecordBaseline("swing", state, kTimer);
}
BENCHMARK(BM_SwingScenePlain)->Unit(benchmark::kMicrosecond);

void BM_SwingSceneWithTrails(benchmark::State& state) {
  SwingScene kScene;
  NiPointer<QdTrailNodeMan> spTrails = new QdTrailNodeMan;
  for (const NiPointer<NiNode>& spSource : kScene.kSources) spTrails->AddTrail(spSource, "trail.dds", 0.3f, 0.15f);
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    kScene.Frame();
    // Runs after Frame, so the trails see the head and end nodes where this frame has put them.
    spTrails->Update(kScene.fTime);
    benchmark::ClobberMemory();
  }
  bench::ReportRatio("swing", state, kTimer);
}
BENCHMARK(BM_SwingSceneWithTrails)->Unit(benchmark::kMicrosecond);

void BM_SubtreePlain(benchmark::State& state) {
  FadeScene kScene;
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    kScene.fTime += FRAME_TIME;
    kScene.spRoot->Update(kScene.fTime);
    benchmark::ClobberMemory();
  }
  bench::RecordBaseline("subtree", state, kTimer);
}
BENCHMARK(BM_SubtreePlain)->Unit(benchmark::kMicrosecond);

// The fade runs far longer than the benchmark, so every frame changes the
// alpha of all 500 pieces and updates the subtree.
void BM_SubtreeFading(benchmark::State& state) {
  FadeScene kScene;
  BenchWorld kWorld;
  // Declared after the world and the scene, so it is destroyed before either of them.
  QdAVObjectAlphaProcessManager kFades;
  kFades.AddFade(kScene.spRoot, 1.0e6f, QdAVObjectAlphaProcessManager::FADE_IN, true, false, false);
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    kScene.fTime += FRAME_TIME;
    // The world clock is set before the fades are updated, so both carry the same time within a
    // frame. The root is not updated here as in BM_SubtreePlain, since that is left to the fade
    // manager.
    kWorld.fNow = kScene.fTime;
    kFades.Update(kScene.fTime, FRAME_TIME);
    benchmark::ClobberMemory();
  }
  bench::ReportRatio("subtree", state, kTimer);
}
BENCHMARK(BM_SubtreeFading)->Unit(benchmark::kMicrosecond);

}  // namespace
