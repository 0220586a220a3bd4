// A frame of 2000 shapes in 50 render states on the recording Direct3D
// backend: culled into the group accumulator (render-state tags warm, so
// each state's shapes go as one batch) against the same shapes drawn
// straight to the device in culling order. Reports the time of a frame and
// the device calls per frame ("calls"); ratios are read between the two.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/RenderStateTable.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVisibleArray.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

// Builds one static scene of single-triangle shapes and draws it either through the group
// accumulator or shape by shape, inside identical frame calls. GroupedScene owns the renderer, the
// node tree and a visible array filled once, so both paths take the same shapes in the same order.
// DrawFrames runs one frame untimed, then empties the device log before each timed frame and reads
// the call count after it.
constexpr int GROUPED_SHAPES = 2000;
constexpr int RENDER_STATES = 50;

struct GroupedScene {
  GroupedScene() {
    bench::StartEngine();
    spRenderer = bench::CreateRenderer(256, 256, nullptr);
    spCamera =
        rendertest::DownwardCamera(NiPoint3(0, 0, 50), NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 200.0f, false));
    spLight = new NiDirectionalLight;
    spRoot = new NiNode;
    spRoot->AttachEffect(spLight);
    std::vector<NiPointer<NiTexturingProperty>> kStates;
    for (int i = 0; i < RENDER_STATES; ++i) {
      auto* pkTexturing = new NiTexturingProperty;
      const std::string kName = "state" + std::to_string(i) + ".dds";
      pkTexturing->SetBaseTexture(NiSourceTexture::Create(NiFixedString(kName.c_str()),
                                                          NiTexture::GetDefaultFormatPreferences()));
      kStates.emplace_back(pkTexturing);
    }
    for (int i = 0; i < GROUPED_SHAPES; ++i) {
      // The shapes fill a grid of 40 columns by 50 rows, the integer division giving the row:
      // shape 1999 has column 39 and row 49, so it starts at x = 19, y = 24.
      const auto x = static_cast<float>(i % 40) - 20.0f;
      const auto y = static_cast<float>(i / 40) - 25.0f;
      auto* pkVertices = new NiPoint3[3]{{x, y, 0}, {x + 1, y, 0}, {x, y + 1, 0}};
      auto* pkUVs = new NiPoint2[3]{{0, 0}, {1, 0}, {0, 1}};
      auto* pkShape = new NiTriShape(
          new NiTriShapeData(3, pkVertices, nullptr, nullptr, pkUVs, 1, 0, 1, new uint16_t[3]{0, 1, 2}));
      // Neighbours differ: culling order changes state at every shape.
      pkShape->AttachProperty(kStates[static_cast<size_t>(i % RENDER_STATES)]);
      spRoot->AttachChild(pkShape);
    }
    // These updates run after the last attach, because they carry properties, the light and world
    // transforms down to the shapes.
    spRoot->UpdateProperties();
    spRoot->UpdateEffects();
    spRoot->Update(0.0f);
    // Each geometry child is added without a frustum test, in child order. The tree keeps the
    // shapes alive while the array refers to them.
    for (uint32_t i = 0; i < spRoot->GetArrayCount(); ++i)
      if (auto* pkShape = NiDynamicCast<NiGeometry>(spRoot->GetAt(i))) kVisible.Add(*pkShape);
    spAccumulator = new Lumvexa::Renderer::Kernel::GroupAccumulator(
        new Lumvexa::Renderer::Kernel::RenderStateTable, 3072);
  }
  // Members are destroyed only after this body ends, so the renderer and what draws with it are
  // released by hand before Direct3D is shut down.
  ~GroupedScene() {
    spAccumulator = nullptr;
    spRoot = nullptr;
    spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
  }
  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(spRenderer->GetD3DDevice()->Backend()); }

  void Frame(bool bGrouped) {
    spRenderer->BeginFrame();
    spRenderer->BeginUsingRenderTargetGroup(spRenderer->GetDefaultRenderTargetGroup(), 7);
    spRenderer->SetCameraData(*spCamera);
    if (bGrouped) {
      spAccumulator->OpenAccumulation(spCamera);
      spAccumulator->QueueVisibleArray(kVisible);
      spAccumulator->CloseAccumulation();
    } else {
      for (uint32_t i = 0; i < kVisible.GetCount(); ++i) kVisible.GetAt(i).RenderImmediate(spRenderer);
    }
    spRenderer->EndUsingRenderTargetGroup();
    spRenderer->EndFrame();
    spRenderer->DisplayFrame();
  }

  NiPointer<NiDX9Renderer> spRenderer;
  NiPointer<NiCamera> spCamera;
  NiPointer<NiDirectionalLight> spLight;
  NiPointer<NiNode> spRoot;
  NiVisibleArray kVisible{GROUPED_SHAPES, 1024};
  NiPointer<Lumvexa::Renderer::Kernel::GroupAccumulator> spAccumulator;
};

void DrawFrames(benchmark::State& kState, bool bGrouped) {
  GroupedScene kScene;
  // The first frame tags the shapes and packs their buffers.
  kScene.Frame(bGrouped);
  size_t uiCalls = 0;
  for (auto _ : kState) {
    // Without this the log would grow over the frames; emptied here, it leaves uiCalls with the
    // calls of the last frame alone. Its cost is part of the timed loop.
    kScene.Log().Forget();
    kScene.Frame(bGrouped);
    uiCalls = kScene.Log().Calls().size();
  }
  kState.counters["calls"] = static_cast<double>(uiCalls);
  // This is the number of states in the scene, not a measured count of batches.
  kState.counters["groups"] = bGrouped ? RENDER_STATES : 0;
  kState.SetItemsProcessed(kState.iterations() * GROUPED_SHAPES);
}

void StraightToTheDevice(benchmark::State& kState) { DrawFrames(kState, false); }
void ThroughTheGroupAccumulator(benchmark::State& kState) { DrawFrames(kState, true); }

BENCHMARK(StraightToTheDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughTheGroupAccumulator)->Unit(benchmark::kMillisecond);

}  // namespace
