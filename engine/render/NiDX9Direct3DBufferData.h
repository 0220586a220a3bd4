#pragma once
// A colour buffer around a surface the caller made.
#include "engine/render/NiDX92DBufferData.h"

class NiDX9Direct3DBufferData : public NiDX92DBufferData {
  NiDeclareTypeRecord

 public:
  // Takes over the caller's reference; null when the surface cannot be
  // described. A new buffer when rpkBuffer is null, else into it.
  static NiDX9Direct3DBufferData* Create(IDirect3DSurface9* pkSurface, Ni2DBuffer*& rpkBuffer);
  // Replaces the surface (taking over its reference); false, with no
  // surface held, when it cannot be described.
  bool SetSurface(IDirect3DSurface9* pkSurface);

 private:
  NiDX9Direct3DBufferData() = default;
};
