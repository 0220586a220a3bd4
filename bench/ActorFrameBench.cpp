// 200 idle actors standing in the world, each a model of 20 nodes and a
// triangle under its actor node, with an NPC unit under its pilot and
// loading done: one frame's actor update and draw (culled and handed to the
// scene drawer's accumulator through the program's hooks, drawn on the
// recording device) against the engine update of
// the same scene graphs alone. The ratio is the actor frame's cost over the
// engine's.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientRenderHooks.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/render/DrawBound.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiPointer.h"
#include "rules/units/QdNpc.h"

namespace {

constexpr uint32_t ACTORS = 200;
constexpr uint32_t NODES = 20;
constexpr float FRAME = 1.0f / 60.0f;

// A pilot holding the bench's unit, which it lets go unreleased.
class IdlePilot : public QdPilot {
 public:
  explicit IdlePilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  ~IdlePilot() override { m_pkUnit = nullptr; }
  IdlePilot(const IdlePilot&) = delete;
  IdlePilot& operator=(const IdlePilot&) = delete;
};

NiTriShape* IdleTriangle() {
  auto* pkVertices = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  return new NiTriShape(new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
}

struct IdleActor {
  IdleActor() : kPilot(&kUnit), spActor(new QdActor) {
    kUnit.SetAbil(101, 1000, false, false);
    kPilot.SetWorldObject(spActor);
    spActor->SetPilot(&kPilot);
  }
  ~IdleActor() { spActor->SetPilot(nullptr); }
  IdleActor(const IdleActor&) = delete;
  IdleActor& operator=(const IdleActor&) = delete;

  QdNpc kUnit;
  IdlePilot kPilot;
  NiPointer<QdActor> spActor;
};

struct IdleActors {
  IdleActors() {
    bench::StartEngine();
    spRenderer = bench::CreateRenderer(256, 256, {});
    spWrapper.reset(QdRenderer::Create(spRenderer));
    // Looking down on the actors from above their row.
    kWorld.camera = rendertest::DownwardCamera(NiPoint3(100.0f, 0.0f, 500.0f),
                                               NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 2000.0f, false));
    spWrapper->SetCameraData(kWorld.camera);
    // The scene drawer's chain takes what the actors hand over.
    spWorkflow = std::make_unique<Lumvexa::Renderer::DrawWorkflow>(spRenderer);
    spWorkflow->SetMode(1);
    spRenderer->SetSorter(spWorkflow->GetChain()->GetAccumulator());
    InstallClientRenderHooks();
    for (uint32_t a = 0; a < ACTORS; ++a) {
      kActors.push_back(std::make_unique<IdleActor>());
      QdActor* pkActor = kActors.back()->spActor;
      NiNode* pkParent = pkActor;
      for (uint32_t n = 0; n < NODES; ++n) {
        auto* pkNode = new NiNode;
        pkNode->SetName(NiFixedString(("Node" + std::to_string(n)).c_str()));
        pkNode->SetTranslate(NiPoint3(0.0f, 0.0f, 1.0f));
        pkParent->AttachChild(pkNode);
        pkParent = pkNode;
      }
      pkParent->AttachChild(IdleTriangle());
      pkActor->UpdateProperties();
      pkActor->SetTranslate(NiPoint3(static_cast<float>(a), 0.0f, 0.0f), true);
      pkActor->SetLoadingDone(true);
    }
  }
  ~IdleActors() {
    kActors.clear();
    ActorServices::Get() = ActorServices();
    spRenderer->SetSorter(nullptr);
    spWorkflow.reset();
    spWrapper.reset();
    spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
  }
  IdleActors(const IdleActors&) = delete;
  IdleActors& operator=(const IdleActors&) = delete;

  FakeWorld kWorld;
  NiPointer<NiDX9Renderer> spRenderer;
  std::unique_ptr<QdRenderer> spWrapper;
  std::unique_ptr<Lumvexa::Renderer::DrawWorkflow> spWorkflow;
  std::vector<std::unique_ptr<IdleActor>> kActors;
};

void BM_EngineUpdateOnly(benchmark::State& state) {
  IdleActors kScene;
  float fTime = 0.0f;
  bench::LoopTimer timer;
  for (auto _ : state) {
    fTime += FRAME;
    for (const auto& spIdle : kScene.kActors) spIdle->spActor->NiAVObject::Update(fTime);
  }
  bench::RecordBaseline("engine", state, timer);
}
BENCHMARK(BM_EngineUpdateOnly)->Unit(benchmark::kMicrosecond);

void BM_ActorUpdateAndDraw(benchmark::State& state) {
  IdleActors kScene;
  float fTime = 0.0f;
  uint32_t uiDrawn = 0;
  bench::LoopTimer timer;
  for (auto _ : state) {
    fTime += FRAME;
    kScene.kWorld.accumTime = fTime;
    kScene.spRenderer->BeginFrame();
    NiAccumulator* pkAccumulator = kScene.spRenderer->GetSorter();
    pkAccumulator->OpenAccumulation(kScene.kWorld.camera);
    for (const auto& spIdle : kScene.kActors) {
      QdActor* pkActor = spIdle->spActor;
      pkActor->Update(fTime, FRAME);
      pkActor->NiAVObject::Update(fTime);
      pkActor->Draw(nullptr, nullptr);
    }
    uiDrawn = kScene.spWrapper->GetVisibleArray().GetCount();
    pkAccumulator->CloseAccumulation();
    kScene.spRenderer->EndFrame();
    kScene.spRenderer->DisplayFrame();
  }
  bench::ReportRatio("engine", state, timer);
  // The last actor's triangle was culled into the set: drawing really ran.
  state.counters["drawn"] = uiDrawn;
}
BENCHMARK(BM_ActorUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
