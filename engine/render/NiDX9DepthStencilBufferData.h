#pragma once
// The renderer data of a depth-stencil buffer: binds its surface as the
// device's depth-stencil surface.
#include "engine/render/NiDX92DBufferData.h"

class NiDX9DepthStencilBufferData : public NiDX92DBufferData {
  NiDeclareTypeRecord

 public:
  bool SetDepthTarget(IDirect3DDevice9* pkDevice) override;
  // A surface and a pixel format whose depth (stencil) slot has bits.
  bool HasValidDepthBuffer() const;
  bool HasValidStencilBuffer() const;

 protected:
  NiDX9DepthStencilBufferData() = default;
};
