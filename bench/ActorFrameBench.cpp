// 200 idle actors, each a model of 20 nodes under its actor node: one
// frame's actor update and draw against the engine update of the same
// scene graphs alone. The ratio is the actor frame's own cost over the
// engine's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdActor.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace {

constexpr uint32_t ACTORS = 200;
constexpr uint32_t NODES = 20;
constexpr float FRAME = 1.0f / 60.0f;

struct IdleActors {
  IdleActors() {
    bench::StartEngine();
    for (uint32_t a = 0; a < ACTORS; ++a) {
      NiPointer<QdActor> spActor = new QdActor;
      NiNode* pkParent = spActor;
      for (uint32_t n = 0; n < NODES; ++n) {
        auto* pkNode = new NiNode;
        pkNode->SetName(NiFixedString(("Node" + std::to_string(n)).c_str()));
        pkNode->SetTranslate(NiPoint3(1.0f, 0.0f, 0.0f));
        pkParent->AttachChild(pkNode);
        pkParent = pkNode;
      }
      spActor->SetTranslate(NiPoint3(static_cast<float>(a), 0.0f, 0.0f), true);
      kActors.push_back(spActor);
    }
  }

  std::vector<NiPointer<QdActor>> kActors;
};

void BM_EngineUpdateOnly(benchmark::State& state) {
  IdleActors kScene;
  float fTime = 0.0f;
  bench::LoopTimer timer;
  for (auto _ : state) {
    fTime += FRAME;
    for (QdActor* pkActor : kScene.kActors) pkActor->NiAVObject::Update(fTime);
  }
  bench::RecordBaseline("engine", state, timer);
}
BENCHMARK(BM_EngineUpdateOnly)->Unit(benchmark::kMicrosecond);

void BM_ActorUpdateAndDraw(benchmark::State& state) {
  IdleActors kScene;
  float fTime = 0.0f;
  bench::LoopTimer timer;
  for (auto _ : state) {
    fTime += FRAME;
    for (QdActor* pkActor : kScene.kActors) {
      pkActor->Update(fTime, FRAME);
      pkActor->NiAVObject::Update(fTime);
      pkActor->Draw(nullptr, nullptr);
    }
  }
  bench::ReportRatio("engine", state, timer);
}
BENCHMARK(BM_ActorUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
