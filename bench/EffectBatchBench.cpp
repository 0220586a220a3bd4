// Two costs of the client's effects and render helpers, each against its
// baseline in the same run:
// - an effect instance from the particle manager (a clone of the cached
//   template with the caller's settings, sort keys and started animations)
//   against the plain engine clone of that template;
// - 1000 opaque tri-shapes in 20 render states per frame on the recording
//   Direct3D backend, through the alpha accumulator into the batch renderer
//   (one batch per state) against the same shapes drawn one by one.
//   Reports the device calls per frame ("calls") and the draws ("draws").
#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdBatchRender.h"
#include "client/world/render/QdRenderer.h"
#include "engine/animation/NiTransformController.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

constexpr int BATCH_BENCH_SHAPES = 1000;
constexpr int BATCH_BENCH_STATES = 20;

NiPointer<NiTriShape> BenchTriangle(float fX) {
  auto* pkVertices = new NiPoint3[3]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)};
  auto* pkTexCoords = new NiPoint2[3]{NiPoint2(0, 0), NiPoint2(1, 0), NiPoint2(0, 1)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, pkVertices, pkNormals, nullptr, pkTexCoords, 1, 0, 1, new uint16_t[3]{0, 1, 2});
  spShape->SetTranslate(NiPoint3(fX, 0, 0));
  return spShape;
}

// An effect scene file of ten blended, animated pieces, defined as
// "ef_bench" in an effect definition file.
// The engine runs before the scene's members are made.
struct EngineStarted {
  EngineStarted() { bench::StartEngine(); }
};

struct EffectBenchScene : EngineStarted {
  EffectBenchScene() {
    std::filesystem::create_directories(m_kDir);
    const std::string kFile = (m_kDir / "bench.nif").string();
    NiPointer<NiNode> spFile = new NiNode;
    NiPointer<NiNode> spEffect = new NiNode;
    spEffect->SetName("char_root");
    spFile->AttachChild(spEffect);
    for (int i = 0; i < 10; ++i) {
      NiPointer<NiTriShape> spPiece = BenchTriangle(static_cast<float>(i));
      NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
      spAlpha->SetAlphaBlending(true);
      spPiece->AttachProperty(spAlpha);
      NiPointer<NiTransformController> spController = new NiTransformController;
      spController->SetHiKeyTime(1.0f);
      spController->SetTarget(spPiece);
      spEffect->AttachChild(spPiece);
    }
    NiNIFStream kStream;
    kStream.InsertObject(spFile);
    kStream.Save(kFile.c_str());
    const std::string kDefinitions = "<EFFECT><ITEM ID=\"ef_bench\">" + kFile + "</ITEM></EFFECT>";
    ClientServices& kServices = Kt::TSingleton<ClientServices>::Instance();
    kServices.loadXmlFile = [kDefinitions](TiXmlDocument& kDocument, const std::string&) {
      kDocument.Parse(kDefinitions.c_str());
      return !kDocument.Error();
    };
    m_kMan.ParseXml("effect.xml");
    m_spTemplate = m_kMan.GetCache()->GetParticle("ef_bench");
  }
  ~EffectBenchScene() { std::filesystem::remove_all(m_kDir); }

  const std::filesystem::path m_kDir =
      std::filesystem::temp_directory_path() / ("vaelorn-effect-bench-" + std::to_string(::getpid()));
  QdParticleMan m_kMan;
  NiPointer<QdParticle> m_spTemplate;
};

void EffectFromManager(benchmark::State& kState) {
  EffectBenchScene kScene;
  for (auto _ : kState) {
    NiPointer<QdParticle> spInstance =
        kScene.m_kMan.GetParticle("ef_bench", 1, 1.0f, false, true, 0.0f, false, false, false);
    benchmark::DoNotOptimize(spInstance.operator QdParticle*());
  }
}

void EffectTemplateClone(benchmark::State& kState) {
  EffectBenchScene kScene;
  for (auto _ : kState) {
    NiPointer<NiObject> spClone = kScene.m_spTemplate->Clone();
    benchmark::DoNotOptimize(spClone.operator NiObject*());
  }
}

// 1000 opaque shapes, the n-th in render state n mod 20 (a texture of its
// own, named after a file), all lit alike: drawn in array order, every shape
// changes the texture.
struct BatchBenchScene : EngineStarted {
  BatchBenchScene() {
    m_spRenderer = bench::CreateRenderer(64, 64, {});
    m_pkWrapper = QdRenderer::Create(m_spRenderer);
    m_spCamera = new NiCamera;
    m_spCamera->Update(0.0f);
    NiPointer<NiEffectState> spEffects = new NiEffectState;
    std::vector<NiPointer<NiTexturingProperty>> kStates;
    for (int i = 0; i < BATCH_BENCH_STATES; ++i) {
      NiTexture::FormatPrefs kPrefs;
      kPrefs.m_eMipMapped = 0;
      NiPointer<NiSourceTexture> spTexture =
          NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
      spTexture->SetFileName(("state" + std::to_string(i) + ".dds").c_str());
      NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
      spTexturing->SetBaseTexture(spTexture);
      kStates.push_back(spTexturing);
    }
    for (int i = 0; i < BATCH_BENCH_SHAPES; ++i) {
      NiPointer<NiTriShape> spShape = BenchTriangle(static_cast<float>(i % 50));
      spShape->AttachProperty(kStates[i % BATCH_BENCH_STATES]);
      spShape->UpdateProperties();
      spShape->UpdateEffectStateDown(spEffects);
      spShape->Update(0.0f);
      m_kShapes.push_back(spShape);
      m_kVisible.Add(*spShape);
    }
  }
  ~BatchBenchScene() {
    m_kShapes.clear();
    delete m_pkWrapper;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
  }
  D3D9RecordingBackend& Log() const {
    return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  QdRenderer* m_pkWrapper = nullptr;
  NiPointer<NiCamera> m_spCamera;
  std::vector<NiPointer<NiTriShape>> m_kShapes;
  NiVisibleArray m_kVisible;
};

void DrawBatchBenchFrame(benchmark::State& kState, bool bBatched) {
  BatchBenchScene kScene;
  NiDX9Renderer& kRenderer = *kScene.m_spRenderer;
  QdAlphaAccumulator kAccumulator;
  QdBatchRender kBatch;
  size_t uiCalls = 0;
  size_t uiDraws = 0;
  float fTime = 0.0f;
  for (auto _ : kState) {
    kScene.Log().Forget();
    kRenderer.BeginFrame();
    kRenderer.BeginUsingRenderTargetGroup(kRenderer.GetDefaultRenderTargetGroup(), NiDX9Renderer::CLEAR_BACKBUFFER);
    if (bBatched) {
      kBatch.BeginFrame();
      kAccumulator.SetBatchRender(&kBatch);
      kAccumulator.OpenAccumulation(kScene.m_spCamera);
      kAccumulator.QueueVisibleArray(kScene.m_kVisible);
      kAccumulator.SetBatchRender(nullptr);
      kBatch.Render(kScene.m_pkWrapper, kScene.m_spCamera, fTime += 0.016f);
      kAccumulator.CloseAccumulation();
    } else {
      for (const NiPointer<NiTriShape>& spShape : kScene.m_kShapes) spShape->RenderImmediate(&kRenderer);
    }
    kRenderer.EndUsingRenderTargetGroup();
    kRenderer.EndFrame();
    uiCalls = kScene.Log().Calls().size();
    uiDraws = kScene.Log().Draws().size();
  }
  kState.counters["calls"] = static_cast<double>(uiCalls);
  kState.counters["draws"] = static_cast<double>(uiDraws);
  kState.SetItemsProcessed(kState.iterations() * BATCH_BENCH_SHAPES);
}

void OpaqueShapesOneByOne(benchmark::State& kState) { DrawBatchBenchFrame(kState, false); }
void OpaqueShapesBatched(benchmark::State& kState) { DrawBatchBenchFrame(kState, true); }

BENCHMARK(EffectTemplateClone)->Unit(benchmark::kMicrosecond);
BENCHMARK(EffectFromManager)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpaqueShapesOneByOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpaqueShapesBatched)->Unit(benchmark::kMicrosecond);

}  // namespace
