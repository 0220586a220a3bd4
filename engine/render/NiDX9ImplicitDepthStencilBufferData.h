#pragma once
// The device's automatic depth-stencil surface.
#include "engine/render/NiDX9DepthStencilBufferData.h"

class NiDX9ImplicitDepthStencilBufferData : public NiDX9DepthStencilBufferData {
  NiDeclareTypeRecord

 public:
  // Null when the device has no depth-stencil surface.
  static NiDX9ImplicitDepthStencilBufferData* Create(IDirect3DDevice9* pkDevice, Ni2DBuffer*& rpkBuffer);
  bool Recreate(IDirect3DDevice9* pkDevice) override;

 private:
  NiDX9ImplicitDepthStencilBufferData() = default;
  bool Wrap(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc);
};
