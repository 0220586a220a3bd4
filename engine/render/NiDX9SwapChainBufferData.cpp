/*
 * Makes an additional Direct3D swap chain, wraps its back buffer as an onscreen buffer, presents
 * it and can build it again on the same object. Create and Recreate both go through Build, which
 * sets the chain pointer and fills a surface description. The stored present parameters carry over
 * from one build to the next.
 */
#include "engine/render/NiDX9SwapChainBufferData.h"

#include "engine/render/NiDX9SystemDesc.h"
#include "engine/scene/NiRenderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DSwapChain9.h"

NiImplementTypeRecord(NiDX9SwapChainBufferData, NiDX9OnscreenBufferData);

NiDX9SwapChainBufferData* NiDX9SwapChainBufferData::Create(IDirect3DDevice9* pkDevice,
                                                           const D3DPRESENT_PARAMETERS& kParams,
                                                           Ni2DBuffer*& rpkBuffer) {
  NiPointer<NiDX9SwapChainBufferData> spData = new NiDX9SwapChainBufferData;
  // Kept as a member because Direct3D may write the resolved back buffer size and format into it,
  // and Recreate builds from it again.
  spData->m_kParams = kParams;
  D3DSURFACE_DESC kDesc;
  if (!spData->Build(pkDevice, kDesc, "Create")) return nullptr;
  Attach(spData, rpkBuffer, false, kDesc);
  // spData drops its reference on return, so the raw pointer is given out only when Attach left a
  // buffer in rpkBuffer.
  return rpkBuffer ? static_cast<NiDX9SwapChainBufferData*>(spData) : nullptr;
}

NiDX9SwapChainBufferData::~NiDX9SwapChainBufferData() {
  if (m_pkSwapChain) m_pkSwapChain->Release();
}

bool NiDX9SwapChainBufferData::Build(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc, const char* pcWho) {
  // Only a plain success counts.
  if (!pkDevice || pkDevice->CreateAdditionalSwapChain(&m_kParams, &m_pkSwapChain) != D3D_OK) return false;
  IDirect3DSurface9* pkSurface = nullptr;
  if (FAILED(m_pkSwapChain->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &pkSurface)) ||
      !AdoptSurface(pkSurface, kDesc)) {
    // A chain without a usable back buffer is dropped whole; the null keeps the destructor from
    // releasing it again.
    m_pkSwapChain->Release();
    m_pkSwapChain = nullptr;
    return false;
  }
  NiRenderer::ReportMessage("NiDX9Renderer::%s> Using %s backbuffer format\n", pcWho,
                            NiDX9SystemDesc::GetD3DFormatName(kDesc.Format));
  return true;
}

void NiDX9SwapChainBufferData::ReleaseReferences() {
  NiDX92DBufferData::ReleaseReferences();
  if (m_pkSwapChain) m_pkSwapChain->Release();
  m_pkSwapChain = nullptr;
}

bool NiDX9SwapChainBufferData::DisplayFrame() {
  return m_pkSwapChain && SUCCEEDED(m_pkSwapChain->Present(nullptr, nullptr, nullptr, nullptr, 0));
}

bool NiDX9SwapChainBufferData::Recreate(IDirect3DDevice9* pkDevice) {
  if (m_pkSurface) Shutdown();
  // Neither entry may go on pointing at a surface from before the rebuild.
  ms_kBindings.apkTargets[0] = nullptr;
  ms_kBindings.pkDepthStencil = nullptr;
  D3DSURFACE_DESC kDesc;
  if (!Build(pkDevice, kDesc, "Recreate")) return false;
  if (m_pkBuffer) m_pkBuffer->SetSize(kDesc.Width, kDesc.Height);
  return true;
}
