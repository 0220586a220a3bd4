// The Direct3D 9 stand-in drawing with OpenGL in software (llvmpipe on 2
// threads) against the recording backend, in the same run: 1000 textured
// tri-shapes a frame, each with its own world transform, and a 1024x768
// scene of full-screen textured, blended, depth-tested layers; both sent
// straight to the device and drawn by the renderer, through the
// fixed-function default shader and (the ...Programs cases) with the
// shader system started, so that the standard material draws them with its
// generated programs. Frames per second are the items per second, in wall
// time (the rasteriser threads' work is not in the main thread's CPU time).
// The first frame of a renderer case, which makes the programs (translated,
// compiled and linked by the driver, whose disk cache is off here) and
// packs the shapes, is reported apart as first_frame_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "engine/material/NiConstantMap.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiViewport.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

constexpr int kBenchShapes = 1000;
constexpr int kBenchLayers = 8;

struct BenchVertex {
  float x, y, z, u, v;
};

// 64x64 texels of varied colour, half transparent.
constexpr uint32_t kBenchTexels = 64;
void FillBenchTexels(uint32_t* puiTexels) {
  for (uint32_t i = 0; i < kBenchTexels * kBenchTexels; ++i) puiTexels[i] = 0x80000000u | (i * 2654435761u >> 8);
}

// Shape i of the 1000: a 32-wide grid of small squares over the frame.
float ShapeGridX(int i) { return -0.95f + 0.06f * static_cast<float>(i % 32); }
float ShapeGridY(int i) { return -0.95f + 0.06f * static_cast<float>(i / 32); }

struct GLBenchScene {
  explicit GLBenchScene(bool bDraw) {
    setenv("LP_NUM_THREADS", "2", 0);
    D3D9Machine::Get().Reset();
    if (bDraw)
      D3D9Machine::Get().m_kBackendFactory = [] { return std::unique_ptr<D3D9Backend>(D3D9GLBackend::Create()); };
    pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
    pkDevice = bench::CreateDevice(*pkD3D, 1024, 768);
    const BenchVertex akVertices[4] = {{-1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, -1, 0, 1, 1}, {-1, -1, 0, 0, 1}};
    const uint16_t ausIndices[6] = {0, 1, 2, 0, 2, 3};
    pkDevice->CreateVertexBuffer(sizeof(akVertices), D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &pkVertices, nullptr);
    pkDevice->CreateIndexBuffer(sizeof(ausIndices), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &pkIndices,
                                nullptr);
    void* pvData = nullptr;
    pkVertices->Lock(0, 0, &pvData, 0);
    std::memcpy(pvData, akVertices, sizeof(akVertices));
    pkVertices->Unlock();
    pkIndices->Lock(0, 0, &pvData, 0);
    std::memcpy(pvData, ausIndices, sizeof(ausIndices));
    pkIndices->Unlock();
    pkDevice->CreateTexture(kBenchTexels, kBenchTexels, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkTexture, nullptr);
    D3DLOCKED_RECT kLocked;
    pkTexture->LockRect(0, &kLocked, nullptr, 0);
    FillBenchTexels(static_cast<uint32_t*>(kLocked.pBits));
    pkTexture->UnlockRect(0);
    pkDevice->SetFVF(D3DFVF_XYZ | (1u << D3DFVF_TEXCOUNT_SHIFT));
    pkDevice->SetRenderState(D3DRS_LIGHTING, 0);
    pkDevice->SetSamplerState(0, 5, D3DTEXF_LINEAR);
    pkDevice->SetSamplerState(0, 6, D3DTEXF_LINEAR);
  }
  ~GLBenchScene() {
    pkDevice->SetTexture(0, nullptr);
    pkDevice->SetStreamSource(0, nullptr, 0, 0);
    pkDevice->SetIndices(nullptr);
    pkTexture->Release();
    pkVertices->Release();
    pkIndices->Release();
    pkDevice->Release();
    pkD3D->Release();
    D3D9Machine::Get().Reset();
  }
  void BeginFrame() {
    pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    pkDevice->BeginScene();
    pkDevice->SetStreamSource(0, pkVertices, 0, sizeof(BenchVertex));
    pkDevice->SetIndices(pkIndices);
    pkDevice->SetTexture(0, pkTexture);
  }
  // One square, placed by the world transform.
  void DrawSquare(const D3DMATRIX& kWorld) {
    pkDevice->SetTransform(D3DTS_WORLD, &kWorld);
    pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2);
  }
  void EndFrame() {
    pkDevice->EndScene();
    pkDevice->Present(nullptr, nullptr, nullptr, nullptr);
  }

  IDirect3D9* pkD3D = nullptr;
  IDirect3DDevice9* pkDevice = nullptr;
  IDirect3DVertexBuffer9* pkVertices = nullptr;
  IDirect3DIndexBuffer9* pkIndices = nullptr;
  IDirect3DTexture9* pkTexture = nullptr;
};

void Shapes(benchmark::State& kState, bool bDraw) {
  GLBenchScene kScene(bDraw);
  D3DMATRIX kWorld = {{{0.02f, 0, 0, 0}, {0, 0.02f, 0, 0}, {0, 0, 1, 0}, {0, 0, 0.5f, 1}}};
  auto frame = [&] {
    kScene.BeginFrame();
    for (int i = 0; i < kBenchShapes; ++i) {
      kWorld.m[3][0] = ShapeGridX(i);
      kWorld.m[3][1] = ShapeGridY(i);
      kScene.DrawSquare(kWorld);
    }
    kScene.EndFrame();
    if (!bDraw) static_cast<D3D9RecordingBackend&>(kScene.pkDevice->Backend()).Forget();
  };
  frame();  // the driver compiles its shaders in the first frame
  for (auto _ : kState) frame();
  kState.SetItemsProcessed(kState.iterations());
}

void ShapesRecorded(benchmark::State& kState) { Shapes(kState, false); }
void ShapesDrawn(benchmark::State& kState) { Shapes(kState, true); }

void SceneDrawn(benchmark::State& kState) {
  GLBenchScene kScene(true);
  IDirect3DDevice9& kDevice = *kScene.pkDevice;
  kDevice.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  kDevice.SetRenderState(D3DRS_SRCBLEND, 5);
  kDevice.SetRenderState(D3DRS_DESTBLEND, 6);
  D3DMATRIX kWorld = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  auto frame = [&] {
    kScene.BeginFrame();
    for (int i = 0; i < kBenchLayers; ++i) {
      kWorld.m[3][2] = 0.9f - 0.1f * static_cast<float>(i);
      kScene.DrawSquare(kWorld);
    }
    kScene.EndFrame();
  };
  frame();
  for (auto _ : kState) frame();
  kState.SetItemsProcessed(kState.iterations());
}

// The same loads through the renderer: tri-shapes sharing one textured,
// vertex-coloured square, each placed by its own transform, drawn through
// the default shader in frames of the renderer (clear, camera, shapes,
// present) on a 1024x768 device of the program's backend choice.
struct RendererBenchScene {
  RendererBenchScene(bool bDraw, bool bPrograms) : bShaderSystem(bPrograms) {
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    bench::StartEngine();
    if (bShaderSystem) {
      NiD3DUtility::StartShaderSystem();
      NiConstantMap::CreatePredefinedMappings();
    }
    spRenderer = bench::CreateRenderer(1024, 768, bDraw ? D3D9MakeDrawingBackend : nullptr);
    auto* pkPositions = new NiPoint3[4]{NiPoint3(-1, 1, 0), NiPoint3(1, 1, 0), NiPoint3(1, -1, 0), NiPoint3(-1, -1, 0)};
    auto* pkColors = new NiColorA[4]{NiColorA(1, 0.5f, 0, 1), NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1),
                                     NiColorA(0.5f, 0.5f, 1, 1)};
    auto* pkUV = new NiPoint2[4]{NiPoint2(0, 0), NiPoint2(1, 0), NiPoint2(1, 1), NiPoint2(0, 1)};
    // Counter-clockwise seen from the camera, so nothing is culled.
    spData = new NiTriShapeData(4, pkPositions, nullptr, pkColors, pkUV, 1, 0, 2, new uint16_t[6]{0, 2, 1, 0, 3, 2});
    auto* pkPixels = new NiPixelData(kBenchTexels, kBenchTexels, NiPixelFormatDesc::FMT_A8R8G8B8, 1);
    FillBenchTexels(reinterpret_cast<uint32_t*>(pkPixels->GetPixels()));
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eMipMapped = 0;
    spTexturing = new NiTexturingProperty;
    spTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                          new NiTexturingProperty::Map(NiSourceTexture::Create(pkPixels, kPrefs), 0));
    spVertexColour = new NiVertexColorProperty;
    spVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    spVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  }
  ~RendererBenchScene() {
    akShapes.clear();
    spRenderer = nullptr;
    if (bShaderSystem) {
      NiConstantMap::DestroyPredefinedMappings();
      NiD3DUtility::StopShaderSystem();
    }
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  bool Drawing() const {
    return spRenderer && dynamic_cast<D3D9GLBackend*>(&spRenderer->GetD3DDevice()->Backend()) != nullptr;
  }
  void AddShape(const NiPoint3& kTranslate, float fScale, NiProperty* pkExtra = nullptr) {
    NiPointer<NiTriShape> spShape = new NiTriShape(spData);
    spShape->AttachProperty(spTexturing);
    spShape->AttachProperty(spVertexColour);
    if (pkExtra) spShape->AttachProperty(pkExtra);
    spShape->SetTranslate(kTranslate);
    spShape->SetScale(fScale);
    spShape->Update(0.0f);
    spShape->UpdateProperties();
    akShapes.push_back(spShape);
  }
  // Looking down -z from +z onto the -1..1 square, which fills the frame.
  void Frame() {
    const NiViewFrustum kFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, true);
    spRenderer->BeginFrame();
    spRenderer->BeginUsingRenderTargetGroup(spRenderer->GetDefaultRenderTargetGroup(),
                                            NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_ZBUFFER);
    spRenderer->SetDeviceCameraData(NiPoint3(0, 0, 5), NiPoint3(0, 0, -1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0),
                                    kFrustum, NiViewport(0, 1, 1, 0));
    for (const NiPointer<NiTriShape>& spShape : akShapes) spRenderer->RenderTriShape(spShape);
    spRenderer->EndUsingRenderTargetGroup();
    spRenderer->EndFrame();
    spRenderer->DisplayFrame();
    if (!Drawing()) static_cast<D3D9RecordingBackend&>(spRenderer->GetD3DDevice()->Backend()).Forget();
  }
  void Run(benchmark::State& kState, bool bDraw) {
    if (!spRenderer || Drawing() != bDraw) {
      kState.SkipWithError(bDraw ? "no OpenGL context" : "no renderer");
      return;
    }
    // The driver compiles its shaders, the renderer packs the shapes and
    // makes its programs.
    const auto kFirst = std::chrono::steady_clock::now();
    Frame();
    kState.counters["first_frame_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kFirst).count();
    for (auto _ : kState) Frame();
    kState.SetItemsProcessed(kState.iterations());
    // Draws the backend skipped: any would make the drawn frame cheaper than it is.
    if (bDraw) {
      const auto& kBackend = static_cast<const D3D9GLBackend&>(spRenderer->GetD3DDevice()->Backend());
      kState.counters["skipped"] = kBackend.DrawsRefused() + kBackend.ShaderDrawsSkipped();
    }
  }

  NiPointer<NiDX9Renderer> spRenderer;
  NiPointer<NiTriShapeData> spData;
  NiPointer<NiTexturingProperty> spTexturing;
  NiPointer<NiVertexColorProperty> spVertexColour;
  std::vector<NiPointer<NiTriShape>> akShapes;
  bool bShaderSystem;
};

void RendererShapes(benchmark::State& kState, bool bDraw, bool bPrograms) {
  RendererBenchScene kScene(bDraw, bPrograms);
  for (int i = 0; i < kBenchShapes; ++i) kScene.AddShape(NiPoint3(ShapeGridX(i), ShapeGridY(i), 0), 0.02f);
  kScene.Run(kState, bDraw);
}

void RendererShapesRecorded(benchmark::State& kState) { RendererShapes(kState, false, false); }
void RendererShapesDrawn(benchmark::State& kState) { RendererShapes(kState, true, false); }
void RendererShapesDrawnPrograms(benchmark::State& kState) { RendererShapes(kState, true, true); }

void RendererScene(benchmark::State& kState, bool bPrograms) {
  RendererBenchScene kScene(true, bPrograms);
  NiPointer<NiAlphaProperty> spBlend = new NiAlphaProperty;
  spBlend->SetAlphaBlending(true);
  // Each layer nearer the camera than the one before, so all pass the depth test.
  for (int i = 0; i < kBenchLayers; ++i)
    kScene.AddShape(NiPoint3(0, 0, -0.8f + 0.2f * static_cast<float>(i)), 1.0f, spBlend);
  kScene.Run(kState, true);
}

void RendererSceneDrawn(benchmark::State& kState) { RendererScene(kState, false); }
void RendererSceneDrawnPrograms(benchmark::State& kState) { RendererScene(kState, true); }

BENCHMARK(ShapesRecorded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShapesDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SceneDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RendererShapesRecorded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RendererShapesDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RendererShapesDrawnPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RendererSceneDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RendererSceneDrawnPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
