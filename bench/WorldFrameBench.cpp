// World frames of 2000 shapes in 50 render states through the drawing
// workflow, on a device backend that keeps nothing. Mode 1 (cull into the
// group accumulator, overlay, present at once) against the same shapes
// drawn straight to the device; and, with a present that takes 2 ms and a
// scene update between frames, mode 2 (the present thread presents while
// the next frame updates) against mode 1. Then one frame of a loaded world
// (its update and draw) with 200 placed actors on the recording backend,
// against the engine's update and draw of the same scene graph alone, and
// the world's update alone against the engine's update.
// Ratios are read against the baselines of the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdActor.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiColor.h"
#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

constexpr int FRAME_SHAPES = 2000;
constexpr int FRAME_STATES = 50;

// Receives every call and keeps nothing; each present takes as long as asked.
class QuietBackend : public D3D9Backend {
 public:
  explicit QuietBackend(std::chrono::microseconds kPresent) : m_kPresent(kPresent) {}
  void OnCall(const char*, std::initializer_list<uint32_t>) override {}
  void OnDraw(const D3D9DrawCall&) override {}
  void OnClear(const D3D9DeviceState&, uint32_t, const D3DRECT*, uint32_t, D3DCOLOR, float, uint32_t) override {}
  void OnPresent(const IDirect3DSurface9&) override {
    if (m_kPresent.count() > 0) std::this_thread::sleep_for(m_kPresent);
  }

 private:
  std::chrono::microseconds m_kPresent;
};

// A world of one static root; every other pass has nothing to draw.
class ShapesWorld : public QdDrawWorld {
 public:
  explicit ShapesWorld(NiNode* pkRoot) : m_spRoot(pkRoot) { SetInstance(this); }
  void DrawContent(Content, QdRenderer*, NiCamera*, float) override {}
  void PrepareProjectionShadow() override {}
  void RenderSpotLight(float) override {}
  void SetupCamera(NiCamera*) override {}
  void DrawFadingObjects(QdRenderer*, NiCamera*, float, NiVisibleArray&) override {}
  NiNode* GetSkyBoxes() override { return nullptr; }
  NiAVObject* GetRoomGroup() override { return nullptr; }
  NiNode* GetStaticNodeRoot() override { return m_spRoot; }
  NiNode* GetSelectiveNodeRoot() override { return nullptr; }
  NiNode* GetDynamicNodeRoot() override { return nullptr; }
  NiNode* GetSceneRoot() override { return m_spRoot; }
  NiNode* GetTrailRoot() override { return nullptr; }
  bool GetFogFarDistance(float&) const override { return false; }
  bool UsesViewDistances() const override { return false; }
  float GetViewDistance(int32_t) const override { return 0.0f; }
  bool IsFarView() const override { return false; }
  bool IsDrawBG() override { return true; }
  bool IsDrawWorldText() override { return false; }
  bool IsPhysXDebug() const override { return false; }
  bool IsTriangleDisplayOn() const override { return false; }
  void SetTriangleTotal(uint32_t) override {}
  uint32_t GetTriangleTotal() const override { return 0; }
  bool ShowsFocusFilter() const override { return false; }
  void DrawFocusFilter(QdRenderer*) override {}
  void DrawOverlay(QdRenderer*, float) override {}

 private:
  NiPointer<NiNode> m_spRoot;
};

struct WorldFrames {
  explicit WorldFrames(std::chrono::microseconds kPresent) {
    bench::StartEngine();
    spRenderer = bench::CreateRenderer(256, 256, [kPresent] { return std::make_unique<QuietBackend>(kPresent); });
    pkWrapper.reset(QdRenderer::Create(spRenderer));
    spCamera =
        rendertest::DownwardCamera(NiPoint3(0, 0, 50.0f), NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 200.0f, false));
    spRoot = new NiNode;
    // The root lists its light without holding it.
    spLight = new NiDirectionalLight;
    spRoot->AttachEffect(spLight);
    std::vector<NiPointer<NiTexturingProperty>> kStates;
    for (int i = 0; i < FRAME_STATES; ++i) {
      auto* pkTexturing = new NiTexturingProperty;
      const std::string kName = "frame" + std::to_string(i) + ".dds";
      pkTexturing->SetBaseTexture(
          NiSourceTexture::Create(NiFixedString(kName.c_str()), NiTexture::GetDefaultFormatPreferences()));
      kStates.emplace_back(pkTexturing);
    }
    for (int i = 0; i < FRAME_SHAPES; ++i) {
      const auto x = static_cast<float>(i % 40) - 20.0f;
      const auto y = static_cast<float>(i / 40) - 25.0f;
      auto* pkShape = new NiTriShape(new NiTriShapeData(3, new NiPoint3[3]{{x, y, 0}, {x + 1, y, 0}, {x, y + 1, 0}},
                                                        nullptr, nullptr, new NiPoint2[3]{{0, 0}, {1, 0}, {0, 1}}, 1,
                                                        0, 1, new uint16_t[3]{0, 1, 2}));
      pkShape->AttachProperty(kStates[static_cast<size_t>(i % FRAME_STATES)]);
      spRoot->AttachChild(pkShape);
    }
    spRoot->UpdateProperties();
    spRoot->UpdateEffects();
    spRoot->Update(0.0f);
    pkWorld = std::make_unique<ShapesWorld>(spRoot);
    pkWorkflow = std::make_unique<Lumvexa::Renderer::DrawWorkflow>(spRenderer);
    kInfo.pkBackgroundColor = &kBackground;
    kInfo.spCamera = spCamera;
  }
  ~WorldFrames() {
    pkWorkflow.reset();
    pkWorld.reset();
    spRoot->DetachEffect(spLight);
    spRoot = nullptr;
    spLight = nullptr;
    pkWrapper.reset();
    spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
  }

  void DirectFrame() {
    spRenderer->BeginFrame();
    spRenderer->BeginUsingRenderTargetGroup(spRenderer->GetDefaultRenderTargetGroup(), 7);
    spRenderer->SetCameraData(*spCamera);
    for (uint32_t i = 0; i < spRoot->GetArrayCount(); ++i)
      if (auto* pkShape = NiDynamicCast<NiGeometry>(spRoot->GetAt(i))) pkShape->RenderImmediate(spRenderer);
    spRenderer->EndUsingRenderTargetGroup();
    spRenderer->EndFrame();
    spRenderer->DisplayFrame();
  }

  NiPointer<NiDX9Renderer> spRenderer;
  std::unique_ptr<QdRenderer> pkWrapper;
  NiPointer<NiCamera> spCamera;
  NiPointer<NiNode> spRoot;
  NiPointer<NiDirectionalLight> spLight;
  std::unique_ptr<ShapesWorld> pkWorld;
  std::unique_ptr<Lumvexa::Renderer::DrawWorkflow> pkWorkflow;
  NiColor kBackground{0.0f, 0.0f, 0.0f};
  Lumvexa::Renderer::DrawFrameInfo kInfo;
};

void BM_DirectDraw(benchmark::State& kState) {
  WorldFrames kFrames(std::chrono::microseconds(0));
  kFrames.DirectFrame();
  bench::LoopTimer kTimer;
  for (auto _ : kState) kFrames.DirectFrame();
  bench::RecordBaseline("direct", kState, kTimer);
  kState.SetItemsProcessed(kState.iterations() * FRAME_SHAPES);
}

void BM_ModeOneFrame(benchmark::State& kState) {
  WorldFrames kFrames(std::chrono::microseconds(0));
  kFrames.pkWorkflow->SetModeAndPrepare(1);
  kFrames.pkWorkflow->Draw(0.016f, kFrames.kInfo);
  bench::LoopTimer kTimer;
  for (auto _ : kState) benchmark::DoNotOptimize(kFrames.pkWorkflow->Draw(0.016f, kFrames.kInfo));
  bench::ReportRatio("direct", kState, kTimer);
  kState.SetItemsProcessed(kState.iterations() * FRAME_SHAPES);
}

// Frames with a scene update between them and a present of 2 ms.
void SlowPresentFrames(benchmark::State& kState, int32_t iMode) {
  WorldFrames kFrames(std::chrono::microseconds(2000));
  kFrames.pkWorkflow->SetModeAndPrepare(iMode);
  kFrames.pkWorkflow->Draw(0.016f, kFrames.kInfo);
  bench::LoopTimer kTimer;
  float fTime = 0.0f;
  for (auto _ : kState) {
    fTime += 0.016f;
    kFrames.spRoot->Update(fTime);
    benchmark::DoNotOptimize(kFrames.pkWorkflow->Draw(0.016f, kFrames.kInfo));
  }
  // The last threaded present is finished before the device goes.
  kFrames.pkWorkflow->Release();
  if (iMode == 1)
    bench::RecordBaseline("mode 1, slow present", kState, kTimer);
  else
    bench::ReportRatio("mode 1, slow present", kState, kTimer);
}

void BM_ModeOneSlowPresent(benchmark::State& kState) { SlowPresentFrames(kState, 1); }
void BM_ModeTwoSlowPresent(benchmark::State& kState) { SlowPresentFrames(kState, 2); }

constexpr int32_t WORLD_ACTORS = 200;
constexpr int32_t ACTOR_NODES = 10;
constexpr float WORLD_FRAME = 1.0f / 60.0f;

// Every frame step runs, as the game's scripts let it.
class OpenGateServices : public QdWorldServices {
 public:
  OpenGateServices() { QdWorldServices::Set(this); }
  ~OpenGateServices() override { QdWorldServices::Set(nullptr); }
  OpenGateServices(const OpenGateServices&) = delete;
  OpenGateServices& operator=(const OpenGateServices&) = delete;
  bool CallGate(const char*) override { return true; }
};

// A loaded world of 200 actors, each a chain of nodes ending in a triangle,
// placed as monsters in a row under the world's main camera.
struct PlacedActorsWorld {
  PlacedActorsWorld() {
    bench::StartEngine();
    spRenderer = bench::CreateRenderer(256, 256, nullptr);
    pkWrapper.reset(QdRenderer::Create(spRenderer));
    pkWorkflow = std::make_unique<Lumvexa::Renderer::DrawWorkflow>(spRenderer);
    pkWorld = std::make_unique<QdWorld>();
    spRoot = new NiNode;
    auto* pkDynamic = new NiNode;
    spRoot->AttachChild(pkDynamic);
    pkWorld->SetSceneRoots(spRoot, nullptr, nullptr, pkDynamic);
    // The camera manager gives its camera the program's frustum each frame.
    CameraFrustum() = NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 400.0f, false);
    spCamera = rendertest::DownwardCamera(NiPoint3(0, 0, 120.0f), CameraFrustum());
    pkWorld->GetCameraMan().AddCamera("main", spCamera);
    pkWorld->GetCameraMan().SetCamera(spCamera);
    for (int32_t a = 0; a < WORLD_ACTORS; ++a) {
      NiPointer<QdActor> spActor = new QdActor;
      NiNode* pkParent = spActor;
      for (int32_t n = 0; n < ACTOR_NODES; ++n) {
        auto* pkNode = new NiNode;
        pkNode->SetTranslate(NiPoint3(0.1f, 0.0f, 0.0f));
        pkParent->AttachChild(pkNode);
        pkParent = pkNode;
      }
      pkParent->AttachChild(new NiTriShape(new NiTriShapeData(
          3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, nullptr, nullptr, nullptr, 0, 0, 1,
          new uint16_t[3]{0, 1, 2})));
      NiPoint3 kAt(static_cast<float>(a % 20) * 5.0f - 50.0f, static_cast<float>(a / 20) * 5.0f - 25.0f, 0.0f);
      pkWorld->AddObject({Kt::GUID::Create(), spActor, &kAt, QdWorld::OGT_MONSTER});
    }
    spRoot->UpdateProperties();
    spRoot->UpdateEffects();
    spRoot->Update(0.0f);
    pkWorkflow->SetModeAndPrepare(1);
  }
  ~PlacedActorsWorld() {
    pkWorld.reset();
    spRoot = nullptr;
    pkWorkflow.reset();
    pkWrapper.reset();
    spCamera = nullptr;
    spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    CameraFrustum() = NiViewFrustum();
  }

  // The recording device keeps every call: each frame starts it afresh.
  void ForgetFrame() { static_cast<D3D9RecordingBackend&>(spRenderer->GetD3DDevice()->Backend()).Forget(); }

  // The scene graph alone: the engine's update, its cull and the draw of
  // what is visible.
  void EngineFrame(float fTime) {
    spRoot->Update(fTime);
    spRenderer->BeginFrame();
    spRenderer->BeginUsingRenderTargetGroup(spRenderer->GetDefaultRenderTargetGroup(), 7);
    spRenderer->SetCameraData(*spCamera);
    NiCullAndDrawScene(spCamera, spRoot, kCuller, &kVisible);
    spRenderer->EndUsingRenderTargetGroup();
    spRenderer->EndFrame();
    spRenderer->DisplayFrame();
    ForgetFrame();
  }

  // The world's frame: its clock, every step and every object, then its
  // frame through the drawing workflow.
  void WorldFrame() {
    pkWorld->Update(0.0f, WORLD_FRAME);
    pkWorld->Draw(pkWrapper.get(), WORLD_FRAME);
    ForgetFrame();
  }

  OpenGateServices kServices;
  NiPointer<NiDX9Renderer> spRenderer;
  std::unique_ptr<QdRenderer> pkWrapper;
  std::unique_ptr<Lumvexa::Renderer::DrawWorkflow> pkWorkflow;
  std::unique_ptr<QdWorld> pkWorld;
  NiPointer<NiNode> spRoot;
  NiPointer<NiCamera> spCamera;
  NiVisibleArray kVisible{1024, 1024};
  NiCullingProcess kCuller{&kVisible};
};

// The engine's frames of the scene graph, or its updates alone, timed as
// the baseline of that name.
void EngineOfTheActors(benchmark::State& kState, const char* pcBaseline, bool bDraw) {
  PlacedActorsWorld kScene;
  float fTime = 0.0f;
  kScene.EngineFrame(fTime);
  bench::LoopTimer kTimer;
  for (auto _ : kState) {
    fTime += WORLD_FRAME;
    if (bDraw) {
      kScene.EngineFrame(fTime);
    } else {
      kScene.spRoot->Update(fTime);
    }
  }
  bench::RecordBaseline(pcBaseline, kState, kTimer);
  kState.SetItemsProcessed(kState.iterations() * WORLD_ACTORS);
}

// The world's frames, or its updates alone, against the engine's.
void WorldOfTheActors(benchmark::State& kState, const char* pcBaseline, bool bDraw) {
  PlacedActorsWorld kScene;
  kScene.WorldFrame();
  bench::LoopTimer kTimer;
  for (auto _ : kState) {
    if (bDraw) {
      kScene.WorldFrame();
    } else {
      kScene.pkWorld->Update(0.0f, WORLD_FRAME);
    }
  }
  bench::ReportRatio(pcBaseline, kState, kTimer);
  kState.SetItemsProcessed(kState.iterations() * WORLD_ACTORS);
}

void BM_EngineFrameOfTheActors(benchmark::State& kState) {
  EngineOfTheActors(kState, "engine frame of the actors", true);
}
void BM_WorldFrameOfTheActors(benchmark::State& kState) {
  WorldOfTheActors(kState, "engine frame of the actors", true);
}
// The update half alone: the world's clock, steps and objects against the
// engine's update of the same scene graph.
void BM_EngineUpdateOfTheActors(benchmark::State& kState) {
  EngineOfTheActors(kState, "engine update of the actors", false);
}
void BM_WorldUpdateOfTheActors(benchmark::State& kState) {
  WorldOfTheActors(kState, "engine update of the actors", false);
}

}  // namespace

BENCHMARK(BM_DirectDraw)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_ModeOneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_ModeOneSlowPresent)->Unit(benchmark::kMicrosecond)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_ModeTwoSlowPresent)->Unit(benchmark::kMicrosecond)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_EngineFrameOfTheActors)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_WorldFrameOfTheActors)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_EngineUpdateOfTheActors)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_WorldUpdateOfTheActors)->Unit(benchmark::kMicrosecond)->Repetitions(5);
