#pragma once
// A depth-stencil surface made on request (for render targets of their own
// size). Every one is listed process-wide so that a device reset can release
// and make them all again.
#include <cstdint>

#include "engine/render/NiDX9DepthStencilBufferData.h"

class NiDepthStencilBuffer;
class NiDX9Renderer;

class NiDX9AdditionalDepthStencilBufferData : public NiDX9DepthStencilBufferData {
  NiDeclareTypeRecord

 public:
  // Into the existing buffer, in the buffer's size and the format (which
  // must name a Direct3D format the device accepts); null otherwise.
  static NiDX9AdditionalDepthStencilBufferData* Create(NiDX9Renderer& kRenderer, NiDepthStencilBuffer& kBuffer,
                                                       const NiPixelFormatDesc& kFormat);
  ~NiDX9AdditionalDepthStencilBufferData() override;

  bool Recreate(IDirect3DDevice9* pkDevice) override;
  static void RecreateAllAdditional(IDirect3DDevice9* pkDevice);
  static void ShutdownAllAdditional();
  static uint32_t GetListedCount();

 private:
  NiDX9AdditionalDepthStencilBufferData(NiDX9Renderer& kRenderer, D3DFORMAT eFormat);
  bool Build(IDirect3DDevice9* pkDevice, const char* pcWho);

  NiDX9Renderer& m_kRenderer;
  D3DFORMAT m_eFormat;
};
