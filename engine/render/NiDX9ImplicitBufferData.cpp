/*
 * Wraps the device's render target 0 as a buffer that the device itself presents. Create and
 * Recreate both go through Wrap, which takes a device reference and adopts the surface; Create
 * then attaches the result to a 2D buffer, and Recreate resizes the buffer already attached. The
 * device reference lasts until ReleaseReferences or the destructor, whichever comes first.
 */
#include "engine/render/NiDX9ImplicitBufferData.h"

#include "engine/render/NiDX9SystemDesc.h"
#include "engine/scene/NiRenderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"

NiImplementTypeRecord(NiDX9ImplicitBufferData, NiDX9OnscreenBufferData);

NiDX9ImplicitBufferData* NiDX9ImplicitBufferData::Create(IDirect3DDevice9* pkDevice,
                                                         const D3DPRESENT_PARAMETERS& kParams,
                                                         Ni2DBuffer*& rpkBuffer) {
  NiPointer<NiDX9ImplicitBufferData> spData = new NiDX9ImplicitBufferData;
  spData->m_kParams = kParams;
  D3DSURFACE_DESC kDesc;
  if (!spData->Wrap(pkDevice, kDesc, "Create")) return nullptr;
  // Device limits are queried only while no target count is set. A reported count of 0 is raised
  // to 1, since render target 0 exists in any case.
  if (ms_kBindings.uiTargets == 0) {
    D3DCAPS9 kCaps;
    pkDevice->GetDeviceCaps(&kCaps);
    SetTargetLimits(kCaps.NumSimultaneousRTs == 0 ? 1 : kCaps.NumSimultaneousRTs,
                    (kCaps.PrimitiveMiscCaps & D3DPMISCCAPS_INDEPENDENTWRITEMASKS) != 0);
  }
  Attach(spData, rpkBuffer, false, kDesc);
  // spData gives up its reference on return, so the plain pointer is good only while something
  // else, such as the buffer, holds the object.
  return rpkBuffer ? static_cast<NiDX9ImplicitBufferData*>(spData) : nullptr;
}

NiDX9ImplicitBufferData::~NiDX9ImplicitBufferData() {
  if (m_pkDevice) m_pkDevice->Release();
}

bool NiDX9ImplicitBufferData::Wrap(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc, const char* pcWho) {
  // The new device is referenced before the old one is released, so passing the same device again
  // cannot drop its last reference.
  if (pkDevice) pkDevice->AddRef();
  if (m_pkDevice) m_pkDevice->Release();
  m_pkDevice = pkDevice;
  IDirect3DSurface9* pkSurface = nullptr;
  if (!pkDevice || FAILED(pkDevice->GetRenderTarget(0, &pkSurface)) || !AdoptSurface(pkSurface, kDesc)) return false;
  NiRenderer::ReportMessage("NiDX9Renderer::%s> Using %s backbuffer format\n", pcWho,
                            NiDX9SystemDesc::GetD3DFormatName(kDesc.Format));
  return true;
}

void NiDX9ImplicitBufferData::ReleaseReferences() {
  NiDX92DBufferData::ReleaseReferences();
  if (m_pkDevice) m_pkDevice->Release();
  // Nulled so that the destructor does not release it a second time and DisplayFrame returns
  // false.
  m_pkDevice = nullptr;
}

bool NiDX9ImplicitBufferData::DisplayFrame() {
  // Four nulls present the whole back buffer to the device's own window. A failed Present, as on a
  // lost device, gives false.
  return m_pkDevice && SUCCEEDED(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr));
}

bool NiDX9ImplicitBufferData::Recreate(IDirect3DDevice9* pkDevice) {
  if (m_pkSurface) Shutdown();
  // The remembered bindings refer to surfaces from before the reset and must not be taken for the
  // current ones.
  ms_kBindings.apkTargets[0] = nullptr;
  ms_kBindings.pkDepthStencil = nullptr;
  D3DSURFACE_DESC kDesc;
  if (!Wrap(pkDevice, kDesc, "Recreate")) return false;
  if (m_pkBuffer) m_pkBuffer->SetSize(kDesc.Width, kDesc.Height);
  return true;
}
