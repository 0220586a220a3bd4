/*
 * Creates a depth-stencil surface to match a swap chain's back buffer and attaches it to a 2D
 * buffer. Build reads size, format and multisampling from the chain's present parameters each
 * time, so any change to them must come before Recreate. The chain is held by reference and has to
 * outlive this object.
 */
#include "engine/render/NiDX9SwapChainDepthStencilBufferData.h"

#include "engine/render/NiDX9SwapChainBufferData.h"
#include "engine/render/NiDX9SystemDesc.h"
#include "engine/scene/NiRenderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"

NiImplementTypeRecord(NiDX9SwapChainDepthStencilBufferData, NiDX9DepthStencilBufferData);

NiDX9SwapChainDepthStencilBufferData* NiDX9SwapChainDepthStencilBufferData::Create(
    IDirect3DDevice9* pkDevice, const NiDX9SwapChainBufferData& kChain, Ni2DBuffer*& rpkBuffer) {
  NiPointer<NiDX9SwapChainDepthStencilBufferData> spData = new NiDX9SwapChainDepthStencilBufferData(kChain);
  D3DSURFACE_DESC kDesc;
  if (!spData->Build(pkDevice, kDesc, "NiDX9SwapChainDepthStencilBufferData::Create")) return nullptr;
  Attach(spData, rpkBuffer, true, kDesc);
  return rpkBuffer ? static_cast<NiDX9SwapChainDepthStencilBufferData*>(spData) : nullptr;
}

bool NiDX9SwapChainDepthStencilBufferData::Build(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc,
                                                 const char* pcMessage) {
  const D3DPRESENT_PARAMETERS& kParams = m_kChain.GetPresentParameters();
  IDirect3DSurface9* pkSurface = nullptr;
  // The 1 turns discard on: the depth contents are undefined once another depth-stencil surface is
  // set.
  if (!pkDevice || FAILED(pkDevice->CreateDepthStencilSurface(kParams.BackBufferWidth, kParams.BackBufferHeight,
                                                              kParams.AutoDepthStencilFormat, kParams.MultiSampleType,
                                                              kParams.MultiSampleQuality, 1, &pkSurface, nullptr)))
    return false;
  NiRenderer::ReportMessage("%s> Using %s depth/stencil format\n", pcMessage,
                            NiDX9SystemDesc::GetD3DFormatName(kParams.AutoDepthStencilFormat));
  // The surface exists by now, but AdoptSurface still decides the result, so the format message
  // can precede a failure.
  return AdoptSurface(pkSurface, kDesc);
}

bool NiDX9SwapChainDepthStencilBufferData::Recreate(IDirect3DDevice9* pkDevice) {
  // Build runs whether or not a surface was held, so a call after an earlier failed rebuild starts
  // afresh.
  if (m_pkSurface) Shutdown();
  D3DSURFACE_DESC kDesc;
  if (!Build(pkDevice, kDesc, "NiDX9Renderer::Recreate")) return false;
  if (m_pkBuffer) m_pkBuffer->SetSize(kDesc.Width, kDesc.Height);
  return true;
}
