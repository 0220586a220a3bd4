#pragma once
// A depth-stencil buffer around a surface the caller made.
#include "engine/render/NiDX9DepthStencilBufferData.h"

class NiDX9Direct3DDepthStencilBufferData : public NiDX9DepthStencilBufferData {
  NiDeclareTypeRecord

 public:
  // Takes over the caller's reference; null when the surface cannot be
  // described. A new depth buffer when rpkBuffer is null, else into it.
  static NiDX9Direct3DDepthStencilBufferData* Create(IDirect3DSurface9* pkSurface, Ni2DBuffer*& rpkBuffer);
  // Replaces the surface (taking over its reference); false, with no
  // surface held, when it cannot be described.
  bool SetSurface(IDirect3DSurface9* pkSurface);

 private:
  NiDX9Direct3DDepthStencilBufferData() = default;
};
