/*
 * Adopts a caller's depth-stencil surface, then ties the new data to a buffer; a failed adoption
 * leaves rpkBuffer as it was.
 */
#include "engine/render/NiDX9Direct3DDepthStencilBufferData.h"

NiImplementTypeRecord(NiDX9Direct3DDepthStencilBufferData, NiDX9DepthStencilBufferData);

NiDX9Direct3DDepthStencilBufferData* NiDX9Direct3DDepthStencilBufferData::Create(IDirect3DSurface9* pkSurface,
                                                                                 Ni2DBuffer*& rpkBuffer) {
  NiPointer<NiDX9Direct3DDepthStencilBufferData> spData = new NiDX9Direct3DDepthStencilBufferData;
  D3DSURFACE_DESC kDesc{};
  if (!spData->AdoptSurface(pkSurface, kDesc)) return nullptr;
  // Needs the description that AdoptSurface filled in; true asks for a depth buffer.
  Attach(spData, rpkBuffer, true, kDesc);
  return spData;
}

bool NiDX9Direct3DDepthStencilBufferData::SetSurface(IDirect3DSurface9* pkSurface) {
  return ReplaceSurface(pkSurface);
}
