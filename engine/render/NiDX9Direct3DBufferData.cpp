/*
 * Wraps a caller's colour surface in renderer data and joins that to a buffer.
 */
#include "engine/render/NiDX9Direct3DBufferData.h"

NiImplementTypeRecord(NiDX9Direct3DBufferData, NiDX92DBufferData);

NiDX9Direct3DBufferData* NiDX9Direct3DBufferData::Create(IDirect3DSurface9* pkSurface, Ni2DBuffer*& rpkBuffer) {
  // The smart pointer frees the data if the surface cannot be adopted.
  NiPointer<NiDX9Direct3DBufferData> spData = new NiDX9Direct3DBufferData;
  D3DSURFACE_DESC kDesc{};
  if (!spData->AdoptSurface(pkSurface, kDesc)) return nullptr;
  Attach(spData, rpkBuffer, false, kDesc);
  return spData;
}

bool NiDX9Direct3DBufferData::SetSurface(IDirect3DSurface9* pkSurface) { return ReplaceSurface(pkSurface); }
