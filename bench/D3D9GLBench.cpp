// The Direct3D 9 stand-in drawing with OpenGL in software (llvmpipe on 2
// threads) against the recording backend, in the same run: 1000 textured
// tri-shapes a frame from buffers, each with its own world transform, and a
// 1024x768 scene of full-screen textured, blended, depth-tested layers.
// Frames per second are the items per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/BenchDevice.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

constexpr int kBenchShapes = 1000;
constexpr int kBenchLayers = 8;

struct BenchVertex {
  float x, y, z, u, v;
};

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
    pkDevice->CreateTexture(64, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkTexture, nullptr);
    D3DLOCKED_RECT kLocked;
    pkTexture->LockRect(0, &kLocked, nullptr, 0);
    for (uint32_t i = 0; i < 64 * 64; ++i)
      static_cast<uint32_t*>(kLocked.pBits)[i] = 0x80000000u | (i * 2654435761u >> 8);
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
      kWorld.m[3][0] = -0.95f + 0.06f * static_cast<float>(i % 32);
      kWorld.m[3][1] = -0.95f + 0.06f * static_cast<float>(i / 32);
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

BENCHMARK(ShapesRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(ShapesDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
