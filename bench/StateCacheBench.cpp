// 1000 tri-shapes per frame on the recording Direct3D backend: rendering
// properties applied through the render-state cache (sending only changes)
// against the same states sent to the device for every shape. Reports
// frames per second and the device calls per frame ("calls").
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"

namespace {

// Draws the same frame of indexed triangles in two ways and counts what reaches the device. A
// Scene holds the device, its buffers, two contrasting property sets and the state cache, and
// Frame builds one before its timed loop. Each shape then gets its states either from the cache's
// ApplyProperties and SetFVF or from SendDirect, followed by a transform and a draw that both ways
// share. The recording backend's log, emptied at the start of each frame, gives the number of
// calls.
constexpr int SHAPES = 1000;
// Shapes come in runs sharing their properties, as sorted scenes draw them.
constexpr int RUN = 50;

struct Scene {
  Scene() {
    bench::StartEngine();
    D3D9Machine::Get().Reset();
    pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
    pkDevice = bench::CreateDevice(*pkD3D, 64, 64);
    pkDevice->CreateVertexBuffer(3 * 12, D3DUSAGE_WRITEONLY, D3DFVF_XYZ, D3DPOOL_MANAGED, &pkVertices, nullptr);
    pkDevice->CreateIndexBuffer(3 * 2, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &pkIndices, nullptr);
    void* pvData = nullptr;
    pkIndices->Lock(0, 0, &pvData, 0);
    const uint16_t ausIndices[3] = {0, 1, 2};
    std::memcpy(pvData, ausIndices, sizeof(ausIndices));
    pkIndices->Unlock();
    // Builds two sets that differ in four values, so a switch between them gives the cache
    // something to send. Set 0 has blending and alpha testing off, reference 0 and depth writes
    // on; set 1 has blending and testing on, reference 100 and depth writes off.
    for (int i = 0; i < 2; ++i) {
      NiPointer<NiPropertyState> spState = new NiPropertyState;
      NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
      spAlpha->SetAlphaBlending(i == 1);
      spAlpha->SetAlphaTesting(i == 1);
      spAlpha->SetTestRef(static_cast<uint8_t>(100 * i));
      NiPointer<NiZBufferProperty> spZ = new NiZBufferProperty;
      spZ->SetZBufferTest(true);
      spZ->SetZBufferWrite(i == 0);
      spState->SetProperty(spAlpha);
      spState->SetProperty(spZ);
      akStates.push_back(spState);
    }
    NiDX9StateCache::DeviceSetup kSetup;
    kSetup.pkDevice = pkDevice;
    pkDevice->GetDeviceCaps(&kSetup.kCaps);
    kSetup.uiPixelShaderVersion = kSetup.kCaps.PixelShaderVersion;
    pkCache = new NiDX9StateCache(kSetup);
    pkCache->ResetToDefaults();
  }
  ~Scene() {
    // The cache was set up with the raw device pointer, so it goes before the device is released.
    delete pkCache;
    akStates.clear();
    pkVertices->Release();
    pkIndices->Release();
    pkDevice->Release();
    pkD3D->Release();
  }
  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(pkDevice->Backend()); }

  IDirect3D9* pkD3D = nullptr;
  IDirect3DDevice9* pkDevice = nullptr;
  IDirect3DVertexBuffer9* pkVertices = nullptr;
  IDirect3DIndexBuffer9* pkIndices = nullptr;
  std::vector<NiPointer<NiPropertyState>> akStates;
  NiDX9StateCache* pkCache = nullptr;
};

// The states the cache would send, sent for every shape.
void SendDirect(IDirect3DDevice9& kDevice, const NiPropertyState& kState) {
  // Both properties are dereferenced unchecked, so a state passed here must carry an alpha and a
  // depth property, as the two built by Scene do.
  const NiAlphaProperty& kAlpha = *kState.GetAlpha();
  const NiZBufferProperty& kZ = *kState.GetZBuffer();
  // Nine render states and the vertex format make ten device calls per shape, or 10000 per frame.
  // Only blending, alpha testing, the reference and depth writes differ between the two sets; the
  // other values repeat unchanged.
  kDevice.SetRenderState(D3DRS_ALPHABLENDENABLE, kAlpha.GetAlphaBlending());
  kDevice.SetRenderState(D3DRS_SRCBLEND, 5);
  kDevice.SetRenderState(D3DRS_DESTBLEND, 6);
  kDevice.SetRenderState(D3DRS_ALPHATESTENABLE, kAlpha.GetAlphaTesting());
  kDevice.SetRenderState(D3DRS_ALPHAFUNC, 8);
  kDevice.SetRenderState(D3DRS_ALPHAREF, kAlpha.GetTestRef());
  kDevice.SetRenderState(D3DRS_ZENABLE, 1);
  kDevice.SetRenderState(D3DRS_ZFUNC, 4);
  kDevice.SetRenderState(D3DRS_ZWRITEENABLE, kZ.GetZBufferWrite());
  kDevice.SetFVF(D3DFVF_XYZ);
}

void Frame(benchmark::State& kState, bool bCached) {
  Scene kScene;
  IDirect3DDevice9& kDevice = *kScene.pkDevice;
  const D3DMATRIX kWorld = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  size_t uiCalls = 0;
  for (auto _ : kState) {
    // Without this the log would pile up over the iterations and the count below would cover more
    // than one frame.
    kScene.Log().Forget();
    kDevice.BeginScene();
    kDevice.SetStreamSource(0, kScene.pkVertices, 0, 12);
    kDevice.SetIndices(kScene.pkIndices);
    for (int i = 0; i < SHAPES; ++i) {
      // Shapes 0 to 49 use set 0, 50 to 99 set 1, and so on up to 950 to 999 with set 1. The next
      // frame starts with set 0 again, so there are 20 switches per frame once running.
      const NiPropertyState& kProperties = *kScene.akStates[(i / RUN) % 2];
      if (bCached) {
        kScene.pkCache->ApplyProperties(kProperties, nullptr);
        kScene.pkCache->SetFVF(D3DFVF_XYZ);
      } else {
        SendDirect(kDevice, kProperties);
      }
      kDevice.SetTransform(D3DTS_WORLD, &kWorld);
      kDevice.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1);
    }
    kDevice.EndScene();
    kDevice.Present(nullptr, nullptr, nullptr, nullptr);
    // Overwritten in each iteration, so the counter reports the last frame, when the cache already
    // knows the states left by earlier ones.
    uiCalls = kScene.Log().Calls().size();
  }
  kState.counters["calls"] = static_cast<double>(uiCalls);
  // An item is one shape, so items per second divided by 1000 gives frames per second.
  kState.SetItemsProcessed(kState.iterations() * SHAPES);
}

void StateCacheBypassed(benchmark::State& kState) { Frame(kState, false); }
void StateCacheOn(benchmark::State& kState) { Frame(kState, true); }

BENCHMARK(StateCacheBypassed)->Unit(benchmark::kMicrosecond);
BENCHMARK(StateCacheOn)->Unit(benchmark::kMicrosecond);

}  // namespace
