/*
 * Wraps the depth-stencil surface that the device currently has set. Create attaches it to a 2D
 * buffer, and Recreate swaps in the device's new surface and passes its size on to the same
 * buffer.
 */
#include "engine/render/NiDX9ImplicitDepthStencilBufferData.h"

#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"

NiImplementTypeRecord(NiDX9ImplicitDepthStencilBufferData, NiDX9DepthStencilBufferData);

NiDX9ImplicitDepthStencilBufferData* NiDX9ImplicitDepthStencilBufferData::Create(IDirect3DDevice9* pkDevice,
                                                                                 Ni2DBuffer*& rpkBuffer) {
  NiPointer<NiDX9ImplicitDepthStencilBufferData> spData = new NiDX9ImplicitDepthStencilBufferData;
  D3DSURFACE_DESC kDesc;
  if (!spData->Wrap(pkDevice, kDesc)) return nullptr;
  // The surface came from the device, so it is already set there; the shared bindings are brought
  // in line without a device call.
  ms_kBindings.pkDepthStencil = spData->m_pkSurface;
  Attach(spData, rpkBuffer, true, kDesc);
  return rpkBuffer ? static_cast<NiDX9ImplicitDepthStencilBufferData*>(spData) : nullptr;
}

bool NiDX9ImplicitDepthStencilBufferData::Wrap(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc) {
  IDirect3DSurface9* pkSurface = nullptr;
  // The tests run in order: a null device or a failed query ends the chain before AdoptSurface
  // sees a surface.
  return pkDevice && SUCCEEDED(pkDevice->GetDepthStencilSurface(&pkSurface)) && AdoptSurface(pkSurface, kDesc);
}

bool NiDX9ImplicitDepthStencilBufferData::Recreate(IDirect3DDevice9* pkDevice) {
  // The old surface is let go before the new one is adopted. If Wrap then fails, the object is
  // left without a surface and the buffer keeps its former size.
  if (m_pkSurface) Shutdown();
  D3DSURFACE_DESC kDesc;
  if (!Wrap(pkDevice, kDesc)) return false;
  if (m_pkBuffer) m_pkBuffer->SetSize(kDesc.Width, kDesc.Height);
  return true;
}
